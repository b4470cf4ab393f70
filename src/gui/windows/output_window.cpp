#include "gui/windows/output_window.h"

#include "gui/app/app_context.h"
#include "gui/app/document_commands.h"
#include "gui/shell/help_dialog.h"
#include "gui/shell/icons.h"
#include "gui/shell/keys.h"
#include "gui/shell/path_name.h"
#include "gui/shell/placement_io.h"
#include "gui/tables/table_scroll_view.h"
#include "output/route_output.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>

namespace vr {

OutputWindow::OutputWindow(AppContext& app, DocumentCommands& commands, const Setup& setup,
                           QWidget* owner)
    : TopLevelWindow(setup.id, owner), m_app(app), m_commands(commands), m_setup(setup) {
    setWindowIcon(
        MakeIcon(setup.id == kRouteSheetFrame ? IconKind::RouteSheet : IconKind::RollChart));
    setAttribute(Qt::WA_DeleteOnClose);
    if (!setup.maximizeBox)
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    CreateMenus();
    connect(&app.adapter, &DocumentAdapter::fileNameChanged, this, [this] { Retitle(); });
    // Only a caption that names the route carries the modified mark.
    connect(&app.adapter, &DocumentAdapter::modifiedChanged, this, [this](bool modified) {
        if (windowTitle().contains(QStringLiteral("[*]")))
            setWindowModified(modified);
    });
}

OutputWindow::~OutputWindow() = default;

void OutputWindow::SetView(TableScrollView* view) {
    m_view = view;
    setCentralWidget(view);
}

void OutputWindow::Place() {
    bool usedDefault = false;
    WindowRect frame = ReadPlacement(m_app.store, m_setup.placementName, m_setup.designDefault,
                                     LeastFrame(), &usedDefault);
    if (usedDefault) {
        // Scaled to a smaller screen, the default must still show the whole
        // window and its table's full width, and leave the open windows clear.
        const FrameMargins margins = KnownMargins();
        const int scrollBar = std::max(m_view->verticalScrollBar()->sizeHint().width(),
                                       style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        const int content = m_view->DefaultTableWidth() + scrollBar + 2 * m_view->frameWidth() +
                            2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        frame.width = std::max(frame.width, content + margins.left + margins.right);
        std::vector<WindowRect> others;
        for (const int id : FrameList::Instance().Ids())
            if (const TopLevelWindow* other = FrameList::Instance().Find(id);
                other && other != this)
                others.push_back(other->NormalFrame());
        frame = PlaceClearOf(frame, others, AvailableScreens().front(), 150);
    }
    PlaceFrame(frame);
}

void OutputWindow::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* print = file->addAction(tr("&Print..."));
    print->setObjectName(QStringLiteral("actionPrint"));
    print->setShortcut(QKeySequence::Print);
    print->setStatusTip(tr("Print the active document"));
    connect(print, &QAction::triggered, this, [this] {
        const DocumentSession& session = m_app.document.Session();
        const std::string route = session.HasFile() ? session.PathName() : std::string();
        const OutputKind kind =
            m_setup.id == kRouteSheetFrame ? OutputKind::RouteSheet : OutputKind::RollChart;
        QString pdf = PathText(ProposedPdfName(route, kind));
        if (!session.HasFile())
            pdf = QDir::current().filePath(pdf);
        PrintWithDialog(
            this, [this](QSizeF mm) { return MakePrint(mm); }, route, pdf);
    });
    QAction* preview = file->addAction(tr("Print Pre&view"));
    preview->setObjectName(QStringLiteral("actionPreview"));
    preview->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_P));
    preview->setStatusTip(tr("Display full pages"));
    connect(preview, &QAction::triggered, this,
            [this] { PreviewWithDialog(this, [this](QSizeF mm) { return MakePrint(mm); }); });
    QAction* setup = file->addAction(tr("P&rint Setup..."));
    setup->setStatusTip(tr("Change the printer and printing options"));
    connect(setup, &QAction::triggered, this, [this] { PrintSetupDialog(this); });
    file->addSeparator();
    QAction* exportText = file->addAction(m_setup.exportText);
    exportText->setObjectName(QStringLiteral("actionExport"));
    connect(exportText, &QAction::triggered, this, [this] { Export(); });

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    QAction* dataEntry = window->addAction(tr("&Data Entry"));
    dataEntry->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    dataEntry->setStatusTip(tr("Go to data entry grid view"));
    connect(dataEntry, &QAction::triggered, this,
            [this] { emit windowRequested(kDataEntryFrame); });
    QAction* other = window->addAction(m_setup.otherWindowText);
    other->setShortcut(m_setup.otherWindowKey);
    connect(other, &QAction::triggered, this,
            [this] { emit windowRequested(m_setup.otherWindowId); });

    // The document's commands work from here too.
    const auto key = [this](const QKeySequence& keys, const QString& name, auto slot) {
        auto* action = new QAction(name, this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    key(QKeySequence::New, tr("New"), [this] { m_commands.New(); });
    key(QKeySequence::Open, tr("Open"), [this] { m_commands.OpenWithDialog(); });
    key(QKeySequence::Save, tr("Save"), [this] { m_commands.Save(); });
    auto* saveAs = new QAction(tr("Save As"), this);
    saveAs->setShortcuts(SaveAsKeys());
    connect(saveAs, &QAction::triggered, this, [this] { m_commands.SaveAs(); });
    addAction(saveAs);
    key(QKeySequence::Undo, tr("Undo"), [this] { m_commands.Undo(); });
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), tr("Redo"), [this] { m_commands.Redo(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Y), tr("Redo"), [this] { m_commands.Redo(); });
    key(QKeySequence::HelpContents, tr("Help Topics"), [this] { ShowHelpDialog(this); });
    statusBar();
}

void OutputWindow::SaveState() {
    WritePlacement(m_app.store, m_setup.placementName, NormalFrame());
}

} // namespace vr
