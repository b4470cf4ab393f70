/*
 * Turns window frames to and from their stored text, scales design-screen defaults to the real
 * screen and moves a frame back onto a screen. RestoredPlacement chains the steps: ParsePlacement,
 * a size check, then FitOnScreen, which widens the frame to its needs before BringOnScreen picks a
 * screen and FitInto clamps the frame into it.
 */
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
            // Blanks before the comma are skipped; any other character there rejects the whole
            // text.
            if (text.empty() || text.front() != ',')
                return std::nullopt;
            text.remove_prefix(1);
        }
        std::int32_t value = 0;
        if (ScanInt(text, value) != ScanStatus::Ok)
            return std::nullopt;
        values[i] = value;
    }
    // Any text left after the fourth number, blanks aside, rejects it.
    if (!Trim(text).empty())
        return std::nullopt;
    return WindowRect{values[0], values[1], values[2], values[3]};
}

ScreenScale ScaleForScreen(int screenWidth, int screenHeight) {
    // The factors are width / 1600 and height / 1200: a 1920 x 1080 screen gives 1.2 and 0.9, so
    // kMainDefaultRect's height of 675 becomes 607 after truncation.
    return {screenWidth * 0.000625, screenHeight * 0.0008333333333333334};
}

namespace {

int ScaleOne(int value, double factor) {
    const double scaled = std::trunc(value * factor);
    // Clamped into the int range before the cast, since converting a double beyond it is
    // undefined.
    return static_cast<int>(std::clamp(scaled, double{INT32_MIN}, double{INT32_MAX}));
}

} // namespace

WindowRect ScaleToScreen(const WindowRect& rect, const ScreenScale& scale) {
    return {ScaleOne(rect.x, scale.horizontal), ScaleOne(rect.y, scale.vertical),
            ScaleOne(rect.width, scale.horizontal), ScaleOne(rect.height, scale.vertical)};
}

namespace {

std::int64_t OverlapArea(const WindowRect& a, const WindowRect& b) {
    const std::int64_t left = std::max(a.x, b.x);
    const std::int64_t top = std::max(a.y, b.y);
    // Edges are summed in 64 bits so x + width cannot overflow; rectangles that only touch give 0.
    const std::int64_t right = std::min(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
    const std::int64_t bottom =
        std::min(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

WindowRect FitInto(const WindowRect& rect, const WindowRect& screen) {
    WindowRect moved = rect;
    moved.width = std::clamp(rect.width, 1, std::max(1, screen.width));
    moved.height = std::clamp(rect.height, 1, std::max(1, screen.height));
    // Size first, then position: on screen {0,0,1280,1024}, {1200,-50,500,600} keeps its size and
    // moves to x 780, y 0.
    moved.x = std::clamp(rect.x, screen.x, screen.x + screen.width - moved.width);
    moved.y = std::clamp(rect.y, screen.y, screen.y + screen.height - moved.height);
    return moved;
}

bool Inside(const WindowRect& rect, const WindowRect& screen) {
    return rect.x >= screen.x && rect.y >= screen.y &&
           std::int64_t{rect.x} + rect.width <= std::int64_t{screen.x} + screen.width &&
           std::int64_t{rect.y} + rect.height <= std::int64_t{screen.y} + screen.height;
}

} // namespace

WindowRect BringOnScreen(const WindowRect& rect, const std::vector<WindowRect>& screens,
                         const WindowRect& primary) {
    const WindowRect* home = nullptr;
    std::int64_t most = 0;
    for (const WindowRect& screen : screens) {
        if (Inside(rect, screen))
            return rect;
        const std::int64_t area = OverlapArea(rect, screen);
        // Strictly greater, so among equal overlaps the earliest screen wins; no overlap at all
        // leaves home null and the primary is used.
        if (area > most) {
            most = area;
            home = &screen;
        }
    }
    return FitInto(rect, home ? *home : primary);
}

WindowRect FitOnScreen(WindowRect frame, FrameSize needs, const std::vector<WindowRect>& screens) {
    frame.width = std::max(frame.width, needs.width);
    frame.height = std::max(frame.height, needs.height);
    if (screens.empty())
        return frame;
    return BringOnScreen(frame, screens, screens.front());
}

std::optional<WindowRect>
RestoredPlacement(std::string_view text, const std::vector<WindowRect>& screens, FrameSize needs) {
    const std::optional<WindowRect> saved = ParsePlacement(text);
    if (!saved || saved->width < kLeastFrameWidth || saved->height < kLeastFrameHeight)
        return std::nullopt;
    return FitOnScreen(*saved, needs, screens);
}

} // namespace vr
