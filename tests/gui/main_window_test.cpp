/*
 * GUI tests of the route-sheet data-entry window: each slot starts the program through its own
 * GuiFixture, types or clicks as a user would, answers dialogs through queued Prompts answers, and
 * checks the document, the shown fields, files on disk and the settings store. Dialog callbacks
 * must be armed with WhenDialogOpens before the action that opens the dialog. Answers queued with
 * SetNextAnswer and SetNextFileName are taken in the order the program asks for them, and
 * Prompts::Shown() records every message text so the tests can compare the exact wording.
 */
#include "gui_fixture.h"

#include "editing/entry_grid.h"
#include "gui/app/document_commands.h"
#include "gui/app/single_instance.h"
#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_model.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/shell/prompts.h"
#include "settings/settings_table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <functional>
#include <thread>
#ifndef _WIN32
#include <sys/resource.h>
#endif

using vr::test::GuiFixture;

namespace vr {

namespace {

// Compared character for character with the recorded prompt, so the wording and the trailing
// newline must match the program's text exactly.
const QString kSpeedWarning = QStringLiteral("The speed average must be a number from 1 to 999\n");
const QString kDistanceWarning =
    QStringLiteral("The distance must be a number from\n0.00 to 999.99");

// Inside namespace vr these local helpers are the ones unqualified calls find, not those in
// vr::test.
QString Sample(const char* name) {
    return QStringLiteral(VR_SAMPLES_DIR "/") + QString::fromLatin1(name);
}

QAction* Action(QWidget* main, const char* name) {
    return main->findChild<QAction*>(QString::fromLatin1(name));
}

// Works the modal dialog that the next step opens, once it is up.
void WhenDialogOpens(std::function<void(QDialog*)> work) {
    // Unlike the fixture's version, this polls with a zero delay and waits on until the modal
    // widget is a QDialog.
    QTimer::singleShot(0, [work] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            WhenDialogOpens(work);
            return;
        }
        work(dialog);
    });
}

} // namespace

// Each private slot is one test, run in declaration order by QTEST_MAIN. Each test builds its own
// fixture, so the settings and temporary folder never carry over between tests.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aRouteTypedCellByCellSavesLikeTheSampleWrittenByHand();
    void refusedValuesWarnAndStayInTheirCell();
    void rowsMoveAndDelete();
    void setupAcceptsAndRefusesKeyTimes();
    void newAndOpenAskToSaveAModifiedRoute();
    void aFailedSaveKeepsTheFileAndTheRoute();
    void aPartlyReadFileIsNotSilentlyReplaced();
    void aFailedOpenKeepsTheRoute();
    void placementAndSettingsRoundTripThroughTheStore();
    void aSecondStartHandsOverItsFile();
    void aCharacterOutsideLatin1IsRefused();
    void theFirstOpenStartsInTheSamplesFolderOnce();
    void theGridTakesTheHeightTheWindowGains();
    void everyTotalIsShownWhole();
};

