#pragma once

#include "layout/placement.h"

#include <vector>

// A window's place is the rectangle of its whole frame, title bar and
// borders included; the window system sizes the inside. These turn one into
// the other and keep a frame where the user can reach it.
namespace vr {

// The frame's borders around the inside of a window, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0; // the title bar and the top border
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

WindowRect FrameOf(const WindowRect& inside, const FrameMargins& margins);
WindowRect InsideOf(const WindowRect& frame, const FrameMargins& margins);

// A frame whose title bar lies on no screen (above the top, below the
// bottom, or off to a side but for a sliver) is moved onto the screen it
// overlaps most, else the first: its title bar then lies wholly inside that
// screen's height and at least a grip's width of it inside its width.
// Screens are the areas windows may take (without panels).
WindowRect KeepTitleBarOnScreen(const WindowRect& frame, const std::vector<WindowRect>& screens,
                                int titleBarHeight);

// A default frame on a screen smaller than the design screen: moved and cut
// down to fit the screen, then, if it covers one of the open windows, put
// beside one of them (to the right, below, to the left or above, in that
// order) where it stays whole on the screen and covers none, shortened down
// to minHeight if it must. A frame that finds no such place only stays on
// the screen.
WindowRect PlaceClearOf(const WindowRect& frame, const std::vector<WindowRect>& others,
                        const WindowRect& screen, int minHeight);

} // namespace vr
