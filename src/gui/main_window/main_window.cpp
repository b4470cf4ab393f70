/*
 * Runs the data-entry main window. It hosts the form and builds one set of actions that the menus
 * and tool bar share. Signals from the document adapter, the commands and the grid keep its
 * caption, its recent-file list and its Undo and Redo captions current. It opens the route sheet
 * and roll chart windows through the shared frame list, either owned by this window or top-level
 * depending on the taskbar setting, and drags owned ones along when it moves. Closing asks the
 * commands to save, records the open windows and the placement, then closes the other frames.
 */
#include "gui/main_window/main_window.h"

#include "gui/app/app_context.h"
#include "gui/app/document_commands.h"
#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/about_dialog.h"
#include "gui/shell/help_dialog.h"
#include "gui/shell/icons.h"
#include "gui/shell/keys.h"
#include "gui/shell/latin1.h"
#include "gui/shell/path_name.h"
#include "gui/shell/placement_io.h"
#include "gui/windows/roll_chart_window.h"
#include "gui/windows/route_sheet_window.h"
#include "layout/frame_place.h"
#include "layout/placement.h"
#include "settings/recent_files.h"
#include "settings/settings_table.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMoveEvent>
#include <QStatusBar>
#include <QToolBar>

namespace vr {

namespace {

// The platform's Redo keys, and both that riders know from other programs.
QList<QKeySequence> RedoKeys() {
    // Starts from the platform's own Redo bindings and appends Ctrl+Shift+Z and Ctrl+Y only when
    // absent, so no key appears twice. If the platform already binds Ctrl+Y, only Ctrl+Shift+Z is
    // added.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

} // namespace

MainWindow::MainWindow(AppContext& app, DocumentCommands& commands, QWidget* parent)
    : TopLevelWindow(kDataEntryFrame, parent), m_app(app), m_commands(commands) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(MakeIcon(IconKind::App));
    // No maximise box: the form has its own shape.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    // The form must exist before the pendingEditsChanged connection and before UpdateUndoActions,
    // since both go through its grid.
    m_form = new DataEntryForm(app, this);
    setCentralWidget(m_form);
    connect(m_form, &DataEntryForm::statusHint, this,
            [this](const QString& text) { statusBar()->showMessage(text, 6000); });

    // CreateActions must come first, because CreateMenus adds the action pointers it sets and
    // UpdateUndoActions writes to m_undo and m_redo.
    CreateActions();
    CreateMenus();
    statusBar()->showMessage(tr("Ready"));

    connect(&m_commands, &DocumentCommands::recentFilesChanged, this,
            &MainWindow::RebuildRecentFiles);
    const DocumentAdapter& adapter = m_app.adapter;
    connect(&adapter, &DocumentAdapter::fileNameChanged, this, &MainWindow::Retitle);
    connect(&adapter, &DocumentAdapter::modifiedChanged, this, &MainWindow::setWindowModified);
    connect(&adapter, &DocumentAdapter::historyChanged, this, &MainWindow::UpdateUndoActions);
    connect(m_form->Grid(), &EntryGridView::pendingEditsChanged, this,
            &MainWindow::UpdateUndoActions);

