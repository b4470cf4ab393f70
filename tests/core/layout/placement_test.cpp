#include "layout/placement.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(Placement, TextRoundTripsAndOnlyFourIntegersCount) {
    const WindowRect rect{-3000, -3000, 500, 675};
    EXPECT_EQ(FormatPlacement(rect), "-3000,-3000,500,675");
    EXPECT_EQ(ParsePlacement(FormatPlacement(rect)), rect);
    EXPECT_EQ(ParsePlacement(" 1, 2 ,3,4 "), (WindowRect{1, 2, 3, 4}));
    for (const char* bad :
         {"", "1,2,3", "1,2,3,4,5", "1,2,3,x", "a,b,c,d", "1;2;3;4", "1,2,3,99999999999"})
        EXPECT_FALSE(ParsePlacement(bad)) << bad;
}

TEST(Placement, DefaultsScaleFromTheDesignScreen) {
    struct Case {
        int width;
        int height;
        WindowRect design;
        WindowRect scaled;
    };
    const Case cases[] = {
        {1600, 1200, kMainDefaultRect, {400, 0, 500, 675}},
        {1600, 1200, kRollChartDefaultRect, {900, 0, 240, 1100}},
        {1280, 1024, kRollChartDefaultRect, {720, 0, 192, 938}},
        {1024, 768, kRouteSheetDefaultRect, {256, 432, 320, 272}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleToScreen(c.design, ScaleForScreen(c.width, c.height)), c.scaled)
            << c.width << "x" << c.height;
}

TEST(Placement, AWindowWhollyOffEveryScreenComesBackOntoThePrimary) {
    const WindowRect primary{0, 0, 1920, 1080};
    const WindowRect second{1920, 0, 1280, 1024};
    const std::vector<WindowRect> screens{primary, second};
    // Partly or wholly on some screen: kept as it is.
    const WindowRect onSecond{2000, 100, 500, 600};
    EXPECT_EQ(BringOnScreen(onSecond, screens, primary), onSecond);
    const WindowRect straddling{-100, -20, 500, 600};
    EXPECT_EQ(BringOnScreen(straddling, screens, primary), straddling);
    // The second monitor was unplugged.
    EXPECT_EQ(BringOnScreen(onSecond, {primary}, primary), (WindowRect{1420, 100, 500, 600}));
    EXPECT_EQ(BringOnScreen({-3000, -3000, 500, 675}, screens, primary),
              (WindowRect{0, 0, 500, 675}));
    // Larger than the screen: shrunk to it.
    EXPECT_EQ(BringOnScreen({5000, 5000, 4000, 3000}, screens, primary), primary);
}

TEST(Placement, AWindowLargerThanItsScreenIsShrunkOntoIt) {
    const WindowRect primary{0, 0, 1600, 1170}; // the available area, less a panel
    const WindowRect second{1600, 0, 1280, 1024};
    const std::vector<WindowRect> screens{primary, second};
    struct Case {
        WindowRect stored;
        WindowRect placed;
    };
    const Case cases[] = {
        // A settings file edited by hand: nothing larger than the screen.
        {{0, 0, 2147483647, 2147483647}, primary},
        {{0, 0, 3840, 2160}, primary},
        {{-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647}, primary},
        // Mostly on the second screen: shrunk onto that one.
        {{1500, 100, 1400, 600}, {1600, 100, 1280, 600}},
        // Too tall only: its left edge stays.
        {{100, 50, 500, 5000}, {100, 0, 500, 1170}},
        // Fits: kept, even hanging over an edge.
        {{1400, 100, 500, 600}, {1400, 100, 500, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BringOnScreen(c.stored, screens, primary), c.placed) << FormatPlacement(c.stored);
}


} // namespace
} // namespace vr
