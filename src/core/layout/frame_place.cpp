/*
 * Geometry for placing window frames on screens. Right and bottom edges are computed in 64 bits,
 * so int coordinates near their limits do not overflow. FrameOf and InsideOf convert between a
 * client rectangle and its frame by the margins. KeepTitleBarOnScreen leaves a frame alone when
 * some screen shows its title bar, and otherwise pulls it onto the screen it overlaps most.
 * PlaceClearOf fits a frame onto one screen and, if it overlaps other windows, tries places beside
 * each of them.
 */
#include "layout/frame_place.h"

#include <algorithm>
#include <cstdint>

namespace vr {

namespace {

constexpr int kGrip = 100; // of a title bar, enough to take hold of it

std::int64_t Right(const WindowRect& r) {
    return std::int64_t{r.x} + r.width;
}

std::int64_t Bottom(const WindowRect& r) {
    return std::int64_t{r.y} + r.height;
}

// Zero when the rectangles only touch or are apart; (0,0,10,10) and (5,5,10,10) overlap 5 by 5,
// giving 25.
std::int64_t OverlapArea(const WindowRect& a, const WindowRect& b) {
    const std::int64_t w = std::min(Right(a), Right(b)) - std::max(a.x, b.x);
    const std::int64_t h = std::min(Bottom(a), Bottom(b)) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Reachable when the frame's top lies on the screen with titleBarHeight of room below it and at
// least grip pixels of its width share the screen's columns; a frame narrower than kGrip needs its
// whole width there.
bool TitleBarReachable(const WindowRect& frame, const WindowRect& screen, int titleBarHeight) {
    const std::int64_t grip = std::min<std::int64_t>(kGrip, frame.width);
    const std::int64_t visible =
        std::min(Right(frame), Right(screen)) - std::max(frame.x, screen.x);
    return frame.y >= screen.y && std::int64_t{frame.y} + titleBarHeight <= Bottom(screen) &&
           visible >= grip;
}

// Moved (not resized unless larger than the screen) to lie wholly on it.
WindowRect Within(WindowRect frame, const WindowRect& screen) {
    // Size is capped at the screen's and kept at least 1, then the origin is clamped; x 1900 with
    // width 400 on a screen from 0 to 1920 becomes x 1520.
    frame.width = std::clamp(frame.width, 1, std::max(1, screen.width));
    frame.height = std::clamp(frame.height, 1, std::max(1, screen.height));
    frame.x = std::clamp(frame.x, screen.x, screen.x + screen.width - frame.width);
    frame.y = std::clamp(frame.y, screen.y, screen.y + screen.height - frame.height);
    return frame;
}

bool Inside(const WindowRect& frame, const WindowRect& screen) {
    return frame.x >= screen.x && frame.y >= screen.y && Right(frame) <= Right(screen) &&
           Bottom(frame) <= Bottom(screen);
}

bool CoversAny(const WindowRect& frame, const std::vector<WindowRect>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const WindowRect& other) { return OverlapArea(frame, other) > 0; });
}

} // namespace

// Margins are read as left, top, right, bottom. Inside (100,100,800,600) with margins 8, 31, 8, 8
// gives the frame (92,69,816,639).
WindowRect FrameOf(const WindowRect& inside, const FrameMargins& m) {
    return {inside.x - m.left, inside.y - m.top, inside.width + m.left + m.right,
            inside.height + m.top + m.bottom};
}

// The reverse of FrameOf, except that width and height stay at least 1 when the margins exceed the
// frame.
WindowRect InsideOf(const WindowRect& frame, const FrameMargins& m) {
    return {frame.x + m.left, frame.y + m.top, std::max(1, frame.width - m.left - m.right),
            std::max(1, frame.height - m.top - m.bottom)};
}

WindowRect KeepTitleBarOnScreen(const WindowRect& frame, const std::vector<WindowRect>& screens,
                                int titleBarHeight) {
    // With no screens there is nothing to measure against, so the frame is returned as given.
    if (screens.empty())
        return frame;
    for (const WindowRect& screen : screens)
        if (TitleBarReachable(frame, screen, titleBarHeight))
            return frame;
    // The first screen wins ties, which includes the case where the frame overlaps none.
    const WindowRect* best = &screens.front();
    for (const WindowRect& screen : screens)
        if (OverlapArea(frame, screen) > OverlapArea(frame, *best))
            best = &screen;
    const std::int64_t grip = std::min<std::int64_t>(kGrip, frame.width);
    WindowRect moved = frame;
    // The top is clamped between the screen's top and its bottom less the bar; the max keeps that
    // range valid on a screen shorter than the bar. Left may go off by as much as leaves grip
    // pixels on the screen: a frame 800 wide on a screen from 0 to 1920 gets x between -700 and
    // 1820. The size is left unchanged.
    moved.y = static_cast<int>(std::clamp<std::int64_t>(
        frame.y, best->y, std::max<std::int64_t>(best->y, Bottom(*best) - titleBarHeight)));
    moved.x = static_cast<int>(
        std::clamp<std::int64_t>(frame.x, best->x - frame.width + grip, Right(*best) - grip));
    return moved;
}

WindowRect PlaceClearOf(const WindowRect& frame, const std::vector<WindowRect>& others,
                        const WindowRect& screen, int minHeight) {
    const WindowRect fitted = Within(frame, screen);
    if (!CoversAny(fitted, others))
        return fitted;
    // Candidates in order of preference: right of each window, below each, left of each, then
    // above each. Each keeps the fitted size and the fitted value of the other coordinate.
    std::vector<WindowRect> candidates;
    for (const WindowRect& other : others)
        candidates.push_back(
            {static_cast<int>(Right(other)), fitted.y, fitted.width, fitted.height});
    for (const WindowRect& other : others)
        candidates.push_back(
            {fitted.x, static_cast<int>(Bottom(other)), fitted.width, fitted.height});
    for (const WindowRect& other : others)
        candidates.push_back({other.x - fitted.width, fitted.y, fitted.width, fitted.height});
    for (const WindowRect& other : others)
        candidates.push_back({fitted.x, other.y - fitted.height, fitted.width, fitted.height});
    for (WindowRect place : candidates) {
        // Along the side it was put: slid onto the screen across it, and
        // shortened when it would reach below the screen.
        place.x = std::clamp(place.x, screen.x,
                             std::max(screen.x, screen.x + screen.width - place.width));
        // A place that starts below the screen gets height 0, and Inside then rejects it.
        if (Bottom(place) > Bottom(screen))
            place.height = static_cast<int>(std::max<std::int64_t>(0, Bottom(screen) - place.y));
        // The first place that passes wins; a place above the screen, or one shortened below
        // minHeight, is skipped.
        if (place.height >= minHeight && Inside(place, screen) && !CoversAny(place, others))
            return place;
    }
    // When no place clears every window, the fitted frame is used even though it overlaps.
    return fitted;
}

} // namespace vr