    // Placement comes after the menus, tool bar and form exist, because a default frame is widened
    // to minimumSizeHint, which depends on them.
    RestorePlacement();
    // These run once by hand, because the signals connected above report only later changes.
    Retitle();
    UpdateUndoActions();
}

MainWindow::~MainWindow() = default;

void MainWindow::OpenSavedWindows() {
    // Only a stored value of exactly 1 opens a window; any other value leaves it closed.
    if (m_app.document.Settings().routeSheetOpen == 1)
        OpenRouteSheet();
    if (m_app.document.Settings().rollChartOpen == 1)
        OpenRollChart();
}

void MainWindow::ShowWindow(int frameId) {
    switch (frameId) {
    case kRouteSheetFrame:
        OpenRouteSheet();
        break;
    case kRollChartFrame:
        OpenRollChart();
        break;
    // Any other id, including this window's own frame, just brings this window forward.
    default:
        BringForward(this);
        break;
    }
}

QString MainWindow::EditText(const EditName* name) {
    // A null name gives an empty string, which UpdateUndoActions turns into the bare Undo or Redo
    // caption.
    if (!name)
        return {};
    // The number is widened to qulonglong for QString::arg. For example, an AddRow step numbered
    // 12 reads "Add row 12".
    const auto n = static_cast<qulonglong>(name->number);
    switch (name->kind) {
    case EditName::Kind::Named:
        return FromLatin1(name->text);
    case EditName::Kind::AddRow:
        return tr("Add row %1").arg(n);
    case EditName::Kind::ChangeRow:
        return tr("Change row %1").arg(n);
    case EditName::Kind::PasteRows:
        // One row takes the singular: 1 gives "Paste 1 row", 3 gives "Paste 3 rows".
        return n == 1 ? tr("Paste 1 row") : tr("Paste %1 rows").arg(n);
    case EditName::Kind::DeleteRow:
        return tr("Delete row %1").arg(n);
    case EditName::Kind::DeleteRows:
        return tr("Delete %1 rows").arg(n);
    case EditName::Kind::MoveRowUp:
        return tr("Move row %1 up").arg(n);
    case EditName::Kind::MoveRowDown:
        return tr("Move row %1 down").arg(n);
    case EditName::Kind::Setup:
        return tr("Setup");
    }
    // A kind not handled by the switch falls back to the name's own English text.
    return FromLatin1(name->English());
}

void MainWindow::UpdateUndoActions() {
    // A row's edits not yet stored are the first thing Undo takes back.
    const bool pending = m_form->Grid()->HasPendingEdits();
    // While the grid holds unstored edits, Undo reads "Typing" and stays enabled even if the
    // document has no history.
    const QString undo = pending ? tr("Typing") : EditText(m_app.document.UndoName());
    m_undo->setEnabled(pending || m_app.document.CanUndo());
    // For example, a step named "Delete row 4" gives "&Undo Delete row 4", and the status tip,
    // with the ampersand removed, reads "Undo Delete row 4".
    m_undo->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
    m_undo->setStatusTip(m_undo->text().remove(QLatin1Char('&')));
    const QString redo = EditText(m_app.document.RedoName());
    m_redo->setEnabled(m_app.document.CanRedo());
    m_redo->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
    m_redo->setStatusTip(m_redo->text().remove(QLatin1Char('&')));
}

void MainWindow::CreateActions() {
    // Every action is parented to this window, so it lives as long as the window; only its text,
    // object name and status tip are set here.
    const auto make = [this](const QString& text, const QString& objectName, const QString& tip) {
        auto* action = new QAction(text, this);
        action->setObjectName(objectName);
        action->setStatusTip(tip);
        return action;
    };
    m_new = make(tr("&New"), QStringLiteral("actionNew"), tr("Start a new route sheet"));
    m_new->setShortcut(QKeySequence::New);
    m_new->setIcon(MakeIcon(IconKind::New));
    connect(m_new, &QAction::triggered, &m_commands, &DocumentCommands::New);

    m_open = make(tr("&Open..."), QStringLiteral("actionOpen"), tr("Open a route sheet file"));
    m_open->setShortcut(QKeySequence::Open);
    m_open->setIcon(MakeIcon(IconKind::Open));
    connect(m_open, &QAction::triggered, &m_commands, &DocumentCommands::OpenWithDialog);

    m_save = make(tr("&Save"), QStringLiteral("actionSave"), tr("Save the route sheet"));
    m_save->setShortcut(QKeySequence::Save);
    m_save->setIcon(MakeIcon(IconKind::Save));
    connect(m_save, &QAction::triggered, &m_commands, &DocumentCommands::Save);

    m_saveAs = make(tr("Save &As..."), QStringLiteral("actionSaveAs"),
                    tr("Save the route sheet under a new name"));
    m_saveAs->setShortcuts(SaveAsKeys());
    connect(m_saveAs, &QAction::triggered, &m_commands, &DocumentCommands::SaveAs);

    m_undo = make(tr("&Undo"), QStringLiteral("actionUndo"), tr("Undo"));
    // Its caption names the step; the help names the command.
    m_undo->setProperty(kHelpName, tr("Undo"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_undo->setIcon(MakeIcon(IconKind::Undo));
    connect(m_undo, &QAction::triggered, &m_commands, &DocumentCommands::Undo);

    m_redo = make(tr("&Redo"), QStringLiteral("actionRedo"), tr("Redo"));
    m_redo->setProperty(kHelpName, tr("Redo"));
    m_redo->setShortcuts(RedoKeys());
    m_redo->setIcon(MakeIcon(IconKind::Redo));
    connect(m_redo, &QAction::triggered, &m_commands, &DocumentCommands::Redo);

    // Alt+E is the form's Setup button's own key: one key, one command.
    m_copy = make(tr("&Copy Rows"), QStringLiteral("actionCopy"),
                  tr("Copy the chosen rows as tab-separated text"));
    m_copy->setShortcut(QKeySequence::Copy);
    connect(m_copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(m_form->Grid()->CopyRows()); });

    m_paste = make(tr("&Paste Rows"), QStringLiteral("actionPaste"),
                   tr("Add the rows of tab-separated text, as from a spreadsheet"));
    m_paste->setShortcut(QKeySequence::Paste);
    connect(m_paste, &QAction::triggered, this,
            [this] { m_form->Grid()->PasteRows(QGuiApplication::clipboard()->text()); });

    // Qt shows the text after a tab in the shortcut column, so Alt+E is displayed here without
    // being bound as this action's shortcut.
    m_setup = make(tr("Setup\tAlt+E"), QStringLiteral("actionSetup"),
                   tr("Titles, key time and roll chart settings"));
    connect(m_setup, &QAction::triggered, this, [this] { m_form->DoSetup(); });

    m_exit = make(tr("E&xit"), QStringLiteral("actionExit"), tr("Quit the program"));
    m_exit->setShortcut(QKeySequence::Quit);
    connect(m_exit, &QAction::triggered, this, &MainWindow::close);

    m_routeSheet =
        make(tr("&Route Sheet"), QStringLiteral("actionRouteSheet"), tr("Route Sheet View"));
    m_routeSheet->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    m_routeSheet->setIcon(MakeIcon(IconKind::RouteSheet));
    m_routeSheet->setToolTip(tr("Route Sheet"));
    connect(m_routeSheet, &QAction::triggered, this, [this] { OpenRouteSheet(); });

    m_rollChart = make(tr("Vavo &Razer"), QStringLiteral("actionRollChart"), tr("Roll chart view"));
    m_rollChart->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    m_rollChart->setIcon(MakeIcon(IconKind::RollChart));
    m_rollChart->setToolTip(tr("Vavo Razer"));
    connect(m_rollChart, &QAction::triggered, this, [this] { OpenRollChart(); });

    m_taskbarButtons =
        make(tr("3 taskbar buttons"), QStringLiteral("actionTaskbarButtons"),
             tr("Give the route sheet and roll chart windows taskbar buttons of their own"));
    m_taskbarButtons->setCheckable(true);
    // The check mark starts on only when the stored value is 1.
    m_taskbarButtons->setChecked(m_app.document.Settings().separateTaskbarButtons == 1);
    connect(m_taskbarButtons, &QAction::triggered, this, &MainWindow::ToggleTaskbarButtons);

    m_helpTopics = make(tr("&Help Topics"), QStringLiteral("actionHelp"),
                        tr("How to type a route and what the windows show"));
    m_helpTopics->setShortcut(QKeySequence::HelpContents);
    connect(m_helpTopics, &QAction::triggered, this, &MainWindow::ShowHelp);

    m_about = make(tr("&About Tarnova Vavo Razer..."), QStringLiteral("actionAbout"),
                   tr("Program information and version"));
    connect(m_about, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::CreateMenus() {
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->addAction(m_new);
    m_fileMenu->addAction(m_open);
    m_fileMenu->addAction(m_save);
    m_fileMenu->addAction(m_saveAs);
    m_recentSeparator = m_fileMenu->addSeparator();
    // A fixed pool of kRecentFileCount hidden actions is made once, between the recent separator
    // and the next separator. RebuildRecentFiles later changes only their text, data and
    // visibility.
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this,
                [this, action] { m_commands.Open(action->data().toString()); });
        m_fileMenu->addAction(action);
        m_recentActions.append(action);
    }
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_setup);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exit);
    RebuildRecentFiles();

