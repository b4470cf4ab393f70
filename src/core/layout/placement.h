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

// A frame is used as it is when it lies wholly on one screen (screens given
// by their available areas). Otherwise it is brought wholly onto the screen
// it lies most on, else (a monitor unplugged since, every screen missed) onto
// the primary one: moved, and shrunk to that screen when larger (a settings
// file edited by hand, a smaller screen since), so that the whole window can
// be seen and reached.
WindowRect BringOnScreen(const WindowRect& rect, const std::vector<WindowRect>& screens,
                         const WindowRect& primary);

// The least frame a window is put back in. A saved frame smaller than this
// (a zero size, a settings file edited by hand) gives the default instead.
inline constexpr int kLeastFrameWidth = 100;
inline constexpr int kLeastFrameHeight = 60;
// What a window's contents need at the least, frame included.
struct FrameSize {
    int width = 0;
    int height = 0;
};
// The frame widened and heightened to what the window needs, then brought
// onto a screen as BringOnScreen does (the first screen is the primary one;
// with none known, only widened).
WindowRect FitOnScreen(WindowRect frame, FrameSize needs, const std::vector<WindowRect>& screens);
// A saved placement text as a window takes it back: nothing when the text
// holds no placement or a frame smaller than the least frame (the caller
// uses its default then); else the frame as FitOnScreen puts it.
std::optional<WindowRect> RestoredPlacement(std::string_view text,
                                            const std::vector<WindowRect>& screens,
                                            FrameSize needs = {});

} // namespace vr
