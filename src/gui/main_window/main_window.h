#pragma once

#include "editing/edit_name.h"

#include "gui/windows/top_level_window.h"

class QAction;
class QMenu;

namespace vr {

struct AppContext;
class DataEntryForm;
class DocumentCommands;

// The data-entry window: the form, the menus, the tool bar and the status
// bar; it keeps its caption on the document's name and its place on screen.
class MainWindow : public TopLevelWindow {
    Q_OBJECT

public:
    MainWindow(AppContext& app, DocumentCommands& commands, QWidget* parent = nullptr);
    ~MainWindow() override;

    DataEntryForm* Form() const { return m_form; }
    // Retitles from the document's name.
    void Retitle();
    // Records which windows are open, saves the settings and this window's
    // placement (at closing).
    void SaveState() override;
    // Opens the route sheet or roll chart window, or brings it forward.
    void OpenRouteSheet();
    void OpenRollChart();
    // Opens the output windows that were open when the program last closed.
    void OpenSavedWindows();
    // Opens or brings forward the window of a FrameId.
    void ShowWindow(int frameId);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void RebuildRecentFiles();
    void RestorePlacement();
    void ShowHelp();
    void ShowAbout();
    void ToggleTaskbarButtons();
    void UpdateUndoActions();
    // A step's name in the window's own (translatable) words.
    static QString EditText(const EditName* name);
    template <typename Frame> void OpenOutputWindow(int id);

    AppContext& m_app;
    DocumentCommands& m_commands;
    DataEntryForm* m_form;
    bool m_placed = false;
    bool m_movedBefore = false;
    QPoint m_lastPosition;

    QAction* m_new = nullptr;
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_setup = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_routeSheet = nullptr;
    QAction* m_rollChart = nullptr;
    QAction* m_taskbarButtons = nullptr;
    QAction* m_helpTopics = nullptr;
    QAction* m_about = nullptr;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_recentActions;
};

} // namespace vr
