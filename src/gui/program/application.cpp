#include "gui/program/application.h"

#include "gui/app/document_commands.h"
#include "gui/app/single_instance.h"
#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/shell/deferred_icons_style.h"
#include "gui/windows/top_level_window.h"

#include <QApplication>
#include <QTimer>

namespace vr {

namespace {

// A hand-over waits while the user is in a dialog or a menu of the program.
constexpr int kRetryMs = 200;

bool UserIsBusy() {
    return QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

} // namespace

Application::Application(SettingsStore& store, QObject* parent) : QObject(parent), m_app(store) {
    DeferredIconsStyle::Use();
    m_app.recent.Load(m_app.store);
    ProgramSettings settings;
    settings.Load(m_app.store);
    m_app.document.UseSettings(settings);
    // Whatever changes the settings Setup holds (Setup, its undo) is stored at once.
    connect(&m_app.adapter, &DocumentAdapter::setupChanged, this,
            [this] { m_app.document.Settings().Save(m_app.store); });
    m_commands = std::make_unique<DocumentCommands>(
        m_app, [this]() -> QWidget* { return m_mainFrame.get(); },
        [this] { return !m_mainFrame || m_mainFrame->Form()->CommitPendingEdits(); },
        [this] { return m_mainFrame && m_mainFrame->Form()->Grid()->DropPendingEdits(); });
}

Application::~Application() {
    // The windows go before the document they show.
    m_mainFrame.reset();
}

bool Application::Start(const QString& path) {
    // The route is read and calculated while the windows are made.
    if (!path.isEmpty())
        m_commands->Prepare(path);
    m_mainFrame = std::make_unique<MainWindow>(m_app, *m_commands);
    if (!path.isEmpty()) {
        if (!m_commands->Open(path))
            return false;
    } else {
        m_commands->New();
    }
    m_mainFrame->show();
    // The output windows open on the route already read, each built once.
    m_mainFrame->OpenSavedWindows();
    // The rider types first: the grid of the main window has the focus.
    BringForward(m_mainFrame.get());
    m_mainFrame->Form()->Grid()->setFocus();
    return true;
}

bool Application::ListenForOtherStarts(const QString& name) {
    m_instance = new SingleInstance(name, this);
    connect(m_instance, &SingleInstance::openRequested, this, &Application::OpenFromShell);
    return m_instance->Listen();
}

void Application::OpenFromShell(const QString& path) {
    m_pendingOpens.append(path);
    QTimer::singleShot(0, this, &Application::OpenPending);
}

void Application::OpenPending() {
    if (m_pendingOpens.isEmpty() || !m_mainFrame || m_opening)
        return;
    if (UserIsBusy() || m_commands->Busy()) {
        // Opened now, the file would replace the route under an open dialog,
        // which would then write into the wrong route.
        QTimer::singleShot(kRetryMs, this, &Application::OpenPending);
        return;
    }
    m_opening = true;
    const QString path = m_pendingOpens.takeFirst();
    BringForward(m_mainFrame.get());
    m_commands->Open(path);
    m_opening = false;
    if (!m_pendingOpens.isEmpty())
        QTimer::singleShot(0, this, &Application::OpenPending);
}

} // namespace vr
