#include "gui_fixture.h"

#include "gui/app/document_commands.h"

#include "editing/entry_grid.h"
#include "gui/app/single_instance.h"
#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_model.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/shell/path_name.h"
#include "gui/shell/prompts.h"
#include "gui/windows/roll_chart_view.h"
#include "gui/windows/route_sheet_view.h"
#include "settings/recent_files.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using vr::test::Action;
using vr::test::GuiFixture;
using vr::test::Sample;
using vr::test::WhenDialogOpens;

namespace vr {

namespace {

// Copies a sample into the test's folder, so that saving cannot touch it.
QString Copy(GuiFixture& gui, const char* sample) {
    const QString path = gui.Path(QString::fromLatin1(sample));
    QFile::remove(path);
    QFile::copy(Sample(sample), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Answers the real message boxes the next steps show, one click each, and
// keeps their texts.
void ClickInMessageBoxes(QList<QMessageBox::StandardButton> buttons, QStringList* texts) {
    if (buttons.isEmpty())
        return;
    WhenDialogOpens([buttons, texts](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        texts->append(box->text());
        ClickInMessageBoxes(buttons.mid(1), texts); // the box that may follow this one
        QTest::mouseClick(box->button(buttons.front()), Qt::LeftButton);
    });
}

// A second start, as main() makes it, on a thread of its own.
class SecondStart {
public:
    SecondStart(const QString& name, const QString& path, int answerTimeoutMs = 5000)
        : m_thread([this, name, path, answerTimeoutMs] {
              m_result = SingleInstance::HandOver(name, path, answerTimeoutMs);
          }) {}
    bool Join() { return JoinFor() == SingleInstance::HandOverResult::HandedOver; }
    SingleInstance::HandOverResult JoinFor() {
        m_thread.join();
        return m_result;
    }

private:
    SingleInstance::HandOverResult m_result = SingleInstance::HandOverResult::NoProgram;
    std::thread m_thread;
};

// Sets an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Runs work on the opening's progress dialog once its label begins with label.
void WhenProgressSays(const QString& label, std::function<void(QProgressDialog*)> work) {
    QTimer::singleShot(5, [label, work] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->labelText().startsWith(label)) {
            WhenProgressSays(label, work);
            return;
        }
        work(dialog);
    });
}

template <typename View> View* FindView() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* view = window->findChild<View*>(); view && window->isVisible())
            return view;
    return nullptr;
}

} // namespace

class DocumentFlowTest : public QObject {
    Q_OBJECT

private slots:
    void aHandOverOverUnsavedEditsAsksAndLosesNothing();
    void aHandOverWaitsUntilSetupIsClosed();
    void undoAndRedoFromTheKeysAndTheMenu();
    void oneStoredRowIsOneCalculationAndOneRebuildOfEachTable();
    void aVeryLargeFileAsksBeforeItReplacesTheRoute();
    void aRouteReadAheadIsTakenOnlyForItsOwnFileAndSettings();
    void cancellingTheOpeningOfAHugeFileKeepsEverything();
    void aLatin1FileNameIsOpenedSavedRememberedAndHandedOver();
    void theHandOverReachesOnlyItsOwnUserAndSession();
    void theHandOverClosesQuietConnectionsAndRefusesANameWithANul();
    void aSecondStartThatGaveUpOnABusyProgramIsNotOpenedLater();
    void aPlantedSocketOrFolderIsNeverTalkedTo();
};