void MainWindowTest::aRouteTypedCellByCellSavesLikeTheSampleWrittenByHand() {
    GuiFixture gui;
    QVERIFY(gui.Start());
    QCOMPARE(gui.Main()->windowTitle(), QStringLiteral("Untitled[*] - Route Sheet Data Entry"));
    // A new route has no entries, so no end mileage is shown.
    QCOMPARE(gui.Field("endMileage"), QString());

    // Setup: title and key time.
    WhenDialogOpens([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("title1"))
            ->setText(QStringLiteral("Practice Loop"));
        dialog->findChild<QLineEdit*>(QStringLiteral("keyTime"))->setText(QStringLiteral("9:00"));
        dialog->accept();
    });
    Action(gui.Main(), "actionSetup")->trigger();
    GuiFixture::Settle();
    // The field shows the hour padded with a leading space.
    QCOMPARE(gui.Field("keyTime"), QStringLiteral(" 9:00"));

    // Sets the speed on the only row a new route has.
    gui.TypeInCell(0, kGridValue, QStringLiteral("20"), Qt::Key_Return);
    // Each entry: its mile, Tab to the action, the choice, Tab, the value, Enter.
    struct Row {
        const char* mile;
        const char* action;
        const char* value;
    };
    const Row rows[] = {
        {"0", "Start", ""},      {"2.50", "Note", "Gate - close it behind you"},
        {"5", "Free Time", "2"}, {"6", "Speed", "30"},
        {"8", "Reset To", "9"},  {"10", "Known", ""},
        {"10.5", "End", ""},
    };
    QString lastEndMileage = gui.Field("endMileage");
    for (const Row& row : rows) {
        // Before each entry the last row is the append row; storing an entry adds one row. For
        // example, rowCount 2 gives append 1, and afterwards there are 3 rows, that is append + 2.
        const int append = gui.Grid()->model()->rowCount() - 1;
        gui.TypeInCell(append, kGridMile, QString::fromLatin1(row.mile), Qt::Key_Tab);
        // An entry with no value leaves its Action cell by Return; otherwise Tab moves on to the
        // value cell.
        const bool hasValue = *row.value != '\0';
        gui.ChooseAction(QString::fromLatin1(row.action), hasValue ? Qt::Key_Tab : Qt::Key_Return);
        if (hasValue) {
            GuiFixture::TypeKeys(QString::fromLatin1(row.value));
            GuiFixture::PressKey(Qt::Key_Return);
        }
        QCOMPARE(gui.Grid()->model()->rowCount(), append + 2);
    }
    // The totals follow every stored row.
    QCOMPARE(gui.Field("endMileage"), QStringLiteral("10.50"));
    QCOMPARE(gui.Field("totalFreeTime"), QStringLiteral("2"));
    QCOMPARE(gui.Field("totalResets"), QStringLiteral("1.00"));
    // Typed but not yet saved, so the window shows itself modified.
    QVERIFY(gui.Main()->isWindowModified());

    const QString path = gui.Path(QStringLiteral("typed.rs"));
    // The queued name answers the Save As dialog that Save opens for a route never saved.
    Prompts::SetNextFileName(path);
    Action(gui.Main(), "actionSave")->trigger(); // never saved: Save asks for a name
    // Byte-for-byte equality with the hand-written sample proves the saved format, including
    // spacing.
    QCOMPARE(GuiFixture::ReadAll(path), GuiFixture::ReadAll(Sample("practice_loop.rs")));
    QVERIFY(!gui.App().Context().document.Session().IsModified());
    QCOMPARE(gui.Main()->windowTitle(), QStringLiteral("typed.rs[*] - Route Sheet Data Entry"));
    // Every queued answer must have been used; a leftover means a dialog the test expected never
    // appeared.
    QVERIFY(Prompts::NothingQueued());
}

void MainWindowTest::refusedValuesWarnAndStayInTheirCell() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    Prompts::Shown().clear();
    // A speed of 0 is below the allowed 1 to 999, so Return is refused.
    gui.TypeInCell(0, kGridValue, QStringLiteral("0"), Qt::Key_Return);
    // QTRY waits, since the warning may appear only after further events.
    QTRY_COMPARE(Prompts::Shown().size(), 1);
    QCOMPARE(Prompts::Shown().front(), kSpeedWarning);
    // The cell is current again, with the typed text in its editor.
    QCOMPARE(gui.Grid()->currentIndex().row(), 0);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("0"));
    // The refusal leaves the sample's speed of 20 in the document.
    QCOMPARE(gui.App().Context().document.Doc().entries[0].speed, 20);

    // Mended, it is taken.
    editor->setText(QStringLiteral("22"));
    GuiFixture::PressKey(Qt::Key_Return);
    QCOMPARE(gui.App().Context().document.Doc().entries[0].speed, 22);
    // An accepted Return moves on to the next row.
    QCOMPARE(gui.Grid()->currentIndex().row(), 1);

    // A mile of 1000 on a stored row.
    Prompts::Shown().clear();
    // 1000 is above the 999.99 limit of the distance warning.
    gui.TypeInCell(3, kGridMile, QStringLiteral("1000"), Qt::Key_Tab);
    QTRY_COMPARE(Prompts::Shown().size(), 1);
    QCOMPARE(Prompts::Shown().front(), kDistanceWarning);
    // Escape drops the cell, a second Escape the row's edits.
    GuiFixture::PressKey(Qt::Key_Escape);
    // The row keeps the mile it was loaded with.
    QCOMPARE(gui.App().Context().document.Doc().entries[3].mile, 500);
}

