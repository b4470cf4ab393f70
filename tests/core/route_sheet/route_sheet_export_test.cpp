/*
 * Checks the plain-text route sheet writer end to end. Each test builds a Route from route text
 * and computes key times. It then builds the route sheet table and writes it to a string stream.
 * The text is compared with a stored expected file, or checked for line ends, title lines, field
 * widths and a failing stream.
 */
#include "route/text_format.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "test_util.h"
#include "timing/key_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace vr {
namespace {

// Key times must be computed before the table is built, since the rows show entry times. The write
// is expected to succeed, and the whole text comes back with the chosen line end.
std::string Export(Route& doc, std::string_view lineEnd = "\n") {
    CalcKeyTimes(doc, {}, {});
    std::ostringstream out;
    EXPECT_TRUE(WriteRouteSheetText(out, BuildRouteSheetTable(doc), doc, lineEnd));
    return out.str();
}

TEST(RouteSheetExport, WorkedExampleLineForLine) {
    Route doc = test::DocFromText(test::ReadFile(test::Data("spring_run.rs")));
    EXPECT_EQ(Export(doc), test::ReadFile(test::Data("spring_run_route_sheet.txt")));
}

TEST(RouteSheetExport, WindowsLineEnds) {
    Route doc = test::DocFromText("speed 0 18\n");
    // With no titles set, the three title lines are empty, so the first six characters are three
    // CRLF pairs.
    EXPECT_EQ(Export(doc, "\r\n").substr(0, 6), "\r\n\r\n\r\n");
}

TEST(RouteSheetExport, EmptyTableGivesTitlesAndHeaders) {
    Route doc;
    doc.title1 = "A\\nB";
    std::ostringstream out;
    ASSERT_TRUE(WriteRouteSheetText(out, BuildRouteSheetTable(doc), doc, "\n"));
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, 7), "A\\nB\n\n\n"); // titles as stored
    // Three title lines plus two more for the header, whose labels are split over two lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
}

TEST(RouteSheetExport, LongTextsPushTheLineAndFullLabelsFillTheirField) {
    Route doc = test::DocFromText("speed 0 18\nreset 999.99 0.01\nreset_0 999.99\n");
    const std::string text = Export(doc);
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line))
        all.push_back(line);
    // Eight lines: three titles, two header lines and one row each for the speed, reset and
    // reset_0 entries.
    ASSERT_EQ(all.size(), 8u);
    // "Reset to 0" is 10 wide: no padding before the separator.
    EXPECT_EQ(all[7].substr(16, 11), "Reset to 0 ");
    // A reverse reset far below its reading: -999.98 is longer than its field.
    EXPECT_GT(all[6].size(), 60u);
    // The long value is not cut to its field; it keeps a single space on each side and lengthens
    // the line.
    EXPECT_NE(all[6].find(" -999.98 "), std::string::npos);
}

TEST(RouteSheetExport, AFailingStreamIsReported) {
    Route doc = test::DocFromText("speed 0 18\n");
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(WriteRouteSheetText(out, BuildRouteSheetTable(doc), doc, "\n"));
}

} // namespace
} // namespace vr