void DocumentFlowTest::aHandOverOverUnsavedEditsAsksAndLosesNothing() {
    GuiFixture gui;
    const QString mine = Copy(gui, "practice_loop.rs");
    QVERIFY(gui.Start(mine));
    const QString name = gui.Path(QStringLiteral("hand-over.socket"));
    QVERIFY(gui.App().ListenForOtherStarts(name));
    gui.TypeInCell(0, kGridValue, QStringLiteral("25"), Qt::Key_Return);
    const RouteDocument& document = gui.App().Context().document;
    QVERIFY(document.Session().IsModified());

    // Real message boxes, answered by clicks, as a user answers them.
    Prompts::SetTesting(false);
    QStringList asked;
    ClickInMessageBoxes({QMessageBox::Cancel}, &asked);
    SecondStart cancel(name, Sample("spring_trail_run.rs"));
    QTRY_COMPARE(asked, QStringList{QStringLiteral("Save changes to practice_loop.rs?")});
    QVERIFY(cancel.Join());
    GuiFixture::Settle();
    QCOMPARE(document.Doc().entries[0].speed, 25);
    QCOMPARE(document.Doc().title1, std::string("Practice Loop"));
    QVERIFY(document.Session().IsModified());

    asked.clear();
    ClickInMessageBoxes({QMessageBox::No}, &asked);
    SecondStart no(name, Sample("spring_trail_run.rs"));
    QTRY_COMPARE(document.Doc().title1, std::string("Spring Trail Run"));
    QVERIFY(no.Join());
    QVERIFY(!document.Session().IsModified());
    QCOMPARE(GuiFixture::ReadAll(mine), GuiFixture::ReadAll(Sample("practice_loop.rs")));

    // A file with a bad line: the save prompt, then its warning, then the
    // part that reads.
    const QString bad = gui.Path(QStringLiteral("bad.rs"));
    GuiFixture::WriteAll(bad, "     speed   0.00  20\n     known   1.00\n     bogus   2.00\n");
    gui.TypeInCell(0, kGridValue, QStringLiteral("26"), Qt::Key_Return);
    asked.clear();
    ClickInMessageBoxes({QMessageBox::No, QMessageBox::Ok}, &asked);
    SecondStart broken(name, bad);
    QTRY_COMPARE(asked.size(), 2);
    QVERIFY(asked[1].contains(QStringLiteral("bogus")));
    QCOMPARE(document.Session().GetDisplayTitle(), std::string("bad.rs"));
    QVERIFY(broken.Join());
    Prompts::SetTesting(true);
    GuiFixture::Settle();
    QCOMPARE(document.Doc().entries.size(), 2u);
    QVERIFY(gui.Main()->isVisible());
}

void DocumentFlowTest::aHandOverWaitsUntilSetupIsClosed() {
    GuiFixture gui;
    const QString a = Copy(gui, "practice_loop.rs");
    const QString b = Copy(gui, "spring_trail_run.rs");
    QVERIFY(gui.Start(a));
    const QString name = gui.Path(QStringLiteral("hand-over.socket"));
    QVERIFY(gui.App().ListenForOtherStarts(name));
    const RouteDocument& document = gui.App().Context().document;

    bool stillA = false;
    std::unique_ptr<SecondStart> second;
    WhenDialogOpens([&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("title1"))->setText(QStringLiteral("Changed"));
        second = std::make_unique<SecondStart>(name, b);
        QTest::qWait(500); // taken, but held while the dialog is open
        stillA = document.Session().GetDisplayTitle() == "practice_loop.rs";
        static_cast<QDialog*>(dialog)->accept();
    });
    Prompts::SetNextAnswer(QMessageBox::No); // A's change is not saved
    Action(gui.Main(), "actionSetup")->trigger();
    QVERIFY(second && second->Join());
    QVERIFY(stillA);
    QTRY_COMPARE(document.Session().GetDisplayTitle(), std::string("spring_trail_run.rs"));
    GuiFixture::Settle();
    // B as its file has it: nothing of A's dialog went into it.
    QCOMPARE(QString::fromLatin1(document.SaveBytes()), GuiFixture::ReadAll(b));
    QVERIFY(!document.Session().IsModified());
    QCOMPARE(GuiFixture::ReadAll(a), GuiFixture::ReadAll(Sample("practice_loop.rs")));
}

