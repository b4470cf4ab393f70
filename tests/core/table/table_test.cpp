/*
 * Checks the generic Table grid: text, style and row keys per cell, and bounds checks that throw
 * out_of_range. Covers merge a rectangle so that every covered cell reads as its top-left one.
 * Bands hold only the rows from a first row on, and row count changes keep the rows that stay. It
 * also checks ExportFileName and FileErrorMessage from the text export helpers.
 */
#include "table/export_text.h"
#include "table/table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vr {
namespace {

TEST(Table, CoveredCellsReadAsTheirTopLeftCell) {
    Table t(4, 5);
    t.SetText(1, 2, "label");
    CellStyle big;
    big.pointSize = 24;
    t.SetStyle(1, 2, big);
    t.SetText(1, 3, "hidden");
    // Covers rows 1 to 2 and columns 2 to 4, so the text put in (1, 3) is no longer read; the
    // top-left cell's text is.
    t.Cover({1, 2, 2, 4});
    EXPECT_EQ(t.Text(2, 4), "label");
    EXPECT_EQ(t.Style(2, 3).pointSize, 24);
    EXPECT_EQ(t.CoverAt(2, 3), (CellRange{1, 2, 2, 4}));
    EXPECT_EQ(t.CoverAt(1, 2), (CellRange{1, 2, 2, 4}));
    EXPECT_FALSE(t.CoverAt(1, 1));
    EXPECT_EQ(t.Covers(), std::vector<CellRange>{(CellRange{1, 2, 2, 4})});
    // A cover overlapping an existing one is refused with invalid_argument.
    EXPECT_THROW(t.Cover({2, 1, 2, 2}), std::invalid_argument);
}

TEST(Table, CellsOutsideTheTableThrow) {
    Table t(2, 3);
    EXPECT_THROW(t.Text(2, 0), std::out_of_range);
    EXPECT_THROW(t.SetText(0, 3, "x"), std::out_of_range);
    EXPECT_THROW(t.SetRowKey(-1, 0), std::out_of_range);
    EXPECT_THROW(t.Cover({0, 0, 0, 3}), std::out_of_range);
    // A table with zero rows cannot be built.
    EXPECT_THROW(Table(0, 3), std::out_of_range);
}

// A band of rows 10 to 12 numbers them as the whole table does.
TEST(Table, ABandHoldsOnlyItsRows) {
    // Built with 13 rows from row 10, the band holds rows 10 to 12, yet RowCount reports the whole
    // table's 13.
    Table band(13, 2, 10);
    EXPECT_EQ(band.FirstRow(), 10);
    EXPECT_EQ(band.RowCount(), 13);
    band.SetText(10, 1, "first");
    band.SetRowKey(12, 7);
    band.Cover({11, 0, 12, 1});
    band.SetColumnWidth(1, {Extent::Pixels, 40});
    EXPECT_EQ(band.Text(10, 1), "first");
    EXPECT_EQ(band.RowKey(12), 7);
    EXPECT_EQ(band.Covers(), (std::vector<CellRange>{{11, 0, 12, 1}}));
    EXPECT_EQ(band.ColumnWidth(1).value, 40);
    EXPECT_THROW(band.Text(9, 0), std::out_of_range);
    EXPECT_THROW(band.SetRowKey(0, 1), std::out_of_range);
    // The row count cannot fall to the first row or below. Cutting it to 12 drops row 12 and trims
    // the cover to row 11.
    EXPECT_THROW(band.SetRowCount(10), std::out_of_range);
    band.SetRowCount(12);
    EXPECT_EQ(band.CoverAt(11, 1), (CellRange{11, 0, 11, 1}));
}

TEST(Table, RowCountChangesKeepTheRowsThatStay) {
    Table t(3, 2);
    t.SetText(1, 0, "kept");
    t.SetRowKey(1, 42);
    t.SetText(2, 1, "dropped");
    t.Cover({1, 0, 2, 1});
    // Dropping row 2 trims the cover to the remaining row rather than removing it.
    t.SetRowCount(2);
    EXPECT_EQ(t.Text(1, 1), "kept");
    EXPECT_EQ(t.RowKey(1), 42);
    EXPECT_EQ(t.CoverAt(1, 0), (CellRange{1, 0, 1, 1}));
    t.SetRowCount(4);
    EXPECT_EQ(t.Text(3, 1), "");
    EXPECT_EQ(t.RowKey(3), 0);
    // Added rows come back empty, with key 0 and the standard style.
    EXPECT_EQ(t.Style(3, 1), t.StandardStyle());
}

TEST(ExportText, DefaultNamesCutTheExtensionOfTheFileNameOnly) {
    // Only the last extension of the file name is cut; dots in directory names, with either
    // separator, are left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/rider/spring.rs", "/home/rider/spring_Route_Sheet"},
        {"Untitled", "Untitled_Route_Sheet"},
        {"/home/rider/spring", "/home/rider/spring_Route_Sheet"},
        {"/home/rider/runs.2026/spring", "/home/rider/runs.2026/spring_Route_Sheet"},
        {"C:\\Runs.v2\\spring.old.rs", "C:\\Runs.v2\\spring.old_Route_Sheet"},
        {"", "_Route_Sheet"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(ExportFileName(path, kRouteSheetExportSuffix), name) << path;
    EXPECT_EQ(ExportFileName("/a/b.rs", kRollChartExportSuffix), "/a/b_Rado_Voroz");
}

TEST(ExportText, FileErrorMessage) {
    EXPECT_EQ(FileErrorMessage("Permission denied", "/x/y.txt"),
              "File error\n'Permission denied'\nfile '/x/y.txt'");
    // The system message is cut to 255 characters.
    EXPECT_EQ(FileErrorMessage(std::string(300, 'd'), "p").size(),
              std::string("File error\n''\nfile 'p'").size() + 255);
}

} // namespace
} // namespace vr
