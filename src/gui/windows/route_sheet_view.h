#pragma once

#include "gui/tables/output_view.h"

#include <cstdint>
#include <string>

namespace vr {

// The route sheet table on screen: rebuilt from the document at every
// recalculation, its highlighted row following the data-entry grid.
class RouteSheetView : public OutputView {
    Q_OBJECT

public:
    explicit RouteSheetView(AppContext& app, QWidget* parent = nullptr);

    void SelectEntryRow(int entryIndex);
    // The route sheet as text, as the export writes it.
    std::string ExportText() const;
    // Wide enough for every column of any route, not only the one shown
    // (an empty route's End Time column is narrow until a reset is typed).
    int DefaultTableWidth() const override;

protected:
    void RebuildTable() override;
    void FollowGrid(int entryIndex, std::int32_t) override { SelectEntryRow(entryIndex); }
};

} // namespace vr