void DocumentFlowTest::undoAndRedoFromTheKeysAndTheMenu() {
    GuiFixture gui;
    QVERIFY(gui.Start(Copy(gui, "practice_loop.rs")));
    const RouteDocument& document = gui.App().Context().document;
    const std::string original = document.SaveBytes();
    QAction* undo = Action(gui.Main(), "actionUndo");
    QAction* redo = Action(gui.Main(), "actionRedo");
    QVERIFY(!undo->isEnabled());
    QAbstractItemModelTester tester(gui.Grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Ctrl+A outside a cell, Delete: every row but the first goes; Ctrl+Z
    // brings the route back whole and unmodified.
    gui.Grid()->setFocus();
    GuiFixture::PressKey(Qt::Key_A, Qt::ControlModifier);
    GuiFixture::PressKey(Qt::Key_Delete);
    QCOMPARE(document.Doc().entries.size(), 1u);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Delete 7 rows"));
    GuiFixture::PressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document.SaveBytes(), original);
    QVERIFY(!document.Session().IsModified());
    QVERIFY(!gui.Main()->isWindowModified());
    QCOMPARE(gui.Grid()->model()->rowCount(), 9);
    QCOMPARE(gui.Field("endMileage"), QStringLiteral("10.50"));
    QVERIFY(redo->isEnabled());

    // A changed cell: undo puts the current cell back on its row.
    gui.TypeInCell(4, kGridValue, QStringLiteral("35"), Qt::Key_Return);
    QCOMPARE(gui.Grid()->currentIndex().row(), 5);
    QVERIFY(!redo->isEnabled());
    GuiFixture::PressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document.Doc().entries[4].speed, 30);
    QCOMPARE(gui.Grid()->currentIndex().row(), 4);
    GuiFixture::PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(document.Doc().entries[4].speed, 35);
    QVERIFY(document.Session().IsModified());

    // Typing not yet stored is what Undo takes back first.
    gui.TypeInCell(4, kGridValue, QStringLiteral("40"), Qt::Key_Backtab);
    QCOMPARE(
        gui.Grid()->model()->index(4, EntryGridModel::ViewColumn(kGridValue)).data().toString(),
        QStringLiteral("40  mph"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Typing"));
    undo->trigger();
    GuiFixture::Settle();
    QCOMPARE(
        gui.Grid()->model()->index(4, EntryGridModel::ViewColumn(kGridValue)).data().toString(),
        QStringLiteral("35  mph"));
    QCOMPARE(document.Doc().entries[4].speed, 35);

    // New starts a fresh history.
    Prompts::SetNextAnswer(QMessageBox::No);
    Action(gui.Main(), "actionNew")->trigger();
    GuiFixture::Settle();
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

void DocumentFlowTest::oneStoredRowIsOneCalculationAndOneRebuildOfEachTable() {
    GuiFixture gui(true);
    QVERIFY(gui.Start(Copy(gui, "hollow_creek_enduro.rs")));
    auto* routeSheet = FindView<RouteSheetView>();
    auto* rollChart = FindView<RollChartView>();
    QVERIFY(routeSheet && rollChart);
    // Built once each at start.
    QCOMPARE(routeSheet->RebuildCount(), 1);
    QCOMPARE(rollChart->RebuildCount(), 1);
    const RouteDocument& document = gui.App().Context().document;
    const std::uint64_t calculations = document.RecalculationCount();

    gui.TypeInCell(3, kGridMile, QStringLiteral("1.5"), Qt::Key_Return);
    QCOMPARE(document.RecalculationCount(), calculations + 1);
    QCOMPARE(routeSheet->RebuildCount(), 2);
    QCOMPARE(rollChart->RebuildCount(), 2);

    // Setup changes the settings and the titles together: once, too.
    WhenDialogOpens([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("title2"))->setText(QStringLiteral("Sunday"));
        static_cast<QDialog*>(dialog)->accept();
    });
    Action(gui.Main(), "actionSetup")->trigger();
    GuiFixture::Settle();
    QCOMPARE(document.RecalculationCount(), calculations + 2);
    QCOMPARE(routeSheet->RebuildCount(), 3);
    QCOMPARE(rollChart->RebuildCount(), 3);
}

void DocumentFlowTest::aVeryLargeFileAsksBeforeItReplacesTheRoute() {
    GuiFixture gui;
    QVERIFY(gui.Start(Copy(gui, "practice_loop.rs")));
    QByteArray text = "speed 0 24\n";
    for (std::size_t i = 0; i <= DocumentSession::kUnusuallyManyEntries; ++i)
        text += "known 5\n";
    const QString huge = gui.Path(QStringLiteral("huge.rs"));
    GuiFixture::WriteAll(huge, text);
    const RouteDocument& document = gui.App().Context().document;
    Prompts::Shown().clear();
    Prompts::SetNextFileName(huge);
    Prompts::SetNextAnswer(QMessageBox::No);
    GuiFixture::PressKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Prompts::Shown().size(), 1);
    QVERIFY(Prompts::Shown().front().startsWith(
        QStringLiteral("\u201Chuge.rs\u201D holds 20002 entries")));
    QCOMPARE(document.Session().GetDisplayTitle(), std::string("practice_loop.rs"));
    QCOMPARE(gui.Grid()->model()->rowCount(), 9);
    Prompts::SetNextFileName(huge);
    Prompts::SetNextAnswer(QMessageBox::Yes);
    GuiFixture::PressKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(document.Session().GetDisplayTitle(), std::string("huge.rs"));
    QCOMPARE(gui.Grid()->model()->rowCount(), 20003);
}

