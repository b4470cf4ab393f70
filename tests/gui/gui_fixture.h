#pragma once

#include "gui/program/application.h"
#include "gui/shell/qt_settings_store.h"

#include <QModelIndex>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace vr {
class MainWindow;
class EntryGridView;
} // namespace vr

namespace vr::test {

// A sample route sheet of the repository.
QString Sample(const char* name);
// An action of a window, by its object name.
QAction* Action(QWidget* window, const char* name);
// Runs work on the next modal dialog of the program once it shows.
void WhenDialogOpens(std::function<void(QWidget*)> work);

// A program started as a user would start it, with settings in a file of
// the test's own and every dialog answered through the prompts seam.
class GuiFixture {
public:
    explicit GuiFixture(bool outputWindows = false);
    ~GuiFixture();

    // Starts the program, on a route sheet when a path is given.
    bool Start(const QString& path = {});
    // Ends the program as closing its window would; false when it stayed.
    bool Close();

    Application& App() { return *m_app; }
    MainWindow* Main() const;
    EntryGridView* Grid() const;
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString StorePath() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QtSettingsStore& Store() { return *m_store; }

    // Makes a cell current (through the grid's own rules) and types text
    // into it as keys, then the key that leaves it.
    void TypeInCell(int row, int gridColumn, const QString& text, int leaveKey);
    // Types keys into whatever has the focus.
    static void TypeKeys(const QString& text);
    static void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Chooses a label in the append row's Action cell and leaves it by key.
    void ChooseAction(const QString& label, int leaveKey);
    // The text of a labelled field of the form.
    QString Field(const char* objectName) const;
    // Runs posted notifications.
    static void Settle();

    static QString ReadAll(const QString& path);
    static void WriteAll(const QString& path, const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QtSettingsStore> m_store;
    std::unique_ptr<Application> m_app;
};

#ifdef VR_GUI_PATH
// Runs `vavorazer --print-pdf KIND ROUTE PDF [more]` with settings of its
// own (in the test's folder): its exit status and what it wrote to stderr.
struct BatchRun {
    int status = -1;
    QString errors;
};
inline BatchRun PrintPdf(const GuiFixture& gui, const char* kind, const QString& route,
                         const QString& pdf, const QStringList& more = {}) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), gui.Path(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), gui.Path(QStringLiteral("home")));
#ifdef Q_OS_WIN
    // The program for Windows has Windows' own platform only, which prints
    // without a window.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
#endif
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(VR_GUI_PATH),
              QStringList{QStringLiteral("--print-pdf"), QString::fromLatin1(kind), route, pdf} +
                  more);
    if (!run.waitForFinished(60000))
        return {};
    return {run.exitCode(), QString::fromLocal8Bit(run.readAllStandardError())};
}
#endif

} // namespace vr::test
