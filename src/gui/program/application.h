#pragma once

#include "gui/app/app_context.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace vr {

class MainWindow;
class DocumentCommands;
class SingleInstance;

// The program: the per-user store, the document and its commands, the main
// window and the hand-over of files from later starts.
class Application : public QObject {
    Q_OBJECT

public:
    // store: where the settings live (the user's own, or a test's).
    explicit Application(SettingsStore& store, QObject* parent = nullptr);
    ~Application() override;

    // Starts with an optional route sheet path; false when the named file
    // cannot be opened (the user was told why) and the program should end.
    bool Start(const QString& path);
    // Listens for later starts under the name (see SingleInstance).
    bool ListenForOtherStarts(const QString& name);
    // A path from the desktop or a later start: opened as File Open does,
    // from the event loop and only while no dialog of the program is open.
    void OpenFromShell(const QString& path);

    AppContext& Context() { return m_app; }
    MainWindow* MainFrame() const { return m_mainFrame.get(); }
    DocumentCommands* Commands() const { return m_commands.get(); }

private:
    void OpenPending();

    AppContext m_app;
    std::unique_ptr<DocumentCommands> m_commands;
    std::unique_ptr<MainWindow> m_mainFrame;
    SingleInstance* m_instance = nullptr;
    QStringList m_pendingOpens;
    bool m_opening = false;
};

} // namespace vr
