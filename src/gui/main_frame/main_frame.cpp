/*
 * The main data-entry window. The constructor builds the form, then the actions, then the menus
 * and toolbar. It then connects to DocumentCommands, restores its placement, registers in two
 * directory groups, and asks for the output windows that were open last time. event() handles
 * RsMessageEvent messages posted through app.directory: it retitles and forwards refreshes to the
 * output frames, opens the route sheet or roll chart window through OpenOutputWindow, and answers
 * placement queries. Owned output windows follow this window's moves. On close it asks to save,
 * records which output windows are open and where it stands, and then closes the secondary frames.
 */
#include "gui/main_frame/main_frame.h"

#include "gui/app/app_context.h"
#include "gui/app/document_commands.h"
#include "gui/entry/rs_form.h"
#include "gui/main_frame/about_dialog.h"
#include "gui/main_frame/help_dialog.h"
#include "gui/roll_chart/rc_frame.h"
#include "gui/route_sheet/rs_frame.h"
#include "gui/shell/icons.h"
#include "gui/shell/placement_io.h"
#include "gui/shell/rs_messages.h"
#include "layout/placement.h"
#include "settings/recent_files.h"
#include "settings/settings_table.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QMoveEvent>
#include <QStatusBar>
#include <QToolBar>

namespace vr {

CMainFrame::CMainFrame(AppContext& app, DocumentCommands& commands, QWidget* parent)
    : CTlFrame(kDataEntryFrame, parent), m_app(app), m_commands(commands) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(MakeIcon(IconKind::App));
    // No maximise box: the form has its own shape.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    m_form = new CRsForm(app, this);
    setCentralWidget(m_form);
    // After every recalculation, the window's modified flag follows the session, which drives the
    // [*] marker in the title.
    connect(m_form, &CRsForm::recalculated, this,
            [this] { setWindowModified(m_app.session.IsModified()); });
    connect(m_form, &CRsForm::statusHint, this,
            [this](const QString& text) { statusBar()->showMessage(text, 6000); });

    // The actions must exist before CreateMenus, which places them in the menus and the toolbar.
    CreateActions();
    CreateMenus();
    statusBar()->showMessage(tr("Ready"));

    connect(&m_commands, &DocumentCommands::recentFilesChanged, this,
            &CMainFrame::RebuildRecentFiles);
    connect(&m_commands, &DocumentCommands::titleChanged, this, &CMainFrame::Retitle);
    connect(&m_commands, &DocumentCommands::documentReplaced, m_form, &CRsForm::DocumentReplaced);

    // RestorePlacement sets m_placed, so from here on WM_RS_PLACED is answered with 1.
    RestorePlacement();
    m_app.directory.Register(kGroupMainFrameNew, this);
    m_app.directory.Register(kGroupMainFrame, this);
    // A value of 1 means SaveState found that window open when the program last closed.
    if (m_app.settings.RsView == 1)
        m_app.directory.Post(kGroupMainFrameNew, WM_RS_OPENRS);
    if (m_app.settings.RcView == 1)
        m_app.directory.Post(kGroupMainFrameNew, WM_RS_OPENRC);
    Retitle();
}

CMainFrame::~CMainFrame() {
    // Unregistering keeps directory posts from reaching a frame that has been destroyed.
    m_app.directory.Unregister(this);
}