// Start-up reads the route while the windows are made; what was read ahead
// is used only by the Open of that very file, and calculated again when the
// settings changed in between.
void DocumentFlowTest::aRouteReadAheadIsTakenOnlyForItsOwnFileAndSettings() {
    GuiFixture gui;
    const QString a = Copy(gui, "practice_loop.rs");
    const QString b = Copy(gui, "spring_trail_run.rs");
    QVERIFY(gui.Start(a));
    QCOMPARE(QString::fromLatin1(gui.App().Context().document.SaveBytes()), GuiFixture::ReadAll(a));
    RouteDocument& document = gui.App().Context().document;
    DocumentCommands& commands = *gui.App().Commands();

    commands.Prepare(a);
    QVERIFY(commands.Open(b));
    QCOMPARE(QString::fromLatin1(document.SaveBytes()), GuiFixture::ReadAll(b));

    // Read ahead without free zones around resets, opened with them: the
    // possible points next to its resets are no longer possible.
    const QString c = Copy(gui, "hollow_creek_enduro.rs");
    commands.Prepare(c);
    ProgramSettings zones = document.Settings();
    zones.resetFreeZone = 1;
    zones.freeZoneBeforeReset = 50;
    zones.freeZoneAfterReset = 50;
    document.UseSettings(zones);
    QVERIFY(commands.Open(c));
    const auto timeline = [](const RouteDocument& route) {
        std::size_t possible = 0;
        for (const RouteEntry& record : route.Doc().timeline)
            possible += record.action == kPossible;
        return possible;
    };
    RouteDocument without;
    QVERIFY(without.Open(c.toStdString()).ok);
    RouteDocument with;
    with.UseSettings(zones);
    QVERIFY(with.Open(c.toStdString()).ok);
    QVERIFY(timeline(with) < timeline(without));
    QCOMPARE(timeline(document), timeline(with));
}