void MainWindowTest::rowsMoveAndDelete() {
    GuiFixture gui;
    // Five entries, so the grid has rows 0 to 4 and the append row 5. Both notes sit at mile 1.
    GuiFixture::WriteAll(gui.Path(QStringLiteral("moves.rs")),
                         "speed 0 24\nnote 1 a\nnote 1 b\nknown 2\nend 3\n");
    QVERIFY(gui.Start(gui.Path(QStringLiteral("moves.rs"))));
    auto* up = gui.Main()->findChild<QToolButton*>(QStringLiteral("moveUp"));
    auto* down = gui.Main()->findChild<QToolButton*>(QStringLiteral("moveDown"));
    EntryGridView* grid = gui.Grid();
    // Row 2 is note b: up is offered, down is not.
    grid->setCurrentIndex(grid->model()->index(2, EntryGridModel::ViewColumn(kGridMile)));
    GuiFixture::Settle();
    QVERIFY(up->isEnabled());
    QVERIFY(!down->isEnabled());
    up->click();
    GuiFixture::Settle();
    // A reference to the live list, so later checks see the edits that follow.
    const EntryList& entries = gui.App().Context().document.Doc().entries;
    QCOMPARE(QString::fromStdString(entries[1].note), QStringLiteral("b"));
    QCOMPARE(grid->currentIndex().row(), 1);
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());

    // The append row has neither button.
    grid->setCurrentIndex(grid->model()->index(5, EntryGridModel::ViewColumn(kGridMile)));
    GuiFixture::Settle();
    QVERIFY(!up->isEnabled() && !down->isEnabled());

    // Delete removes the rows selected whole; the first row stays.
    grid->selectionModel()->clearSelection();
    grid->selectRow(0);
    grid->selectionModel()->select(grid->model()->index(3, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->setFocus();
    GuiFixture::PressKey(Qt::Key_Delete);
    QCOMPARE(entries.size(), 4u);
    QCOMPARE(entries[0].action, kSpeed);
    QCOMPARE(entries[3].action, kEnd);
    // The end entry at 3 still sets the end mileage.
    QCOMPARE(gui.Field("endMileage"), QStringLiteral("3.00"));
    QVERIFY(gui.App().Context().document.Session().IsModified());
}

void MainWindowTest::setupAcceptsAndRefusesKeyTimes() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    Prompts::Shown().clear();
    bool checkedDisabled = false;
    // QVERIFY inside the callback returns only from the callback, so the flag carries one result
    // out to the test.
    WhenDialogOpens([&checkedDisabled](QDialog* dialog) {
        auto* key = dialog->findChild<QLineEdit*>(QStringLiteral("keyTime"));
        // The dialog shows the sample's key time with two leading spaces.
        QCOMPARE(key->text(), QStringLiteral("  9:00"));
        checkedDisabled =
            !dialog->findChild<QLineEdit*>(QStringLiteral("milesBefore"))->isEnabled();
        dialog->findChild<QCheckBox*>(QStringLiteral("timeOnLeft"))->setChecked(true);
        // 24:00 is refused: accept shows a prompt and the dialog stays open.
        key->setText(QStringLiteral("24:00"));
        dialog->accept(); // refused: stays open
        QVERIFY(dialog->isVisible());
        // "7:5" is taken as 7:05, which the document stores as 425.
        key->setText(QStringLiteral("7:5"));
        dialog->accept();
    });
    Action(gui.Main(), "actionSetup")->trigger();
    GuiFixture::Settle();
    QVERIFY(checkedDisabled);
    // Only the refusal was shown; the accepted time raised no prompt.
    QCOMPARE(
        Prompts::Shown(),
        QStringList{QStringLiteral(
            "The key time '24:00' is not a time of day.\nWrite it as H:MM, for example 8:30.")});
    QCOMPARE(gui.App().Context().document.Doc().keyTime, 425);
    QCOMPARE(gui.Field("keyTime"), QStringLiteral(" 7:05"));
    QVERIFY(gui.App().Context().document.Session().IsModified());
    // Accepting the dialog wrote timeOnLeft to the store; a fresh ProgramSettings loaded from it
    // shows this.
    ProgramSettings stored;
    stored.Load(gui.Store());
    QCOMPARE(stored.timeOnLeft, 1);

    // A refused distance, then Cancel: neither document nor settings change.
    const std::string undoBefore = gui.App().Context().document.UndoLabel();
    WhenDialogOpens([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("keyTime"))->setText(QStringLiteral("6:00"));
        dialog->findChild<QCheckBox*>(QStringLiteral("showSpeeds"))->setChecked(false);
        // 20 is outside 0.01 to 10, so accept is refused before reject cancels everything.
        dialog->findChild<QLineEdit*>(QStringLiteral("milesAfter"))->setText(QStringLiteral("20"));
        dialog->accept();
        QVERIFY(dialog->isVisible());
        dialog->reject();
    });
    Action(gui.Main(), "actionSetup")->trigger();
    GuiFixture::Settle();
    QCOMPARE(Prompts::Shown().back(), QStringLiteral("Please enter a number between 0.01 and 10."));
    QCOMPARE(gui.App().Context().document.Doc().keyTime, 425);
    stored.Load(gui.Store());
    // The unchecked showSpeeds never reached the store.
    QCOMPARE(stored.showSpeeds, 1);
    QCOMPARE(gui.App().Context().document.UndoLabel(), undoBefore);
}