void CMainFrame::CreateActions() {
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
    m_saveAs->setShortcut(QKeySequence::SaveAs);
    connect(m_saveAs, &QAction::triggered, &m_commands, &DocumentCommands::SaveAs);

    m_setup = make(tr("Setup"), QStringLiteral("actionSetup"),
                   tr("Titles, key time and roll chart settings"));
    m_setup->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E));
    // Setup is posted to the kGroupForm group rather than called here, so whatever is registered
    // in that group handles it.
    connect(m_setup, &QAction::triggered, this,
            [this] { m_app.directory.Post(kGroupForm, WM_RS_SETUP); });

    m_exit = make(tr("E&xit"), QStringLiteral("actionExit"), tr("Quit the program"));
    m_exit->setShortcut(QKeySequence::Quit);
    // Exit goes through close(), so closeEvent's save prompt and state saving apply to it as well.
    connect(m_exit, &QAction::triggered, this, &CMainFrame::close);

    m_routeSheet =
        make(tr("&Route Sheet"), QStringLiteral("actionRouteSheet"), tr("Route Sheet View"));
    m_routeSheet->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    m_routeSheet->setIcon(MakeIcon(IconKind::RouteSheet));
    m_routeSheet->setToolTip(tr("Route Sheet"));
    connect(m_routeSheet, &QAction::triggered, this,
            [this] { m_app.directory.Post(kGroupMainFrameNew, WM_RS_OPENRS); });

    m_rollChart = make(tr("Vavo &Razer"), QStringLiteral("actionRollChart"), tr("Roll chart view"));
    m_rollChart->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    m_rollChart->setIcon(MakeIcon(IconKind::RollChart));
    m_rollChart->setToolTip(tr("Vavo Razer"));
    connect(m_rollChart, &QAction::triggered, this,
            [this] { m_app.directory.Post(kGroupMainFrameNew, WM_RS_OPENRC); });

    m_taskbarButtons =
        make(tr("3 taskbar buttons"), QStringLiteral("actionTaskbarButtons"),
             tr("Give the route sheet and roll chart windows taskbar buttons of their own"));
    m_taskbarButtons->setCheckable(true);
    m_taskbarButtons->setChecked(m_app.settings.Tb3buttons == 1);
    connect(m_taskbarButtons, &QAction::triggered, this, &CMainFrame::ToggleTaskbarButtons);

    m_helpTopics = make(tr("&Help Topics"), QStringLiteral("actionHelp"),
                        tr("How to type a route and what the windows show"));
    m_helpTopics->setShortcut(QKeySequence::HelpContents);
    connect(m_helpTopics, &QAction::triggered, this, &CMainFrame::ShowHelp);

    m_about = make(tr("&About Tarnova Vavo Razer..."), QStringLiteral("actionAbout"),
                   tr("Program information and version"));
    connect(m_about, &QAction::triggered, this, &CMainFrame::ShowAbout);
}

void CMainFrame::CreateMenus() {
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->addAction(m_new);
    m_fileMenu->addAction(m_open);
    m_fileMenu->addAction(m_save);
    m_fileMenu->addAction(m_saveAs);
    m_recentSeparator = m_fileMenu->addSeparator();
    // A fixed pool of kRecentFileCount hidden actions is made once; RebuildRecentFiles fills them
    // and shows them. The lambda reads action->data() when it is triggered, so it opens whatever
    // path the last rebuild stored.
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

    QToolBar* toolBar = addToolBar(tr("Toolbar"));
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->addAction(m_new);
    toolBar->addAction(m_open);
    toolBar->addAction(m_save);
    toolBar->addSeparator();
    toolBar->addAction(m_routeSheet);
    toolBar->addAction(m_rollChart);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    // toggleViewAction keeps the menu check mark in step with the toolbar's visibility, including
    // when the toolbar is hidden in other ways.
    QAction* showToolBar = toolBar->toggleViewAction();
    showToolBar->setText(tr("&Toolbar"));
    view->addAction(showToolBar);
    QAction* showStatusBar = view->addAction(tr("&Status Bar"));
    showStatusBar->setCheckable(true);
    // The status bar starts out shown, so its menu entry starts checked.
    showStatusBar->setChecked(true);
    connect(showStatusBar, &QAction::toggled, statusBar(), &QStatusBar::setVisible);

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    window->addAction(m_routeSheet);
    window->addAction(m_rollChart);
    window->addSeparator();
    window->addAction(m_taskbarButtons);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_helpTopics);
    help->addSeparator();
    help->addAction(m_about);
}