void DocumentFlowTest::cancellingTheOpeningOfAHugeFileKeepsEverything() {
    GuiFixture gui;
    const QString mine = Copy(gui, "practice_loop.rs");
    QVERIFY(gui.Start(mine));
    gui.TypeInCell(0, kGridValue, QStringLiteral("25"), Qt::Key_Return);
    const RouteDocument& document = gui.App().Context().document;
    QVERIFY(document.Session().IsModified());
    const std::string before = document.SaveBytes();
    const std::vector<std::string> recent = gui.App().Context().recent.Paths();
    // A million entries, 8 MB: reading and calculating it take a while.
    const QString huge = gui.Path(QStringLiteral("huge.rs"));
    GuiFixture::WriteAll(huge, "speed 0 24\n" + QByteArray("known 5\n").repeated(1'000'000));

    const auto expectNothingChanged = [&] {
        QCOMPARE(document.SaveBytes(), before);
        QCOMPARE(document.Session().PathName(), QFileInfo(mine).absoluteFilePath().toStdString());
        QVERIFY(document.Session().IsModified());
        QVERIFY(document.CanUndo());
        QCOMPARE(gui.App().Context().recent.Paths(), recent);
        QCOMPARE(gui.Grid()->model()->rowCount(), 9);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    };
    // Escape while the file is read: not even the size question comes.
    Prompts::Shown().clear();
    Prompts::SetNextAnswer(QMessageBox::No); // keep the edit unsaved
    Prompts::SetNextFileName(huge);
    WhenProgressSays(QStringLiteral("Reading"),
                     [](QProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    GuiFixture::PressKey(Qt::Key_O, Qt::ControlModifier);
    QVERIFY2(Prompts::Shown().filter(QStringLiteral("entries")).isEmpty(),
             qPrintable(Prompts::Shown().join(QLatin1Char('|'))));
    expectNothingChanged();

    // A click on Cancel while the route is calculated, after agreeing to
    // open it: the calculation is dropped.
    Prompts::SetNextAnswer(QMessageBox::No);
    Prompts::SetNextFileName(huge);
    Prompts::SetNextAnswer(QMessageBox::Yes);
    WhenProgressSays(QStringLiteral("Calculating"), [](QProgressDialog* dialog) {
        auto* cancel = dialog->findChild<QAbstractButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    GuiFixture::PressKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Prompts::Shown().filter(QStringLiteral("1000001 entries")).size(), 1);
    QVERIFY(Prompts::NothingQueued());
    expectNothingChanged();
}

void DocumentFlowTest::aLatin1FileNameIsOpenedSavedRememberedAndHandedOver() {
#ifdef _WIN32
    QSKIP("Windows names files in UTF-16: no name there is bytes that are not UTF-8");
#else
    GuiFixture gui;
    QVERIFY(gui.Start(Copy(gui, "practice_loop.rs")));
    const std::string folder = PathBytes(gui.Path(QString())) + '/';
    const std::string cafe = folder + "caf\xE9.rs"; // Latin-1, not UTF-8
    {
        std::ofstream file(cafe, std::ios::binary);
        if (!(file << "title Latin\nspeed 0 24\nknown 5\n" << std::flush))
            QSKIP("this file system refuses a name that is not UTF-8");
    }
    // The command line hands the name over as it came.
    char program[] = "vavorazer";
    std::string argument = cafe;
    char* argv[] = {program, argument.data()};
    QCOMPARE(PathBytes(ArgumentsOf(2, argv).at(1)), cafe);

    // File Open: the dialog shows the name with U+FFFD, and yet the file opens.
    const RouteDocument& document = gui.App().Context().document;
    Prompts::Shown().clear();
    Prompts::SetNextFileName(QFile::decodeName(QByteArray::fromStdString(cafe)));
    GuiFixture::PressKey(Qt::Key_O, Qt::ControlModifier);
    QVERIFY2(Prompts::Shown().isEmpty(), qPrintable(Prompts::Shown().join(QLatin1Char('|'))));
    QCOMPARE(document.Session().PathName(), cafe);
    QCOMPARE(document.Doc().title1, std::string("Latin"));
    QVERIFY2(gui.Main()->windowTitle().startsWith(QStringLiteral("caf\u00E9.rs")),
             qPrintable(gui.Main()->windowTitle()));

    // Saved back under the same bytes, and no file of another name made.
    gui.TypeInCell(1, kGridMile, QStringLiteral("6"), Qt::Key_Return);
    GuiFixture::PressKey(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!document.Session().IsModified());
    std::ifstream saved(cafe, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), {});
    QVERIFY2(text.find("known   6.00") != std::string::npos, text.c_str());
    QVERIFY(!QFile::exists(gui.Path(QStringLiteral("caf\uFFFD.rs"))));

    // Typed into the dialog as the program shows it, with the letter é.
    GuiFixture::PressKey(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(document.Doc().title1, std::string());
    Prompts::SetNextFileName(gui.Path(QStringLiteral("caf\u00E9.rs")));
    GuiFixture::PressKey(Qt::Key_O, Qt::ControlModifier);
    QVERIFY2(Prompts::Shown().isEmpty(), qPrintable(Prompts::Shown().join(QLatin1Char('|'))));
    QCOMPARE(document.Session().PathName(), cafe);
    QCOMPARE(document.Doc().title1, std::string("Latin"));

    // Remembered among the recent files, also once read back from the store.
    QCOMPARE(gui.App().Context().recent.Paths().front(), cafe);
    gui.Store().Sync();
    RecentFiles stored;
    stored.Load(QtSettingsStore(gui.StorePath()));
    QCOMPARE(stored.Paths().front(), cafe);

    // Handed over by a second start.
    const QString name = gui.Path(QStringLiteral("handover.socket"));
    SingleInstance first(name);
    QVERIFY(first.Listen());
    QStringList received;
    connect(&first, &SingleInstance::openRequested, this,
            [&received](const QString& path) { received << path; });
    SecondStart second(name, PathText(cafe));
    QTRY_COMPARE(received.size(), 1);
    QVERIFY(second.Join());
    QCOMPARE(PathBytes(received.front()), cafe);
#endif
}

// Connections that say nothing are closed within a moment and only so many
// are kept at once, so that they cannot use up the program's descriptors and
// a later start is still heard; a name with a NUL is refused.
void DocumentFlowTest::theHandOverClosesQuietConnectionsAndRefusesANameWithANul() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("handover.socket"));
    SingleInstance first(name);
    QVERIFY(first.Listen());
    QStringList received;
    connect(&first, &SingleInstance::openRequested, this,
            [&received](const QString& path) { received << path; });

    std::vector<std::unique_ptr<QLocalSocket>> quiet;
    for (int i = 0; i < SingleInstance::kMaxConnections + 8; ++i) {
        quiet.push_back(std::make_unique<QLocalSocket>());
        quiet.back()->connectToServer(name);
        QVERIFY(quiet.back()->waitForConnected(1000));
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(quiet.begin(), quiet.end(),
                                         [](const auto& socket) {
                                             return socket->state() ==
                                                    QLocalSocket::UnconnectedState;
                                         }),
                             5000);

    QLocalSocket nul;
    nul.connectToServer(name);
    QVERIFY(nul.waitForConnected(1000));
    nul.write(QByteArray("a2.rs\0/etc/passwd\n", 18));
    QTRY_VERIFY(nul.canReadLine());
    QVERIFY(nul.readLine().startsWith("refused"));
    QVERIFY(received.isEmpty());

    const QString route = dir.filePath(QStringLiteral("later.rs"));
    SecondStart later(name, route);
    QTRY_COMPARE(received.size(), 1);
    QVERIFY(later.Join());
    QCOMPARE(received.front(), route);
}

// A second start that finds the program busy (its event loop held by long
// work) waits, then gives up and says so without a window of its own; the
// program, once free, does not open the file after all: never two programs
// on one file.
void DocumentFlowTest::aSecondStartThatGaveUpOnABusyProgramIsNotOpenedLater() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("handover.socket"));
    SingleInstance first(name);
    QVERIFY(first.Listen());
    QStringList received;
    connect(&first, &SingleInstance::openRequested, this,
            [&received](const QString& path) { received << path; });

    const QString route = dir.filePath(QStringLiteral("busy.rs"));
    SecondStart impatient(name, route, 300);
    // Busy: this thread does not run the event loop meanwhile.
    QCOMPARE(impatient.JoinFor(), SingleInstance::HandOverResult::NoAnswer);
    QTest::qWait(1500);
    QVERIFY(received.isEmpty());

    SecondStart patient(name, route);
    QTRY_COMPARE(received, QStringList{route});
    QVERIFY(patient.Join());
}