void MainWindowTest::newAndOpenAskToSaveAModifiedRoute() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    gui.TypeInCell(0, kGridValue, QStringLiteral("25"), Qt::Key_Return);
    const DocumentSession& session = gui.App().Context().document.Session();
    QVERIFY(session.IsModified());

    Prompts::Shown().clear();
    // Cancel on the save question abandons New, leaving the edit in place.
    Prompts::SetNextAnswer(QMessageBox::Cancel);
    Action(gui.Main(), "actionNew")->trigger();
    QCOMPARE(Prompts::Shown(), QStringList{QStringLiteral("Save changes to practice_loop.rs?")});
    QCOMPARE(session.Doc().entries[0].speed, 25);

    Prompts::SetNextAnswer(QMessageBox::No);
    Action(gui.Main(), "actionNew")->trigger();
    GuiFixture::Settle();
    // No discards the changes: a new route has one entry, shown as two rows with the append row.
    QCOMPARE(session.Doc().entries.size(), 1u);
    QVERIFY(!session.IsModified());
    QCOMPARE(gui.Main()->windowTitle(), QStringLiteral("Untitled[*] - Route Sheet Data Entry"));
    QCOMPARE(gui.Grid()->model()->rowCount(), 2);

    // Yes saves first (a new route asks for a name), then opens.
    gui.TypeInCell(0, kGridValue, QStringLiteral("30"), Qt::Key_Return);
    const QString saved = gui.Path(QStringLiteral("first.rs"));
    // Answers are queued in the order they are asked for: the open dialog's file, Yes to saving,
    // then the Save As name for the unnamed route.
    Prompts::SetNextFileName(Sample("spring_trail_run.rs"));
    Prompts::SetNextAnswer(QMessageBox::Yes);
    Prompts::SetNextFileName(saved);
    Prompts::Shown().clear();
    // The open dialog's answer comes first, then the save prompt, then Save As.
    Action(gui.Main(), "actionOpen")->trigger();
    GuiFixture::Settle();
    // The saved file holds the typed speed in the program's own column format.
    QVERIFY(GuiFixture::ReadAll(saved).contains(QStringLiteral("speed   0.00  30")));
    QCOMPARE(session.Doc().title1, std::string("Spring Trail Run"));
    QCOMPARE(gui.Field("keyTime"), QStringLiteral(" 8:30"));
    QCOMPARE(gui.Main()->windowTitle(),
             QStringLiteral("spring_trail_run.rs[*] - Route Sheet Data Entry"));
    QVERIFY(Prompts::NothingQueued());
}

