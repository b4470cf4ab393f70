/*
 * Checks that RollChartIndex, which makes roll-chart rows on request, gives the same cells as the
 * whole table from BuildRollChartTable. It compares bands of rows, one sample row for each shape,
 * row keys and the row found for a route mile, over two samples and each column setting. It also
 * checks that an index built for a longer route gives blank rows, not rows read past a shorter
 * timeline.
 */
#include "core/roll_chart/roll_chart_fixture.h"
#include "roll_chart/chart_index.h"
#include "roll_chart/roll_chart_table.h"
#include "test_util.h"
#include "timing/key_times.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vr {
namespace {

// A route with every kind of row: notes of two lines, titles, speeds, all
// events, thousands of possible points.
Route Computed(const char* sample) {
    Route doc = test::DocFromText(test::ReadFile(test::Sample(sample)));
    // The title and the note hold a literal backslash-n, which the table turns into a line break,
    // so both add two-line rows to the sample.
    doc.title2 = "Second\\ntitle";
    CalcKeyTimes(doc, {}, {});
    RouteEntry note = test::Record(kNote, 9, 26, 0, 2345);
    note.note = "Water\\ncrossing";
    doc.timeline.Add(note);
    return doc;
}

// Everything a window draws of a cell.
void ExpectSameRow(const Table& whole, const Table& part, int row, int partRow) {
    // Compares text, style id, style and merged span of every column, then the row height, so a
    // band row must draw exactly like the whole table's row.
    for (int c = 0; c < whole.ColumnCount(); ++c) {
        SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(c));
        EXPECT_EQ(part.Text(partRow, c), whole.Text(row, c));
        EXPECT_EQ(part.StyleId(partRow, c), whole.StyleId(row, c));
        EXPECT_EQ(part.Style(partRow, c), whole.Style(row, c));
        const Table::Span a = whole.SpanAt(row, c), b = part.SpanAt(partRow, c);
        EXPECT_EQ(b.covered, a.covered);
        EXPECT_EQ(b.columns, a.columns);
        EXPECT_EQ(b.rows, a.rows);
    }
    EXPECT_EQ(part.RowHeight(partRow), whole.RowHeight(row));
}

struct Case {
    const char* sample;
    bool timeOnLeft;
    bool showSpeeds;
};

class ChartIndexAgrees : public testing::TestWithParam<Case> {};

// Any band of rows, and the one row of each shape, are the whole table's rows.
TEST_P(ChartIndexAgrees, WithTheWholeTable) {
    const Route doc = Computed(GetParam().sample);
    ProgramSettings settings;
    settings.timeOnLeft = GetParam().timeOnLeft ? 1 : 0;
    settings.showSpeeds = GetParam().showSpeeds ? 1 : 0;
    const Table whole = BuildRollChartTable(doc, settings);
    const RollChartIndex index(doc, settings);
    // The index must count the table's rows without building them, or every band below would be
    // misnumbered.
    ASSERT_EQ(index.RowCount(), whole.RowCount());

    // Bands that start and end inside a record's rows, and the header.
    for (const auto& [first, last] :
         std::map<int, int>{{0, 7}, {3, 40}, {7, 9}, {8, 8}, {whole.RowCount() - 30, 100000}}) {
        // A band keeps the whole table's row numbers: it runs from first to last inclusive, is cut
        // at the table's end, and a row before first throws out_of_range.
        const Table band = index.Band(doc, settings, first, last);
        ASSERT_EQ(band.FirstRow(), first);
        // For {3, 40} this is 41; for the last case, which asks for row 100000, it is the whole
        // table's count.
        ASSERT_EQ(band.RowCount(), std::min(last + 1, whole.RowCount()));
        for (int row = first; row < band.RowCount(); ++row)
            ExpectSameRow(whole, band, row, row);
        EXPECT_THROW(band.Text(first - 1, 1), std::out_of_range);
    }

    // Rows of one shape look alike; each label text is a shape of its own.
    const Table shapes = index.ShapeTable(doc, settings);
    // The shape table holds one row for each shape, numbered by the shape's id.
    ASSERT_EQ(shapes.RowCount(), index.ShapeCount());
    std::map<std::uint32_t, int> firstOfShape;
    for (int row = 0; row < whole.RowCount(); ++row) {
        EXPECT_EQ(index.RowKey(row), whole.RowKey(row));
        const std::uint32_t shape = index.Shape(row);
        // The first row of each shape is remembered; each later row of that shape must share its
        // style ids and, where column 1 spans several columns as label rows do, its text.
        if (!firstOfShape.try_emplace(shape, row).second) {
            const int seen = firstOfShape[shape];
            for (int c = 0; c < whole.ColumnCount(); ++c) {
                EXPECT_EQ(whole.StyleId(row, c), whole.StyleId(seen, c)) << row;
            }
            if (whole.SpanAt(row, 1).columns > 1) {
                EXPECT_EQ(whole.Text(row, 1), whole.Text(seen, 1)) << row;
            }
        } else {
            // The first row seen of a shape must match the shape table's row numbered by that
            // shape.
            ExpectSameRow(whole, shapes, row, static_cast<int>(shape));
        }
    }
    // Shapes must be far fewer than rows, under half, or the index saves nothing.
    EXPECT_LT(index.ShapeCount(), whole.RowCount() / 2);
    EXPECT_EQ(index.RowForRouteMile(0), RollChartRowForRouteMile(whole, 0));
    const std::int32_t mile = whole.RowKey(whole.RowCount() / 2);
    EXPECT_EQ(index.RowForRouteMile(mile), RollChartRowForRouteMile(whole, mile));
    // A negative route mile finds no row.
    EXPECT_EQ(index.RowForRouteMile(-7), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Samples, ChartIndexAgrees,
                         testing::Values(Case{"hollow_creek_enduro.rs", false, true},
                                         Case{"hollow_creek_enduro.rs", true, false},
                                         Case{"spring_trail_run.rs", false, false}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Names each case from the sample name before its first dot plus the
                             // two settings.
                             std::string name = info.param.sample;
                             name = name.substr(0, name.find('.'));
                             name += info.param.timeOnLeft ? "_TimeOnLeft" : "_TimeOnRight";
                             name += info.param.showSpeeds ? "_Speeds" : "_NoSpeeds";
                             return name;
                         });

// An index left over from a longer route makes empty rows, never reads
// past the timeline it is given.
TEST(ChartIndex, AStaleIndexGivesEmptyRows) {
    const Route doc = Computed("hollow_creek_enduro.rs");
    const RollChartIndex index(doc, ProgramSettings{});
    const Route shorter = test::ClubRun();
    // The band asks for the last ten rows of the longer route, beyond the shorter route's
    // timeline, and they come back empty.
    const Table band =
        index.Band(shorter, ProgramSettings{}, index.RowCount() - 10, index.RowCount());
    EXPECT_EQ(band.Text(index.RowCount() - 1, 1), "");
    const RollChartIndex empty;
    // An index built from nothing gives only the rows before kRcFirstChartRow.
    EXPECT_EQ(empty.Band(shorter, ProgramSettings{}, 0, 50).RowCount(), kRcFirstChartRow);
}

} // namespace
} // namespace vr
