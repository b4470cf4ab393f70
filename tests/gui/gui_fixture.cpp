/*
 * Test helpers that start the real program against settings kept in a temporary folder and drive
 * it with synthetic key events, as a user would. A GuiFixture owns the settings store and the
 * Application, and the store must exist before Start creates the program. Keys go through
 * KeyTarget, which picks the widget that would receive them, and Settle runs queued and
 * deferred-delete events so the checks see a finished state. Prompts is put into testing mode, so
 * dialogs are answered from queued answers and their texts are collected in Prompts::Shown().
 */
#include "gui_fixture.h"

#include "editing/entry_grid.h"
#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_model.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/shell/prompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace vr::test {

QString Sample(const char* name) {
    // VR_SAMPLES_DIR is a string literal macro, so it joins "/" at compile time; the name is read
    // as Latin-1.
    return QStringLiteral(VR_SAMPLES_DIR "/") + QString::fromLatin1(name);
}

QAction* Action(QWidget* window, const char* name) {
    // Returns null when no action has that object name, so a wrong name fails at the call that
    // dereferences it.
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

void WhenDialogOpens(std::function<void(QWidget*)> work) {
    // Polls every 10 ms and re-arms itself each time no modal widget is up yet, with no retry
    // limit. Calling this before the step that opens the dialog lets the callback run inside that
    // dialog's own event loop.
    QTimer::singleShot(10, [work] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            WhenDialogOpens(work);
            return;
        }
        work(dialog);
    });
}

GuiFixture::GuiFixture(bool outputWindows)
    : m_store(std::make_unique<QtSettingsStore>(StorePath())) {
    // Most tests work the data-entry window alone; the others ask for all three.
    m_store->Write("RsView", SettingValue{outputWindows ? 1 : 0});
    m_store->Write("RcView", SettingValue{outputWindows ? 1 : 0});
    // From here on, dialogs take queued answers and record their texts; clearing the record keeps
    // texts from an earlier fixture out of this test.
    Prompts::SetTesting(true);
    Prompts::Shown().clear();
}

GuiFixture::~GuiFixture() {
    // The program is destroyed before the prompt record is cleared, so texts shown while it shuts
    // down are dropped too.
    m_app.reset();
    Prompts::Shown().clear();
}

bool GuiFixture::Start(const QString& path) {
    m_app = std::make_unique<Application>(*m_store);
    // A failed start, such as a route file that cannot be opened, leaves m_app set but yields
    // false.
    if (!m_app->Start(path))
        return false;
    QApplication::setActiveWindow(Main());
    Main()->activateWindow();
    // Keys sent before the window is active could go nowhere, so a window that never activates
    // counts as a failed start.
    if (!QTest::qWaitForWindowActive(Main()))
        return false;
    Settle();
    return true;
}

bool GuiFixture::Close() {
    // close() is false when the program refused, for example after a cancelled save question.
    const bool closed = Main()->close();
    Settle();
    return closed;
}

MainWindow* GuiFixture::Main() const {
    return m_app->MainFrame();
}

EntryGridView* GuiFixture::Grid() const {
    return Main()->Form()->Grid();
}

void GuiFixture::Settle() {
    // Five rounds, because handling one batch of events can post more that only the next round
    // delivers.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        // Closed editors go at once, as they do when the loop runs freely.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// Where a user's key would go: the focused widget; after a dialog closed on
// a platform without a window manager, the grid's open editor or the grid.
QWidget* KeyTarget() {
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->isVisible())
        return focus;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<MainWindow*>(window);
        if (!main || !main->isVisible())
            continue;
        // Makes the main window active so that the key events reach it.
        QApplication::setActiveWindow(main);
        EntryGridView* grid = main->Form()->Grid();
        // A visible cell editor or action combo takes precedence over the grid itself.
        for (QWidget* editor : grid->findChildren<QWidget*>()) {
            if ((editor->objectName() == QStringLiteral("cellEditor") ||
                 editor->objectName() == QStringLiteral("actionChoice")) &&
                editor->isVisible())
                return editor;
        }
        return grid;
    }
    return nullptr;
}

} // namespace

void GuiFixture::PressKey(int key, Qt::KeyboardModifiers modifiers) {
    // KeyTarget may return null when no main window is visible.
    QTest::keyClick(KeyTarget(), static_cast<Qt::Key>(key), modifiers);
    Settle();
}

void GuiFixture::TypeKeys(const QString& text) {
    for (const QChar c : text) {
        // QChar::toLatin1 yields 0 for characters outside Latin-1, so only Latin-1 text can be
        // typed this way. Each key gets a single processEvents rather than a full Settle.
        QTest::keyClick(KeyTarget(), c.toLatin1());
        QCoreApplication::processEvents();
    }
}

void GuiFixture::TypeInCell(int row, int gridColumn, const QString& text, int leaveKey) {
    EntryGridView* grid = Grid();
    QApplication::setActiveWindow(Main());
    grid->setFocus();
    // ViewColumn maps the grid column constant to the model's column.
    grid->setCurrentIndex(grid->model()->index(row, EntryGridModel::ViewColumn(gridColumn)));
    Settle();
    if (!text.isEmpty()) {
        // The first key opens the editor, as a user's typing does.
        QTest::keyClick(grid, text.at(0).toLatin1());
        Settle();
        TypeKeys(text.mid(1));
    } else {
        // With no text, F2 opens the editor unchanged, so the leave key still commits or leaves
        // the cell.
        QTest::keyClick(grid, Qt::Key_F2);
        Settle();
    }
    PressKey(leaveKey);
}

void GuiFixture::ChooseAction(const QString& label, int leaveKey) {
    EntryGridView* grid = Grid();
    QApplication::setActiveWindow(Main());
    grid->setFocus();
    // The last model row is the empty append row, so the choice always goes to a new entry.
    const int row = grid->model()->rowCount() - 1;
    grid->setCurrentIndex(grid->model()->index(row, EntryGridModel::ViewColumn(kGridAction)));
    Settle();
    QTest::keyClick(grid, Qt::Key_F2);
    Settle();
    QComboBox* combo = nullptr;
    // When several combos match, the last visible one wins.
    for (auto* candidate : grid->findChildren<QComboBox*>(QStringLiteral("actionChoice")))
        if (candidate->isVisible())
            combo = candidate;
    // Without an open combo nothing is chosen, and the caller's later checks fail instead.
    if (!combo)
        return;
    combo->setCurrentText(label);
    QTest::keyClick(combo, static_cast<Qt::Key>(leaveKey));
    Settle();
}

QString GuiFixture::Field(const char* objectName) const {
    auto* label = Main()->findChild<QLabel*>(QString::fromLatin1(objectName));
    // A missing label yields a marker naming it, so a failed comparison shows which field was
    // absent.
    return label ? label->text()
                 : QStringLiteral("<no field %1>").arg(QString::fromLatin1(objectName));
}

QString GuiFixture::ReadAll(const QString& path) {
    QFile file(path);
    // An unreadable file yields a marker text rather than an empty string, so it never equals a
    // real file's text.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<cannot read %1>").arg(path);
    return QString::fromLatin1(file.readAll());
}

void GuiFixture::WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed open writes nothing and reports nothing.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace vr::test