void MainWindowTest::aFailedSaveKeepsTheFileAndTheRoute() {
#ifdef _WIN32
    QSKIP("Windows has no file-size limit of a process to make a write fail part way");
#else
    GuiFixture gui;
    const QString path = gui.Path(QStringLiteral("route.rs"));
    const QByteArray old = "title Mine\nspeed 0 24\nknown 5\n";
    GuiFixture::WriteAll(path, old);
    QVERIFY(gui.Start(path));
    gui.TypeInCell(0, kGridValue, QStringLiteral("30"), Qt::Key_Return);

    // A disk that fills up after 40 bytes: the write fails part way.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit small = before;
    small.rlim_cur = 40;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    Prompts::Shown().clear();
    Action(gui.Main(), "actionSave")->trigger();
    // Restored at once, before any check, so a failing check cannot leave the limit in force.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(Prompts::Shown().size(), 1);
    QVERIFY(Prompts::Shown().front().startsWith(QStringLiteral("Cannot save")));
    QVERIFY(!Prompts::Shown().front().contains(QStringLiteral("canceled")));
    // The old file is intact, so the save did not write over it in place.
    QCOMPARE(GuiFixture::ReadAll(path), QString::fromLatin1(old));
    // Only route.rs matches, so no partly written file is left beside it.
    QCOMPARE(QDir(gui.Path(QString()))
                 .entryList(QDir::Files | QDir::Hidden)
                 .filter(QStringLiteral("route")),
             QStringList{QStringLiteral("route.rs")}); // no temporary file left
    QVERIFY(gui.App().Context().document.Session().IsModified());
    QCOMPARE(gui.App().Context().document.Doc().entries[0].speed, 30);

    // With room again, the same route saves.
    Action(gui.Main(), "actionSave")->trigger();
    QVERIFY(GuiFixture::ReadAll(path).contains(QStringLiteral("speed   0.00  30")));
    QVERIFY(!gui.App().Context().document.Session().IsModified());
#endif
}

void MainWindowTest::aPartlyReadFileIsNotSilentlyReplaced() {
    GuiFixture gui;
    const QString path = gui.Path(QStringLiteral("typo.rs"));
    // The misspelled third line stops the read, so "end 9" is never loaded.
    const QByteArray bytes = "speed 0 24\nknown 5\nknwon 6\nend 9\n";
    GuiFixture::WriteAll(path, bytes);
    QVERIFY(gui.Start(path));
    QCOMPARE(Prompts::Shown().size(), 1);
    QCOMPARE(Prompts::Shown().front(), QStringLiteral("Route sheet file error\nline 3 'knwon 6'"));
    // No to the question about overwriting a partly read file leaves the file untouched.
    Prompts::SetNextAnswer(QMessageBox::No);
    Action(gui.Main(), "actionSave")->trigger();
    QCOMPARE(GuiFixture::ReadAll(path), QString::fromLatin1(bytes));
    QVERIFY(
        Prompts::Shown().back().contains(QStringLiteral("read only up to a line with a mistake")));
    // Said yes to, it saves.
    Prompts::SetNextAnswer(QMessageBox::Yes);
    Action(gui.Main(), "actionSave")->trigger();
    // Saved after Yes, the file holds only what was read, without the end line.
    QVERIFY(!GuiFixture::ReadAll(path).contains(QStringLiteral("end")));
}

void MainWindowTest::aFailedOpenKeepsTheRoute() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    gui.TypeInCell(0, kGridValue, QStringLiteral("25"), Qt::Key_Return);
    // No answers the save question for the modified route; the failed open adds a second prompt.
    Prompts::SetNextAnswer(QMessageBox::No);
    Prompts::Shown().clear();
    QVERIFY(!gui.App().Commands()->Open(gui.Path(QStringLiteral("missing.rs"))));
    QCOMPARE(Prompts::Shown().size(), 2);
    QVERIFY(Prompts::Shown().back().startsWith(QStringLiteral("Cannot open")));
    const DocumentSession& session = gui.App().Context().document.Session();
    QCOMPARE(session.Doc().entries[0].speed, 25);
    QVERIFY(session.IsModified());
    QCOMPARE(session.GetDisplayTitle(), std::string("practice_loop.rs"));

    // A start on a file that cannot be opened ends the program.
    GuiFixture other;
    // The second fixture shows that a failed open at start makes Start return false.
    QVERIFY(!other.Start(gui.Path(QStringLiteral("missing.rs"))));
}