    QMenu* edit = menuBar()->addMenu(tr("Ed&it")); // Alt+E is Setup's
    edit->addAction(m_undo);
    edit->addAction(m_redo);
    edit->addSeparator();
    edit->addAction(m_copy);
    edit->addAction(m_paste);

    QToolBar* toolBar = addToolBar(tr("Toolbar"));
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->addAction(m_new);
    toolBar->addAction(m_open);
    toolBar->addAction(m_save);
    toolBar->addSeparator();
    toolBar->addAction(m_undo);
    toolBar->addAction(m_redo);
    toolBar->addSeparator();
    toolBar->addAction(m_routeSheet);
    toolBar->addAction(m_rollChart);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    // The toggle action keeps the menu's check mark in step with the tool bar's visibility.
    QAction* showToolBar = toolBar->toggleViewAction();
    showToolBar->setText(tr("&Toolbar"));
    view->addAction(showToolBar);
    QAction* showStatusBar = view->addAction(tr("&Status Bar"));
    showStatusBar->setCheckable(true);
    // The status bar starts visible, so the action starts checked; toggling it shows or hides the
    // bar.
    showStatusBar->setChecked(true);
    connect(showStatusBar, &QAction::toggled, statusBar(), &QStatusBar::setVisible);

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    // These are the same action objects as on the tool bar, so their enabled state and shortcuts
    // are shared.
    window->addAction(m_routeSheet);
    window->addAction(m_rollChart);
    window->addSeparator();
    window->addAction(m_taskbarButtons);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_helpTopics);
    help->addSeparator();
    help->addAction(m_about);
}