void DocumentFlowTest::theHandOverReachesOnlyItsOwnUserAndSession() {
#ifdef _WIN32
    // Named pipes are per session on Windows: the user's name keeps users apart.
    const QString name = SingleInstance::DefaultName();
    SingleInstance first(name);
    QVERIFY(first.Listen());
    QStringList received;
    connect(&first, &SingleInstance::openRequested, this,
            [&received](const QString& path) { received << path; });
    {
        ScopedEnv user("USERNAME", "someone_else");
        QVERIFY(SingleInstance::DefaultName() != name);
        SecondStart other(SingleInstance::DefaultName(), Sample("practice_loop.rs"));
        QVERIFY(!other.Join());
    }
    SecondStart same(name, Sample("spring_trail_run.rs"));
    QTRY_COMPARE(received, QStringList{Sample("spring_trail_run.rs")});
    QVERIFY(same.Join());
#else
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("a")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("b")));
    const QByteArray a = QFile::encodeName(root.filePath(QStringLiteral("a")));
    const QByteArray b = QFile::encodeName(root.filePath(QStringLiteral("b")));
    ::chmod(a.constData(), 0700);
    ::chmod(b.constData(), 0700);
    ScopedEnv wayland("WAYLAND_DISPLAY", QByteArray());
    ScopedEnv display("DISPLAY", ":1");

    QString nameA;
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", a);
        nameA = SingleInstance::DefaultName();
        ScopedEnv noUser("USER", QByteArray());
        QCOMPARE(SingleInstance::DefaultName(), nameA); // a missing USER changes nothing
    }
    QVERIFY(nameA.startsWith(QString::fromLocal8Bit(a)));
    SingleInstance first(nameA);
    QVERIFY(first.Listen());
    QStringList received;
    connect(&first, &SingleInstance::openRequested, this,
            [&received](const QString& path) { received << path; });

    // Another login (another runtime folder) and another display of the
    // same user find nobody: they open windows of their own.
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", b);
        QVERIFY(SingleInstance::DefaultName() != nameA);
        SecondStart other(SingleInstance::DefaultName(), Sample("practice_loop.rs"));
        QVERIFY(!other.Join());
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", a);
        ScopedEnv otherDisplay("DISPLAY", ":2");
        QVERIFY(SingleInstance::DefaultName() != nameA);
        SecondStart other(SingleInstance::DefaultName(), Sample("practice_loop.rs"));
        QVERIFY(!other.Join());
    }
    // The same login and display reach it.
    SecondStart same(nameA, Sample("spring_trail_run.rs"));
    QTRY_COMPARE(received, QStringList{Sample("spring_trail_run.rs")});
    QVERIFY(same.Join());
