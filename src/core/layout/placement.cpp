#include "layout/placement.h"

#include "route/number_scan.h"
#include "route/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vr {

std::string FormatPlacement(const WindowRect& rect) {
    return Format("%d,%d,%d,%d", rect.x, rect.y, rect.width, rect.height);
}

std::optional<WindowRect> ParsePlacement(std::string_view text) {
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            text = TrimLeft(text);
            if (text.empty() || text.front() != ',')
                return std::nullopt;
            text.remove_prefix(1);
        }
        std::int32_t value = 0;
        if (ScanInt(text, value) != ScanStatus::Ok)
            return std::nullopt;
        values[i] = value;
    }
    if (!Trim(text).empty())
        return std::nullopt;
    return WindowRect{values[0], values[1], values[2], values[3]};
}

ScreenScale ScaleForScreen(int screenWidth, int screenHeight) {
    return {screenWidth * 0.000625, screenHeight * 0.0008333333333333334};
}

namespace {

int ScaleOne(int value, double factor) {
    const double scaled = std::trunc(value * factor);
    return static_cast<int>(std::clamp(scaled, double{INT32_MIN}, double{INT32_MAX}));
}

bool Overlaps(const WindowRect& a, const WindowRect& b) {
    const auto right = [](const WindowRect& r) { return std::int64_t{r.x} + r.width; };
    const auto bottom = [](const WindowRect& r) { return std::int64_t{r.y} + r.height; };
    return a.x < right(b) && b.x < right(a) && a.y < bottom(b) && b.y < bottom(a);
}

} // namespace

WindowRect ScaleToScreen(const WindowRect& rect, const ScreenScale& scale) {
    return {ScaleOne(rect.x, scale.horizontal), ScaleOne(rect.y, scale.vertical),
            ScaleOne(rect.width, scale.horizontal), ScaleOne(rect.height, scale.vertical)};
}

WindowRect BringOnScreen(const WindowRect& rect, const std::vector<WindowRect>& screens,
                         const WindowRect& primary) {
    for (const WindowRect& screen : screens)
        if (Overlaps(rect, screen))
            return rect;
    WindowRect moved = rect;
    moved.width = std::clamp(rect.width, 1, std::max(1, primary.width));
    moved.height = std::clamp(rect.height, 1, std::max(1, primary.height));
    moved.x = std::clamp(rect.x, primary.x, primary.x + primary.width - moved.width);
    moved.y = std::clamp(rect.y, primary.y, primary.y + primary.height - moved.height);
    return moved;
}

WindowRect KeepClearOf(const WindowRect& rect, const WindowRect& mainWindow,
                       const WindowRect& screen, int minWidth, int minHeight) {
    WindowRect placed = rect;
    placed.width = std::max(placed.width, minWidth);
    if (!Overlaps(placed, mainWindow))
        return placed;
    const int screenRight = screen.x + screen.width;
    const int screenBottom = screen.y + screen.height;
    // To the right of the main window, as tall as it was.
    WindowRect right = placed;
    right.x = mainWindow.x + mainWindow.width;
    right.width = std::min(placed.width, screenRight - right.x);
    if (right.width >= minWidth)
        return right;
    // Below the main window.
    WindowRect below = placed;
    below.y = mainWindow.y + mainWindow.height;
    below.height = std::min(placed.height, screenBottom - below.y);
    if (below.height >= minHeight)
        return below;
    return placed;
}

} // namespace vr
