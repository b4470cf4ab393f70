#pragma once

#include "gui/frames/output_frame.h"

namespace vr {

class CRcView;

// The roll chart window: caption "Vavo Razer" whatever the document.
class CRcFrame : public COutputFrame {
    Q_OBJECT

public:
    CRcFrame(AppContext& app, DocumentCommands& commands, QWidget* owner);
    CRcView* RcView() const { return m_rcView; }

protected:
    void Retitle() override;
    void Export() override;
    std::unique_ptr<PrintedDocument> MakePrint(QSizeF printableMm) const override;

private:
    CRcView* m_rcView;
};

} // namespace vr
