#pragma once

#include "gui/tables/print_commands.h"
#include "gui/windows/top_level_window.h"
#include "layout/placement.h"

#include <string>

namespace vr {

struct AppContext;
class DocumentCommands;
class TableScrollView;

// What the route sheet and roll chart windows share: a table view, the File
// menu (Print, Print Preview, Print Setup, Export), the Window menu, the
// document's keys, and a place saved under its own name.
class OutputWindow : public TopLevelWindow {
    Q_OBJECT

public:
    struct Setup {
        int id = 0;
        const char* placementName = "";
        WindowRect designDefault;
        QString exportText;      // "&Export Route Sheet"
        QString otherWindowText; // "Vavo &Razer\tAlt+C"
        QKeySequence otherWindowKey;
        int otherWindowId = 0; // kRollChartFrame
        bool maximizeBox = true;
    };

    OutputWindow(AppContext& app, DocumentCommands& commands, const Setup& setup, QWidget* owner);
    ~OutputWindow() override;

    void SaveState() override;
    TableScrollView* View() const { return m_view; }

signals:
    // The Window menu asks for another window (a FrameId) to open or come forward.
    void windowRequested(int frameId);

protected:
    void SetView(TableScrollView* view);
    // Puts the window where it was saved, else at its default, once its
    // view is there to say how wide it must be.
    void Place();
    virtual void Retitle() = 0;
    virtual void Export() = 0;
    virtual std::unique_ptr<PrintedDocument> MakePrint(QSizeF printableMm) const = 0;

    AppContext& m_app;
    DocumentCommands& m_commands;

private:
    void CreateMenus();

    Setup m_setup;
    TableScrollView* m_view = nullptr;
};

} // namespace vr
