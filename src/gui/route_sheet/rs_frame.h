#pragma once

#include "gui/frames/output_frame.h"

namespace vr {

class CRsView;

// The route sheet window: caption "<document> - Route Sheet".
class CRsFrame : public COutputFrame {
    Q_OBJECT

public:
    CRsFrame(AppContext& app, DocumentCommands& commands, QWidget* owner);
    CRsView* RsView() const { return m_rsView; }

protected:
    void Retitle() override;
    void Export() override;
    std::unique_ptr<PrintedDocument> MakePrint(QSizeF printableMm) const override;

private:
    CRsView* m_rsView;
};

} // namespace vr
