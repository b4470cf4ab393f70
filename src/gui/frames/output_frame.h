#pragma once

#include "gui/frames/tl_frame.h"
#include "gui/printing/print_commands.h"
#include "layout/placement.h"

#include <string>

namespace vr {

struct AppContext;
class DocumentCommands;
class TableScrollView;

// What the route sheet and roll chart windows share: a table view, the File
// menu (Print, Print Preview, Print Setup, Export), the Window menu, the
// document's keys, and a place saved under its own name.
class COutputFrame : public CTlFrame {
    Q_OBJECT

public:
    struct Setup {
        int id = 0;
        int group = 0; // the frame's group in the window directory
        const char* placementName = "";
        WindowRect designDefault;
        QString exportText;      // "&Export Route Sheet"
        QString otherWindowText; // "Vavo &Razer\tAlt+C"
        QKeySequence otherWindowKey;
        int otherWindowMessage = 0; // WM_RS_OPENRC
        bool maximizeBox = true;
        int minContentWidth = 0; // what the table needs, in pixels
    };

    COutputFrame(AppContext& app, DocumentCommands& commands, const Setup& setup, QWidget* owner);
    ~COutputFrame() override;

    void SaveState() override;
    TableScrollView* View() const { return m_view; }

protected:
    void SetView(TableScrollView* view);
    virtual void Retitle() = 0;
    virtual void Export() = 0;
    virtual std::unique_ptr<PrintedDocument> MakePrint(QSizeF printableMm) const = 0;
    bool event(QEvent* event) override;

    AppContext& m_app;
    DocumentCommands& m_commands;

private:
    void CreateMenus();

    Setup m_setup;
    TableScrollView* m_view = nullptr;
};

} // namespace vr
