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

// Every window comes back wholly on a screen: where it lies most, else on
// the primary one; shrunk only when larger than that screen.
TEST(Placement, AWindowComesBackWhollyOnAScreen) {
    const WindowRect primary{0, 0, 1600, 1170}; // the available area, less a panel
    const WindowRect second{1600, 0, 1280, 1024};
    const std::vector<WindowRect> screens{primary, second};
    struct Case {
        const char* what;
        WindowRect stored;
        WindowRect placed;
    };
    const Case cases[] = {
        {"wholly on the primary", {30, 40, 500, 400}, {30, 40, 500, 400}},
        {"wholly on the second", {2000, 100, 500, 600}, {2000, 100, 500, 600}},
        {"filling the screen exactly", primary, primary},
        {"over the left edge", {-100, 20, 500, 600}, {0, 20, 500, 600}},
        {"title bar above the top", {319, -20, 489, 576}, {319, 0, 489, 576}},
        {"below the bottom edge", {100, 900, 500, 600}, {100, 570, 500, 600}},
        {"across two screens, mostly the second", {1500, 100, 500, 600}, {1600, 100, 500, 600}},
        {"across two screens, mostly the first", {1300, 100, 500, 600}, {1100, 100, 500, 600}},
        {"too tall only: its left edge stays", {100, 50, 500, 5000}, {100, 0, 500, 1170}},
        {"larger, mostly on the second", {1500, 100, 1400, 1200}, {1600, 0, 1280, 1024}},
        {"larger than every screen", {0, 0, 3840, 2160}, primary},
        {"the largest numbers", {0, 0, 2147483647, 2147483647}, primary},
        {"the smallest corner",
         {-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647},
         primary},
        {"off every screen (a monitor unplugged)", {-3000, -3000, 500, 675}, {0, 0, 500, 675}},
        {"far off to the right", {5000, 5000, 4000, 3000}, primary},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BringOnScreen(c.stored, screens, primary), c.placed) << c.what;
    // The second monitor unplugged: onto the primary.
    EXPECT_EQ(BringOnScreen({2000, 100, 500, 600}, {primary}, primary),
              (WindowRect{1100, 100, 500, 600}));
}

// The saved text as a window takes it back: a frame too small to use (a
// window never shown, a file edited by hand) or no placement at all gives
// nothing, and the window its default; a good frame comes onto an 800 x 600
// screen whole.
TEST(Placement, ASavedPlacementTooSmallOrUnreadableGivesTheDefault) {
    const std::vector<WindowRect> small{{0, 0, 800, 600}};
    struct Case {
        const char* text;
        std::optional<WindowRect> placed;
    };
    const Case cases[] = {
        {"100000,100000,0,0", std::nullopt},
        {"0,0,0,0", std::nullopt},
        {"10,10,99,400", std::nullopt},
        {"10,10,400,59", std::nullopt},
        {"10,10,-500,-400", std::nullopt},
        {"", std::nullopt},
        {"10,10,400", std::nullopt},
        {"10,10,100,60", WindowRect{10, 10, 100, 60}},
        {"100000,100000,100,60", WindowRect{700, 540, 100, 60}},
        // Saved on a 1600 x 1200 screen: the roll chart's and the data
        // entry's default frames, shrunk and moved onto the smaller one.
        {"900,0,240,1100", WindowRect{560, 0, 240, 600}},
        {"400,675,500,425", WindowRect{300, 175, 500, 425}},
        {"400,0,1300,675", WindowRect{0, 0, 800, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestoredPlacement(c.text, small), c.placed) << c.text;
    // A window that needs more than the frame saved gets it, still whole on
    // the screen: the data-entry form on a frame saved narrower.
    EXPECT_EQ(RestoredPlacement("400,0,500,675", small, {539, 450}),
              (WindowRect{261, 0, 539, 600}));
    EXPECT_EQ(RestoredPlacement("0,0,300,200", small, {200, 100}), (WindowRect{0, 0, 300, 200}));
    // With no screen known the frame is only checked.
    EXPECT_EQ(RestoredPlacement("-50,-50,300,200", {}), (WindowRect{-50, -50, 300, 200}));
    EXPECT_EQ(RestoredPlacement("-50,-50,0,200", {}), std::nullopt);
}

} // namespace
} // namespace vr