#endif
}

void DocumentFlowTest::aPlantedSocketOrFolderIsNeverTalkedTo() {
#ifdef _WIN32
    QSKIP("the private socket folder and its owner are POSIX's; a named pipe has neither");
#else
    QTemporaryDir root;
    ScopedEnv runtime("XDG_RUNTIME_DIR", QByteArray());
    ScopedEnv temp("TMPDIR", QFile::encodeName(root.path()));
    const QString folder =
        root.filePath(QStringLiteral("vavorazer-%1").arg(static_cast<qulonglong>(::getuid())));

    // Someone made the private folder first and left it open: no hand-over.
    QVERIFY(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    QCOMPARE(SingleInstance::DefaultName(), QString());
    QCOMPARE(SingleInstance::HandOver(QString(), Sample("practice_loop.rs")),
             SingleInstance::HandOverResult::NoProgram);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const QString name = SingleInstance::DefaultName();
    QVERIFY(name.startsWith(folder));

    // A socket of another user at the very name: nothing is sent to it.
    if (::getuid() != 0)
        QSKIP("planting another user's socket needs root to hand it over to that user");
    QLocalServer planted;
    QVERIFY(planted.listen(name));
    QVERIFY(::chown(QFile::encodeName(name).constData(), 65534, 65534) == 0);
    bool connected = false;
    connect(&planted, &QLocalServer::newConnection, this, [&connected] { connected = true; });
    SecondStart second(name, Sample("practice_loop.rs"));
    QVERIFY(!second.Join());
    QTest::qWait(50);
    QVERIFY(!connected);
    // Nor does a program take it over to listen on it.
    SingleInstance program(name);
    QVERIFY(!program.Listen());
#endif
}

} // namespace vr

QTEST_MAIN(vr::DocumentFlowTest)
#include "document_flow_test.moc"
