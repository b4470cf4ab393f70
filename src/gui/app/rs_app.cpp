/*
 * Loads recent files and settings from the store, builds the document commands and then, in Start,
 * the main window over them, and opens the given file or a new route before the window is shown;
 * files handed over by later starts reach the same window through OpenFromShell.
 */
#include "gui/app/rs_app.h"

#include "gui/app/document_commands.h"
#include "gui/app/single_instance.h"
#include "gui/entry/rs_form.h"
#include "gui/main_frame/main_frame.h"
#include "gui/shell/rs_messages.h"

namespace vr {

CRsApp::CRsApp(SettingsStore& store, QObject* parent) : QObject(parent), m_app(store) {
    m_app.recent.Load(m_app.store);
    m_app.settings.Load(m_app.store);
    // The parent callback yields null until Start has made the window, and the commit callback
    // reports success while there is no form yet, so commands run before the window exists.
    m_commands = std::make_unique<DocumentCommands>(
        m_app, [this]() -> QWidget* { return m_mainFrame.get(); },
        [this] { return !m_mainFrame || m_mainFrame->Form()->CommitPendingEdits(); });
}

CRsApp::~CRsApp() {
    // The windows go before the document they show.
    m_mainFrame.reset();
}

bool CRsApp::Start(const QString& path) {
    m_mainFrame = std::make_unique<CMainFrame>(m_app, *m_commands);
    if (!path.isEmpty()) {
        // A file that cannot be opened ends Start with false, and the window is never shown.
        if (!m_commands->Open(path))
            return false;
    } else {
        m_commands->New();
    }
    m_mainFrame->show();
    return true;
}

bool CRsApp::ListenForOtherStarts(const QString& name) {
    m_instance = new SingleInstance(name, this);
    connect(m_instance, &SingleInstance::openRequested, this, &CRsApp::OpenFromShell);
    return m_instance->Listen();
}

void CRsApp::OpenFromShell(const QString& path) {
    // A hand-over that arrives before Start has made the window is dropped.
    if (!m_mainFrame)
        return;
    m_mainFrame->showNormal();
    m_mainFrame->raise();
    m_mainFrame->activateWindow();
    m_commands->Open(path);
}

} // namespace vr
