#pragma once

#include "gui/windows/output_window.h"

namespace vr {

class RollChartView;

// The roll chart window: caption "Vavo Razer" whatever the document.
class RollChartWindow : public OutputWindow {
    Q_OBJECT

public:
    RollChartWindow(AppContext& app, DocumentCommands& commands, QWidget* owner);
    RollChartView* ChartView() const { return m_rcView; }

protected:
    void Retitle() override;
    void Export() override;
    std::unique_ptr<PrintedDocument> MakePrint(QSizeF printableMm) const override;

private:
    RollChartView* m_rcView;
};

} // namespace vr