void MainWindowTest::placementAndSettingsRoundTripThroughTheStore() {
    GuiFixture gui;
    QVERIFY(gui.Start());
    gui.Main()->move(123, 45);
    gui.Main()->resize(640, 700);
    Action(gui.Main(), "actionTaskbarButtons")->trigger();
    // The whole frame is saved: the inside and the borders round it.
    const QRect frame = gui.Main()->frameGeometry();
    QVERIFY(gui.Close());
    gui.Store().Sync();
    QSettings ini(gui.StorePath(), QSettings::IniFormat);
    // Stored as x,y,width,height of the frame.
    QCOMPARE(ini.value(QStringLiteral("Settings/wpMain")).toString(),
             QStringLiteral("123,45,%1,%2").arg(frame.width()).arg(frame.height()));
    QVERIFY(frame.width() > 640); // the platform draws a frame
    QCOMPARE(ini.value(QStringLiteral("Settings/Tb3buttons")).toInt(), 1);

    QVERIFY(gui.Start());
    QCOMPARE(gui.Main()->pos(), QPoint(123, 45));
    // Restored to the inner size, so the borders are taken off again.
    QCOMPARE(gui.Main()->size(), QSize(640, 700));
    QCOMPARE(gui.App().Context().document.Settings().separateTaskbarButtons, 1);
    QVERIFY(Action(gui.Main(), "actionTaskbarButtons")->isChecked());

    // Saved far off every screen, the window comes back onto one.
    gui.Close();
    // Written while the program is closed, so the next Start reads it.
    gui.Store().Write("wpMain", SettingValue{std::string("-3000,-3000,500,675")});
    QVERIFY(gui.Start());
    QVERIFY(gui.Main()->pos().x() >= 0 && gui.Main()->pos().y() >= 0);
}

void MainWindowTest::aSecondStartHandsOverItsFile() {
    GuiFixture gui;
    QVERIFY(gui.Start());
    const QString name = gui.Path(QStringLiteral("hand-over.socket"));
    QVERIFY(gui.App().ListenForOtherStarts(name));
    bool handed = false;
    // HandOver blocks for up to 5000 ms, so it runs on another thread while QTRY_COMPARE keeps the
    // event loop turning here to receive it. handed is read only after join.
    std::thread second([&] {
        handed = SingleInstance::HandOver(name, Sample("spring_trail_run.rs"), 5000) ==
                 SingleInstance::HandOverResult::HandedOver;
    });
    QTRY_COMPARE(gui.App().Context().document.Doc().title1, std::string("Spring Trail Run"));
    second.join();
    QVERIFY(handed);
    // With no listener, HandOver reports NoProgram within 200 ms.
    QCOMPARE(SingleInstance::HandOver(gui.Path(QStringLiteral("nobody-listens-here")),
                                      Sample("practice_loop.rs"), 200),
             SingleInstance::HandOverResult::NoProgram);
}

void MainWindowTest::aCharacterOutsideLatin1IsRefused() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    Prompts::Shown().clear();
    gui.Grid()->setCurrentIndex(
        gui.Grid()->model()->index(2, EntryGridModel::ViewColumn(kGridValue)));
    GuiFixture::Settle();
    const QModelIndex note = gui.Grid()->currentIndex();
    // The euro sign is outside Latin-1, so the whole value is refused; é alone is accepted.
    QVERIFY(!gui.Grid()->model()->setData(note, QStringLiteral("Caf\u00e9 \u20ac5"), Qt::EditRole));
    QVERIFY(gui.Grid()->model()->setData(note, QStringLiteral("Caf\u00e9"), Qt::EditRole));
    GuiFixture::PressKey(Qt::Key_Down);
    // The note is stored as the Latin-1 byte 0xE9.
    QCOMPARE(gui.App().Context().document.Doc().entries[2].note, std::string("Caf\xe9"));
}

