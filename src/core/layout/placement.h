#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the three windows stand: the stored placement text, the defaults
// drawn for a 1600 x 1200 screen and scaled to the real one, and the rule that
// brings a window back onto a screen.
namespace vr {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// "left,top,width,height".
std::string FormatPlacement(const WindowRect& rect);
// Exactly four comma-separated integers (blanks allowed around them); any
// other text gives nothing, so the caller falls back to the default.
std::optional<WindowRect> ParsePlacement(std::string_view text);

// The factors from the design screen of 1600 x 1200 to the primary screen.
struct ScreenScale {
    double horizontal = 1.0;
    double vertical = 1.0;
};
ScreenScale ScaleForScreen(int screenWidth, int screenHeight);
// x and width times the horizontal factor, y and height times the vertical
// one, each truncated toward zero.
WindowRect ScaleToScreen(const WindowRect& rect, const ScreenScale& scale);

// The three windows' rectangles on the design screen.
inline constexpr WindowRect kMainDefaultRect{400, 0, 500, 675};
inline constexpr WindowRect kRouteSheetDefaultRect{400, 675, 500, 425};
inline constexpr WindowRect kRollChartDefaultRect{900, 0, 240, 1100};

// A stored placement is used as it is when it fits on the screen it lies
// most on (screens given by their available areas). Larger than that screen
// (a settings file edited by hand, a screen changed since), it is shrunk to
// the screen and moved onto it. Wholly off every screen (a monitor unplugged
// since), it is moved, and shrunk if need be, onto the primary screen, so the
// user can always reach the window.
WindowRect BringOnScreen(const WindowRect& rect, const std::vector<WindowRect>& screens,
                         const WindowRect& primary);

} // namespace vr
