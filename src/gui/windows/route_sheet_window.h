#pragma once

#include "gui/windows/output_window.h"

namespace vr {

class RouteSheetView;

// The route sheet window: caption "<document> - Route Sheet".
class RouteSheetWindow : public OutputWindow {
    Q_OBJECT

public:
    RouteSheetWindow(AppContext& app, DocumentCommands& commands, QWidget* owner);
    RouteSheetView* SheetView() const { return m_rsView; }

protected:
    void Retitle() override;
    void Export() override;
    std::unique_ptr<PrintedDocument> MakePrint(QSizeF printableMm) const override;

private:
    RouteSheetView* m_rsView;
};

} // namespace vr