void CMainFrame::RebuildRecentFiles() {
    const std::vector<std::string>& paths = m_app.recent.Paths();
    // Slots are filled in list order, and paths beyond the number of slots are not shown. With two
    // paths, the first two actions read "&1 name" and "&2 name" and the rest are hidden. The
    // separator hides only when the list is empty.
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* action = m_recentActions[i];
        const auto index = static_cast<std::size_t>(i);
        if (index < paths.size()) {
            const QString path = QString::fromStdString(paths[index]);
            const QString shown = QString::fromStdString(RecentFiles::MenuText(paths[index]));
            // The leading &digit is the menu mnemonic. The full path goes into data() for opening
            // and into the status tip in native separators, while the menu shows
            // RecentFiles::MenuText.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            action->setData(path);
            action->setStatusTip(QDir::toNativeSeparators(path));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    m_recentSeparator->setVisible(!paths.empty());
}

void CMainFrame::Retitle() {
    const QString title = QString::fromStdString(m_app.session.GetDisplayTitle());
    // Qt replaces "[*]" with a modified marker only while windowModified is true.
    setWindowTitle(title + QStringLiteral("[*] - Route Sheet Data Entry"));
    setWindowModified(m_app.session.IsModified());
}

void CMainFrame::RestorePlacement() {
    m_placed = true;
    ApplyPlacement(*this, ReadPlacement(m_app.store, kMainPlacementSetting, kMainDefaultRect));
}

void CMainFrame::SaveState() {
    const FrameList& frames = FrameList::Instance();
    // The open state of each output window is written to the settings for the next start to read.
    m_app.settings.RsView = frames.IsFrameOpen(kRouteSheetFrame) ? 1 : 0;
    m_app.settings.RcView = frames.IsFrameOpen(kRollChartFrame) ? 1 : 0;
    m_app.settings.Save(m_app.store);
    WritePlacement(m_app.store, kMainPlacementSetting, *this);
}

void CMainFrame::ToggleTaskbarButtons() {
    // The setting flips between 1 and 0 and is saved at once.
    m_app.settings.Tb3buttons = m_app.settings.Tb3buttons == 1 ? 0 : 1;
    m_app.settings.Save(m_app.store);
    m_taskbarButtons->setChecked(m_app.settings.Tb3buttons == 1);
    // Reopened, the windows take their new owner at once.
    const FrameList& frames = FrameList::Instance();
    // Only the windows that were closed here are reopened, so a window that was not open stays
    // closed. A reopened window gets its owner from the new setting in OpenOutputWindow.
    if (frames.CloseFrameById(kRouteSheetFrame))
        OpenRouteSheet();
    if (frames.CloseFrameById(kRollChartFrame))
        OpenRollChart();
}

template <typename Frame> void CMainFrame::OpenOutputWindow(int id, int frameGroup, int viewGroup) {
    // When a frame with this id is already open, it is activated and no second one is made.
    if (FrameList::Instance().ActivateFrameById(id))
        return;
    // Owned by the main window unless each window is to have a taskbar button.
    auto* frame = new Frame(m_app, m_commands, m_app.settings.Tb3buttons == 1 ? nullptr : this);
    frame->show();
    // The new frame is told to refresh and its view to recalculate, so it first shows the current
    // document.
    m_app.directory.Post(frameGroup, WM_RS_REFRESH);
    m_app.directory.Post(viewGroup, WM_RS_RECALC);
}

void CMainFrame::OpenRouteSheet() {
    OpenOutputWindow<CRsFrame>(kRouteSheetFrame, kGroupRouteSheetFrame, kGroupRouteSheetView);
}

void CMainFrame::OpenRollChart() {
    OpenOutputWindow<CRcFrame>(kRollChartFrame, kGroupRollChartFrame, kGroupRollChartView);
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    CTlFrame::moveEvent(event);
    const QPoint now = pos();
    // Owned windows follow the main window; the first move only records.
    if (m_movedBefore && m_app.settings.Tb3buttons == 0) {
        const QPoint delta = now - m_lastPosition;
        FrameList::Instance().MoveFrameBy(kRollChartFrame, delta.x(), delta.y());
        FrameList::Instance().MoveFrameBy(kRouteSheetFrame, delta.x(), delta.y());
    }
    m_movedBefore = true;
    m_lastPosition = now;
}

void CMainFrame::ShowHelp() {
    ShowHelpDialog(this);
}

void CMainFrame::ShowAbout() {
    ShowAboutDialog(this);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // When SaveModified returns false, the close is refused and nothing is saved.
    if (!m_commands.SaveModified()) {
        event->ignore();
        return;
    }
    // SaveState runs before CloseSecondaryFrames because it asks FrameList which output frames are
    // open. Closing them first would record them all as closed.
    SaveState();
    FrameList::Instance().CloseSecondaryFrames();
    event->accept();
}

bool CMainFrame::event(QEvent* event) {
    // Events that are not RsMessageEvent go to the base class.
    if (event->type() != RsMessageEvent::kType)
        return CTlFrame::event(event);
    auto* message = static_cast<RsMessageEvent*>(event);
    switch (message->Message()) {
    // A refresh and a new document both retitle this window and forward a refresh to both output
    // frame groups.
    case WM_RS_REFRESH:
    case WM_RS_NEWDOC:
        Retitle();
        m_app.directory.Post(kGroupRouteSheetFrame, WM_RS_REFRESH);
        m_app.directory.Post(kGroupRollChartFrame, WM_RS_REFRESH);
        break;
    case WM_RS_FOCUSMAIN:
        BringForward(this);
        break;
    case WM_RS_OPENRS:
        OpenRouteSheet();
        break;
    case WM_RS_OPENRC:
        OpenRollChart();
        break;
    // The reply tells the sender whether RestorePlacement has run.
    case WM_RS_PLACED:
        message->SetResult(m_placed ? 1 : 0);
        break;
    default:
        break;
    }
    // Every RsMessageEvent counts as handled, including unknown messages, so none reach
    // CTlFrame::event.
    return true;
}

} // namespace vr