void MainWindowTest::theFirstOpenStartsInTheSamplesFolderOnce() {
    GuiFixture gui;
    QVERIFY(QDir().mkpath(gui.Path(QStringLiteral("samples"))));
    const QString before = QDir::currentPath();
    // The start folder holds an empty samples folder. The current folder is restored before the
    // checks, so a failing check leaves it restored.
    QDir::setCurrent(gui.Path(QString()));
    QVERIFY(gui.Start());
    // No file name is queued, so the dialog is cancelled; only its starting folder is recorded.
    Action(gui.Main(), "actionOpen")->trigger(); // cancelled
    const QString first = Prompts::LastDialogStart();
    Action(gui.Main(), "actionOpen")->trigger();
    const QString second = Prompts::LastDialogStart();
    QDir::setCurrent(before);
    QCOMPARE(QFileInfo(first).canonicalFilePath(),
             QFileInfo(gui.Path(QStringLiteral("samples"))).canonicalFilePath());
    QCOMPARE(second, QString());
    // The "first" setting, 1 by default, reads 0 once the samples folder has been offered.
    QCOMPARE(ReadIntegerSetting(gui.Store(), "first", 1), 0);
}

void MainWindowTest::theGridTakesTheHeightTheWindowGains() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("hollow_creek_enduro.rs")));
    auto* messages = gui.Main()->findChild<QListWidget*>(QStringLiteral("messages"));
    gui.Main()->resize(gui.Main()->width(), 600);
    GuiFixture::Settle();
    const int gridHeight = gui.Grid()->height();
    const int listHeight = messages->height();
    gui.Main()->resize(gui.Main()->width(), 800);
    GuiFixture::Settle();
    // All 200 added pixels go to the grid; the message list keeps its height.
    QCOMPARE(gui.Grid()->height(), gridHeight + 200);
    QCOMPARE(messages->height(), listHeight);
    // Nothing of the form is cut off: the grid shows all four columns.
    QVERIFY(gui.Grid()->horizontalScrollBar()->maximum() == 0);
}

void MainWindowTest::everyTotalIsShownWhole() {
    // A hundred and twenty loops each reset from 0.01 to 999.99: their
    // total is longer than any field is made for at first.
    GuiFixture gui;
    QByteArray text = "speed 0 24\n";
    // The expected total below is 120 × 999.98 = 119997.60.
    for (int loop = 0; loop < 120; ++loop)
        text += "reset 0.01 999.99\nreset_0 999.99\n";
    text += "end 1\n";
    const QString path = gui.Path(QStringLiteral("resets.rs"));
    GuiFixture::WriteAll(path, text);
    QVERIFY(gui.Start(path));
    // The text must fit inside the contents less the margin on every side, in both width and line
    // height.
    const auto fits = [&gui](const char* name) {
        const auto* field = gui.Main()->findChild<QLabel*>(QString::fromLatin1(name));
        const QRect room = field->contentsRect().marginsRemoved(
            QMargins(field->margin(), field->margin(), field->margin(), field->margin()));
        return room.width() >= field->fontMetrics().horizontalAdvance(field->text()) &&
               room.height() >= field->fontMetrics().height();
    };
    QCOMPARE(gui.Field("totalResets"), QStringLiteral("119997.60"));
    const auto width = [&gui](const char* name) {
        return gui.Main()->findChild<QLabel*>(QString::fromLatin1(name))->width();
    };
    // Every field widened alike: they stay one column.
    for (const char* name :
         {"keyTime", "endTime", "totalFreeTime", "endMileage", "groundMiles", "totalResets"}) {
        QVERIFY2(fits(name), name);
        // Every field has the width of the widest total, so the column stays aligned.
        QCOMPARE(width(name), width("totalResets"));
    }
    // A shorter route afterwards still fits, in the field as wide as it was.
    gui.TypeInCell(0, kGridValue, QStringLiteral("6"), Qt::Key_Return);
    for (const char* name : {"endTime", "totalResets"})
        QVERIFY2(fits(name), name);
    // And so does every total in a font twice as large, as when the desktop's
    // font changes while the program runs.
    QFont larger = gui.Main()->font();
    // Doubling the font size must widen the fields again when the font changes.
    larger.setPointSizeF(larger.pointSizeF() * 2);
    gui.Main()->setFont(larger);
    GuiFixture::Settle();
    for (const char* name :
         {"keyTime", "endTime", "totalFreeTime", "endMileage", "groundMiles", "totalResets"})
        QVERIFY2(fits(name), name);
}

} // namespace vr

// QTEST_MAIN supplies main and a QApplication. The moc include is needed because Q_OBJECT is
// declared in this .cpp.
QTEST_MAIN(vr::MainWindowTest)
#include "main_window_test.moc"