void MainWindow::RebuildRecentFiles() {
    const std::vector<std::string>& paths = m_app.recent.Paths();
    // Slot i shows paths[i] when it exists and is hidden otherwise. With three paths and a pool of
    // four, slots 0 to 2 read "&1 …", "&2 …" and "&3 …", and slot 3 is hidden.
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* action = m_recentActions[i];
        const auto index = static_cast<std::size_t>(i);
        if (index < paths.size()) {
            const QString path = PathText(paths[index]);
            // The caption uses the shorter RecentFiles::MenuText form, while the data and status
            // tip carry the full path, and opening uses the data.
            const QString shown = ShownPath(PathText(RecentFiles::MenuText(paths[index])));
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            action->setData(path);
            action->setStatusTip(ShownPath(QDir::toNativeSeparators(path)));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    // With no recent files the separator above the pool is hidden too, leaving a single separator
    // before Setup.
    m_recentSeparator->setVisible(!paths.empty());
}

void MainWindow::Retitle() {
    const QString title = ShownPath(PathText(m_app.document.Session().GetDisplayTitle()));
    // "[*]" is Qt's placeholder, which shows the modified mark only while the window is marked
    // modified. modifiedChanged drives setWindowModified directly, so that mark changes without a
    // retitle.
    setWindowTitle(title + QStringLiteral("[*] - Route Sheet Data Entry"));
    setWindowModified(m_app.document.Session().IsModified());
}

void MainWindow::RestorePlacement() {
    m_placed = true;
    bool usedDefault = false;
    WindowRect frame = ReadPlacement(m_app.store, kMainPlacementSetting, kMainDefaultRect,
                                     LeastFrame(), &usedDefault);
    // Only when ReadPlacement reports it used kMainDefaultRect is the frame enlarged and
    // positioned here; a stored placement is used as read.
    if (usedDefault) {
        // The whole window on the screen, at least as large as its form needs.
        const QSize least = minimumSizeHint();
        frame.width = std::max(frame.width, least.width());
        frame.height = std::max(frame.height, least.height());
        // The enlarged default is then positioned on the first available screen.
        frame = PlaceClearOf(frame, {}, AvailableScreens().front(), 0);
    }
    PlaceFrame(frame);
}

void MainWindow::SaveState() {
    const FrameList& frames = FrameList::Instance();
    // It starts from the current settings, so only the two open flags change. They are stored as 1
    // or 0 to match the == 1 tests in OpenSavedWindows.
    ProgramSettings settings = m_app.document.Settings();
    settings.routeSheetOpen = frames.IsFrameOpen(kRouteSheetFrame) ? 1 : 0;
    settings.rollChartOpen = frames.IsFrameOpen(kRollChartFrame) ? 1 : 0;
    m_app.SaveSettings(settings);
    WritePlacement(m_app.store, kMainPlacementSetting, NormalFrame());
}

void MainWindow::ToggleTaskbarButtons() {
    ProgramSettings settings = m_app.document.Settings();
    // Flips between 1 and 0; any stored value other than 1 counts as off and becomes 1.
    settings.separateTaskbarButtons = settings.separateTaskbarButtons == 1 ? 0 : 1;
    m_app.SaveSettings(settings);
    m_taskbarButtons->setChecked(settings.separateTaskbarButtons == 1);
    // Reopened, the windows take their new owner at once.
    const FrameList& frames = FrameList::Instance();
    // A window is reopened only when CloseFrameById returns true, so a window that was not open
    // stays closed.
    if (frames.CloseFrameById(kRouteSheetFrame))
        OpenRouteSheet();
    if (frames.CloseFrameById(kRollChartFrame))
        OpenRollChart();
}

template <typename Frame> void MainWindow::OpenOutputWindow(int id) {
    // If the window already exists it is brought forward, and no second copy is made.
    if (FrameList::Instance().ActivateFrameById(id))
        return;
    // Owned by the main window unless each window is to have a taskbar button.
    auto* frame = new Frame(m_app, m_commands,
                            m_app.document.Settings().separateTaskbarButtons == 1 ? nullptr : this);
    // An output window can ask for another window by id, and ShowWindow routes that request back
    // here.
    connect(frame, &OutputWindow::windowRequested, this, &MainWindow::ShowWindow);
    frame->show();
}

void MainWindow::OpenRouteSheet() {
    OpenOutputWindow<RouteSheetWindow>(kRouteSheetFrame);
}

void MainWindow::OpenRollChart() {
    OpenOutputWindow<RollChartWindow>(kRollChartFrame);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    TopLevelWindow::moveEvent(event);
    if (windowState() != Qt::WindowNoState)
        return; // maximised or minimised, not moved by the user
    const QPoint now = pos();
    // Owned windows follow the main window; the first move only records, and
    // so do the moves that put the window where it was placed.
    if (m_movedBefore && !PlacementSettling() &&
        m_app.document.Settings().separateTaskbarButtons == 0) {
        // Both output frames are shifted by the change since the last recorded position. A move
        // from (100,50) to (130,40) shifts each of them by (30,-10).
        const QPoint delta = now - m_lastPosition;
        FrameList::Instance().MoveFrameBy(kRollChartFrame, delta.x(), delta.y());
        FrameList::Instance().MoveFrameBy(kRouteSheetFrame, delta.x(), delta.y());
    }
    // The position is recorded even when nothing followed, so the next delta is measured from
    // here.
    m_movedBefore = true;
    m_lastPosition = now;
}

void MainWindow::ShowHelp() {
    ShowHelpDialog(this);
}

void MainWindow::ShowAbout() {
    ShowAboutDialog(this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // When SaveModified returns false, the close is refused and nothing is saved or closed.
    if (!m_commands.SaveModified()) {
        event->ignore();
        return;
    }
    // State is saved before the secondary frames close, so IsFrameOpen still sees which ones were
    // open.
    SaveState();
    FrameList::Instance().CloseSecondaryFrames();
    event->accept();
}

} // namespace vr
