#include "layout/frame_place.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(FramePlace, FrameAndInsideTurnIntoEachOther) {
    const FrameMargins margins{1, 20, 1, 5};
    const WindowRect frame{320, 0, 491, 576};
    EXPECT_EQ(InsideOf(frame, margins), (WindowRect{321, 20, 489, 551}));
    EXPECT_EQ(FrameOf(InsideOf(frame, margins), margins), frame);
}

TEST(FramePlace, ATitleBarOffEveryScreenComesBackOnTheNearest) {
    const std::vector<WindowRect> screens = {{0, 0, 1280, 1024}, {1280, 0, 1024, 768}};
    struct Case {
        WindowRect saved;
        WindowRect expected;
    };
    const std::vector<Case> cases = {
        {{319, -20, 489, 576}, {319, 0, 489, 576}},          // above the top
        {{100, 1010, 300, 300}, {100, 1024 - 25, 300, 300}}, // below the bottom
        {{-480, 40, 500, 300}, {-400, 40, 500, 300}},        // but a sliver to the left
        {{1500, 760, 300, 300}, {1500, 768 - 25, 300, 300}}, // the second screen is lower
        {{320, 0, 491, 576}, {320, 0, 491, 576}},            // reachable: as it is
        {{-300, 500, 400, 300}, {-300, 500, 400, 300}},      // 100 pixels to hold
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepTitleBarOnScreen(c.saved, screens, 25), c.expected) << c.saved.x;
}

TEST(FramePlace, DefaultsAtSmallScreensStayWholeAndClearOfTheOpenWindows) {
    // 1280 x 1024: the main window widened to its form; the route sheet
    // widened to its table; the roll chart then beside both.
    const WindowRect screen{0, 0, 1280, 1024};
    const WindowRect main{320, 0, 491, 576};
    const WindowRect sheet = PlaceClearOf({320, 576, 560, 362}, {main}, screen, 150);
    EXPECT_EQ(sheet, (WindowRect{320, 576, 560, 362}));
    const WindowRect chart = PlaceClearOf({720, 0, 230, 938}, {main, sheet}, screen, 150);
    EXPECT_EQ(chart, (WindowRect{880, 0, 230, 938}));

    // 200 % on 2560 x 1600 (1280 x 800 to the program): the main window
    // taller than its default; the route sheet goes below it, shortened.
    const WindowRect half{0, 0, 1280, 800};
    const WindowRect tallMain{320, 0, 491, 560};
    EXPECT_EQ(PlaceClearOf({320, 450, 560, 283}, {tallMain}, half, 150),
              (WindowRect{320, 560, 560, 240}));
    // Too large for the screen: cut down to it.
    EXPECT_EQ(PlaceClearOf({900, 0, 240, 1100}, {}, half, 150), (WindowRect{900, 0, 240, 800}));
    // No room beside the others: it stays on the screen where it was.
    EXPECT_EQ(PlaceClearOf({100, 100, 300, 300}, {{0, 0, 1280, 800}}, half, 150),
              (WindowRect{100, 100, 300, 300}));
}

} // namespace
} // namespace vr
