#include "gui_fixture.h"

#include "editing/entry_grid.h"
#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_model.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/shell/deferred_icons_style.h"
#include "gui/shell/prompts.h"
#include "gui/windows/route_sheet_window.h"
#include "gui/windows/top_level_window.h"
#include "route/action_vocabulary.h"
#include "route/text_format.h"
#include "route_from_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

using vr::test::Action;
using vr::test::GuiFixture;
using vr::test::Sample;
using vr::test::WhenDialogOpens;

namespace vr {

namespace {

// What a rider types for an action in the Action cell: its first letter,
// again for the second label with that letter; nothing for Speed, which
// the new row shows already.
QString ActionKeys(std::int32_t action) {
    switch (action) {
    case kSpeed:
        return {};
    case kReset0:
        return QStringLiteral("rr");
    case kFreeZone:
        return QStringLiteral("ff");
    default:
        return QString::fromLatin1(std::string(ActionLabel(action)).substr(0, 1).c_str()).toLower();
    }
}

QString Mile(std::int32_t hundredths) {
    return QString::fromStdString(Format("%d.%02d", hundredths / 100, hundredths % 100));
}

QString ValueKeys(const RouteEntry& entry) {
    switch (entry.action) {
    case kSpeed:
        return QString::number(entry.speed);
    case kFreeTime:
    case kBreak:
        return QString::number(entry.minutes);
    case kReset:
        return Mile(entry.resetTo);
    case kFreeZone:
        return Mile(entry.zoneEnd);
    case kNote:
        return QString::fromLatin1(entry.note.Str().c_str());
    default:
        return {};
    }
}

// Keys pressed, and how many of them were the data itself.
struct KeyCount {
    int data = 0;
    int cells = 0;
    int keys = 0;
};

void Type(const QString& text, KeyCount& count) {
    GuiFixture::TypeKeys(text);
    count.data += static_cast<int>(text.size());
    count.keys += static_cast<int>(text.size());
}

void Leave(int key, KeyCount& count) {
    GuiFixture::PressKey(key);
    ++count.cells;
    ++count.keys;
}

// Setup through its keys: Alt+E, the titles and the key time, Enter.
void TypeSetup(const Route& doc) {
    bool opened = false;
    WhenDialogOpens([&](QWidget* dialog) {
        opened = dialog->objectName() == QStringLiteral("setupDialog");
        const std::pair<const char*, std::string> fields[] = {
            {"title1", doc.title1},
            {"title2", doc.title2},
            {"title3", doc.title3},
            {"keyTime", Format("%d:%02d", doc.keyTime / 60, doc.keyTime % 60)},
        };
        for (const auto& [name, text] : fields) {
            auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString::fromLatin1(text.c_str()));
        }
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("keyTime")), Qt::Key_Return);
    });
    GuiFixture::PressKey(Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(opened); // a button's key clicks it a moment later, as it shows the press
}

} // namespace

class TypingTest : public QObject {
    Q_OBJECT

private slots:
    void aRouteTypedWithTheRidersKeysSavesAsWrittenByHand_data();
    void aRouteTypedWithTheRidersKeysSavesAsWrittenByHand();
    void aRoutePastedFromASpreadsheetSavesAsWrittenByHand();
    void aValueWithAnotherUnitIsRefusedTypedOrPasted_data();
    void aValueWithAnotherUnitIsRefusedTypedOrPasted();
    void aPasteOfMoreRowsThanAnyRouteAsksFirst();
    void aWiderWindowWidensTheValueColumn();
    void rowNumbersChooseWholeRowsToCopyAndDelete();
    void keysTypedRightAfterAClickLandInOrder();
    void theActionIsChosenByItsBeginningAndShowsWhole();
    void aNewResetWaitsForItsDistance();
    void anEditorLeftUnchangedChangesNothing();
    void theGridHasTheFocusAtStart();
    void theGridShowsWhatAFreshPaintWould_data();
    void theGridShowsWhatAFreshPaintWould();
    void helpShowsItsPageAndCaptionsFollowSaveAs();
    void ctrlShiftSIsSaveAsInEveryWindow();
};

void TypingTest::aRouteTypedWithTheRidersKeysSavesAsWrittenByHand_data() {
    QTest::addColumn<QString>("sample");
    QTest::newRow("one loop") << QStringLiteral("practice_loop.rs");
    QTest::newRow("three loops") << QStringLiteral("hollow_creek_enduro.rs");
}

void TypingTest::aRouteTypedWithTheRidersKeysSavesAsWrittenByHand() {
    QFETCH(QString, sample);
    const QString path = Sample(sample.toLatin1().constData());
    const Route doc = test::DocFromText(GuiFixture::ReadAll(path).toStdString());
    GuiFixture gui;
    QVERIFY(gui.Start());
    TypeSetup(doc);

    // The first row's speed is current at start; every other row starts at
    // its Mile once the row before is stored.
    KeyCount count;
    Type(QString::number(doc.entries[0].speed), count);
    Leave(Qt::Key_Return, count);
    for (std::size_t i = 1; i < doc.entries.size(); ++i) {
        const RouteEntry& entry = doc.entries[i];
        QCOMPARE(gui.Grid()->currentIndex().column(), EntryGridModel::ViewColumn(kGridMile));
        Type(Mile(entry.mile), count);
        Leave(Qt::Key_Tab, count);
        const QString action = ActionKeys(entry.action);
        const QString value = ValueKeys(entry);
        Type(action, count);
        if (!value.isEmpty()) {
            Leave(Qt::Key_Tab, count);
            Type(value, count);
        }
        Leave(Qt::Key_Return, count);
        QCOMPARE(gui.Grid()->model()->rowCount(), static_cast<int>(i) + 2);
    }
    // Nothing but the data and one key to leave each cell.
    QCOMPARE(count.keys, count.data + count.cells);

    const QString saved = gui.Path(QStringLiteral("typed.rs"));
    Prompts::SetNextFileName(saved);
    GuiFixture::PressKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(GuiFixture::ReadAll(saved), GuiFixture::ReadAll(path));
    QVERIFY(Prompts::NothingQueued());
}

void TypingTest::aRoutePastedFromASpreadsheetSavesAsWrittenByHand() {
    const QString path = Sample("hollow_creek_enduro.rs");
    const Route doc = test::DocFromText(GuiFixture::ReadAll(path).toStdString());
    // As a club would type it in a spreadsheet: a heading, the file's
    // keywords, units after the numbers.
    QString text = QStringLiteral("Loop\tMile\tAction\tValue\n");
    for (const RouteEntry& entry : doc.entries) {
        QString value = ValueKeys(entry);
        if (entry.action == kSpeed)
            value += QStringLiteral(" mph");
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(entry.loop)
                    .arg(Mile(entry.mile),
                         QString::fromLatin1(ActionKeyword(entry.action).data(),
                                             ActionKeyword(entry.action).size()),
                         value);
    }
    text += QStringLiteral("1\t3.00\tjump\t\n");
    GuiFixture gui;
    QVERIFY(gui.Start());
    TypeSetup(doc);
    QApplication::clipboard()->setText(text);
    Prompts::Shown().clear();
    gui.Grid()->setFocus();
    GuiFixture::PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Prompts::Shown(), QStringList{QStringLiteral(
                                   "One pasted line was not taken:\n\nline 35 \"1 3.00 jump \": "
                                   "\"jump\" is not an action")});
    QCOMPARE(Action(gui.Main(), "actionUndo")->text(), QStringLiteral("&Undo Paste 33 rows"));
    const QString saved = gui.Path(QStringLiteral("pasted.rs"));
    Prompts::SetNextFileName(saved);
    GuiFixture::PressKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(GuiFixture::ReadAll(saved), GuiFixture::ReadAll(path));
}

// A value is a number with at most its cell's own unit after it, typed with
// real keys into the grid or pasted as a line with Ctrl+V: anything else is
// refused with its reason and nothing is stored; its own unit is taken in
// any case. (practice_loop: row 0 the speed at 0, 3 the free time, 5 the
// reset, 6 the known check.)
void TypingTest::aValueWithAnotherUnitIsRefusedTypedOrPasted_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");  // the same value as a pasted line
    QTest::addColumn<QString>("refusal"); // empty: taken
    const QString speed = QString::fromLatin1(EntryGrid::kSpeedWarning);
    const QString distance = QString::fromLatin1(EntryGrid::kDistanceWarning);
    const QString freeTime = QString::fromLatin1(EntryGrid::kFreeTimeWarning);
    QTest::newRow("kph") << 0 << int(kGridValue) << "24 kph"
                         << "1\t4.00\tSpeed\t24 kph" << speed;
    QTest::newRow("miles as a speed") << 0 << int(kGridValue) << "30 miles"
                                      << "1\t4.00\tSpeed\t30 miles" << speed;
    QTest::newRow("decimal comma speed") << 0 << int(kGridValue) << "2,5"
                                         << "1\t4.00\tSpeed\t2,5"
                                         << "Use a decimal point: 2.5";
    QTest::newRow("hours") << 3 << int(kGridValue) << "5 hours"
                           << "1\t4.00\tFree Time\t5 hours" << freeTime;
    QTest::newRow("km") << 5 << int(kGridValue) << "20 km"
                        << "1\t4.00\tReset To\t20 km" << distance;
    QTest::newRow("mph as a distance") << 5 << int(kGridValue) << "25 mph"
                                       << "1\t4.00\tReset To\t25 mph" << distance;
    QTest::newRow("decimal comma mile") << 6 << int(kGridMile) << "1,5"
                                        << "1\t1,5\tKnown\t"
                                        << "Use a decimal point: 1.5";
    QTest::newRow("MPH") << 0 << int(kGridValue) << "24 MPH"
                         << "1\t4.00\tSpeed\t24 MPH"
                         << "";
    QTest::newRow("Minutes") << 3 << int(kGridValue) << "7 Minutes"
                             << "1\t4.00\tFree Time\t7 Minutes"
                             << "";
    QTest::newRow("Miles") << 5 << int(kGridValue) << "9.50 Miles"
                           << "1\t4.00\tReset To\t9.50 Miles"
                           << "";
    QTest::newRow("mi") << 6 << int(kGridMile) << "10.25 mi"
                        << "1\t10.25 mi\tKnown\t"
                        << "";
}

void TypingTest::aValueWithAnotherUnitIsRefusedTypedOrPasted() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, refusal);
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    const RouteDocument& document = gui.App().Context().document;
    const EntryList before = document.Doc().entries;

    Prompts::Shown().clear();
    gui.TypeInCell(row, column, typed, Qt::Key_Return);
    GuiFixture::Settle();
    if (refusal.isEmpty()) {
        QVERIFY2(Prompts::Shown().isEmpty(), qPrintable(Prompts::Shown().join(QLatin1Char('|'))));
        QVERIFY(!(document.Doc().entries == before));
    } else {
        QCOMPARE(Prompts::Shown(), QStringList{refusal});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        GuiFixture::Settle();
        QCOMPARE(document.Doc().entries, before);
    }

    if (document.Session().IsModified())
        Prompts::SetNextAnswer(QMessageBox::No);
    GuiFixture::PressKey(Qt::Key_N, Qt::ControlModifier);
    const EntryList fresh = document.Doc().entries;
    QApplication::clipboard()->setText(pasted + QLatin1Char('\n'));
    Prompts::Shown().clear();
    gui.Grid()->setFocus();
    GuiFixture::PressKey(Qt::Key_V, Qt::ControlModifier);
    if (refusal.isEmpty()) {
        QVERIFY2(Prompts::Shown().isEmpty(), qPrintable(Prompts::Shown().join(QLatin1Char('|'))));
        QCOMPARE(document.Doc().entries.size(), fresh.size() + 1);
    } else {
        QCOMPARE(Prompts::Shown().size(), 1);
        const QString oneLine = refusal.simplified();
        QVERIFY2(Prompts::Shown().front().contains(oneLine), qPrintable(Prompts::Shown().front()));
        QCOMPARE(document.Doc().entries, fresh);
    }
}

// More rows than any route has are pasted only when the rider says so, as
// such a file is opened; and rows that would make the route larger than a
// route sheet file may be are refused whole, before any is added.
void TypingTest::aPasteOfMoreRowsThanAnyRouteAsksFirst() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    const EntryList before = gui.App().Context().document.Doc().entries;
    QString many;
    for (int i = 0; i < 25'000; ++i)
        many += QStringLiteral("%1.%2\tKnown\n").arg(i % 900).arg(i % 90 + 10);
    QApplication::clipboard()->setText(many);
    gui.Grid()->setFocus();

    Prompts::Shown().clear();
    Prompts::SetNextAnswer(QMessageBox::No);
    GuiFixture::PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Prompts::Shown().size(), 1);
    QVERIFY2(Prompts::Shown().front().startsWith(QStringLiteral("Paste 25000 rows?")),
             qPrintable(Prompts::Shown().front()));
    QCOMPARE(gui.App().Context().document.Doc().entries, before);

    Prompts::SetNextAnswer(QMessageBox::Yes);
    GuiFixture::PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(gui.App().Context().document.Doc().entries.size(), before.size() + 25'000);
    QCOMPARE(Action(gui.Main(), "actionUndo")->text(), QStringLiteral("&Undo Paste 25000 rows"));

    // 8 MiB of notes cannot be added to any route.
    const QString note = QString(1000, QLatin1Char('n'));
    QString tooMuch;
    for (int i = 0; i < 9'000; ++i)
        tooMuch += QStringLiteral("3.00\tNote\t") + note + QLatin1Char('\n');
    QApplication::clipboard()->setText(tooMuch);
    const EntryList pasted = gui.App().Context().document.Doc().entries;
    Prompts::Shown().clear();
    GuiFixture::PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Prompts::Shown(), QStringList{QString::fromLatin1(EntryGrid::kPasteTooLarge)});
    QCOMPARE(gui.App().Context().document.Doc().entries, pasted);
    QVERIFY(Prompts::NothingQueued());

    // A real box with a short message is wide enough for its caption whole
    // beside the frame's buttons.
    Prompts::SetTesting(false);
    int boxWidth = 0;
    int captionWidth = 0;
    WhenDialogOpens([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        boxWidth = box->width();
        captionWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        QTest::keyClick(box, Qt::Key_Return);
    });
    QApplication::clipboard()->setText(QStringLiteral("1\tjump\n"));
    gui.Grid()->setFocus();
    GuiFixture::PressKey(Qt::Key_V, Qt::ControlModifier);
    Prompts::SetTesting(true);
    QVERIFY2(boxWidth >= captionWidth + 10 * gui.Grid()->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 for %2").arg(boxWidth).arg(captionWidth)));
}

// A larger (or maximised) data-entry window gives its room to the grid's
// value column, where notes are cut; a whole note is in the cell's tooltip.
void TypingTest::aWiderWindowWidensTheValueColumn() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("hollow_creek_enduro.rs")));
    EntryGridView* grid = gui.Grid();
    const int value = EntryGridModel::ViewColumn(kGridValue);
    const int gridWidth = grid->width();
    const int valueWidth = grid->columnWidth(value);
    gui.Main()->resize(gui.Main()->width() + 400, gui.Main()->height());
    GuiFixture::Settle();
    QVERIFY2(grid->width() >= gridWidth + 350,
             qPrintable(QStringLiteral("%1 -> %2").arg(gridWidth).arg(grid->width())));
    QVERIFY(grid->columnWidth(value) >= valueWidth + 350);
    // The widths of the other columns stay as they were.
    QVERIFY(grid->columnWidth(EntryGridModel::ViewColumn(kGridMile)) < valueWidth);

    const QModelIndex note = grid->model()->index(2, value);
    QCOMPARE(grid->model()->data(note, Qt::DisplayRole).toString(),
             QStringLiteral("Leave start, right on Mill Road"));
    QCOMPARE(grid->model()->data(note, Qt::ToolTipRole).toString(),
             QStringLiteral("Leave start, right on Mill Road"));
}

void TypingTest::rowNumbersChooseWholeRowsToCopyAndDelete() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs"))); // one loop: the Loop column is locked
    EntryGridView* grid = gui.Grid();
    QHeaderView* numbers = grid->verticalHeader();
    const auto rowPoint = [numbers](int row) {
        return QPoint(numbers->width() / 2,
                      numbers->sectionViewportPosition(row) + numbers->sectionSize(row) / 2);
    };
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, rowPoint(2));
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(3));
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(6));
    GuiFixture::Settle();
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 3);

    GuiFixture::PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("1\t2.50\tNote\tGate - close it behind you\n"
                            "1\t5.00\tFree Time\t2  minutes\n"
                            "1\t10.00\tKnown\t\n"));
    GuiFixture::PressKey(Qt::Key_Delete);
    const EntryList& entries = gui.App().Context().document.Doc().entries;
    QCOMPARE(entries.size(), 5u);
    QCOMPARE(entries[2].action, kSpeed);
    QCOMPARE(Action(gui.Main(), "actionUndo")->text(), QStringLiteral("&Undo Delete 3 rows"));
}

void TypingTest::keysTypedRightAfterAClickLandInOrder() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    EntryGridView* grid = gui.Grid();
    const QModelIndex speed = grid->model()->index(4, EntryGridModel::ViewColumn(kGridValue));
    // The current cell clicked again, then typed into at once.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(speed).center());
    GuiFixture::Settle();
    QTest::keyClick(grid, Qt::Key_2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    QTest::qWait(QApplication::doubleClickInterval() + 200); // no late editor replaces them
    GuiFixture::PressKey(Qt::Key_Return);
    QCOMPARE(gui.App().Context().document.Doc().entries[4].speed, 24);
}

void TypingTest::theActionIsChosenByItsBeginningAndShowsWhole() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    EntryGridView* grid = gui.Grid();
    gui.TypeInCell(grid->model()->rowCount() - 1, kGridMile, QStringLiteral("11"), Qt::Key_Tab);
    GuiFixture::TypeKeys(QStringLiteral("ff"));
    auto* choice = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(choice);
    QCOMPARE(choice->currentText(), QStringLiteral("Free to"));
    // Every label fits the cell's choice, at this font.
    const QFontMetrics metrics(choice->font());
    for (int i = 0; i < choice->count(); ++i)
        QVERIFY2(metrics.horizontalAdvance(choice->itemText(i)) + 24 <= choice->width(),
                 qPrintable(choice->itemText(i)));
    GuiFixture::PressKey(Qt::Key_Escape);
    GuiFixture::PressKey(Qt::Key_Escape);
    QCOMPARE(gui.App().Context().document.Doc().entries.size(), 8u);
}

void TypingTest::aNewResetWaitsForItsDistance() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs"))); // its last reset goes to 9.00
    EntryGridView* grid = gui.Grid();
    const int append = grid->model()->rowCount() - 1;
    gui.TypeInCell(append, kGridMile, QStringLiteral("10.2"), Qt::Key_Tab);
    Prompts::Shown().clear();
    GuiFixture::TypeKeys(QStringLiteral("r"));
    GuiFixture::PressKey(Qt::Key_Return);
    GuiFixture::Settle();
    QCOMPARE(Prompts::Shown(), QStringList{QString::fromLatin1(EntryGrid::kResetTargetMissing)});
    QCOMPARE(gui.App().Context().document.Doc().entries.size(), 8u);
    QCOMPARE(grid->currentIndex(),
             grid->model()->index(append, EntryGridModel::ViewColumn(kGridValue)));
    GuiFixture::TypeKeys(QStringLiteral("11"));
    GuiFixture::PressKey(Qt::Key_Return);
    QCOMPARE(gui.App().Context().document.Doc().entries.size(), 9u);
    QCOMPARE(gui.App().Context().document.Doc().entries[7].resetTo, 1100);
}

void TypingTest::anEditorLeftUnchangedChangesNothing() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    EntryGridView* grid = gui.Grid();
    const QModelIndex value =
        grid->model()->index(grid->model()->rowCount() - 1, EntryGridModel::ViewColumn(kGridValue));
    // Clicked twice as a rider does, then opened with F2: an editor with
    // nothing in it.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(value).center());
    GuiFixture::Settle();
    QVERIFY(!grid->findChild<QLineEdit*>(QStringLiteral("cellEditor"))); // a click opens none
    GuiFixture::PressKey(Qt::Key_F2);
    auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
    QVERIFY(editor && editor->isVisible());
    // Focus leaves for another row.
    const QModelIndex other = grid->model()->index(2, EntryGridModel::ViewColumn(kGridMile));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(other).center());
    GuiFixture::Settle();
    QCOMPARE(value.data().toString(), QString());
    QVERIFY(!gui.App().Context().document.Session().IsModified());
    QVERIFY(!Action(gui.Main(), "actionUndo")->isEnabled());
}

void TypingTest::theGridHasTheFocusAtStart() {
    GuiFixture gui(true); // all three windows open
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(gui.Main()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(gui.Grid()));
    GuiFixture::TypeKeys(QStringLiteral("24"));
    GuiFixture::PressKey(Qt::Key_Return);
    QCOMPARE(gui.App().Context().document.Doc().entries[0].speed, 24);
    // New gives the grid the focus again.
    Prompts::SetNextAnswer(QMessageBox::No);
    GuiFixture::PressKey(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(gui.Grid()));
}

void TypingTest::theGridShowsWhatAFreshPaintWould_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    // A style that frames the current cell while the grid has the focus.
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

// The grid paints again only the row whose look a change of focus touches;
// what the window shows must be what painting the whole grid gives.
void TypingTest::theGridShowsWhatAFreshPaintWould() {
    QFETCH(QString, style);
    const QString before = DeferredIconsStyle::Underlying(QApplication::style())->name();
    QApplication::setStyle(style);
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    GuiFixture gui(true); // with the output windows, to switch to and back
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    EntryGridView* grid = gui.Grid();
    QWidget* cells = grid->viewport();
    // The cells, and the messages list, whose look activation leaves alone.
    QWidget* messages = gui.Main()->findChild<QListWidget*>(QStringLiteral("messages"))->viewport();
    const auto shownAsPaintedAfresh = [&] {
        GuiFixture::Settle();
        const QImage window = gui.Main()
                                  ->screen()
                                  ->grabWindow(gui.Main()->winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        for (QWidget* part : {cells, messages}) {
            const QImage shown =
                window.copy(QRect(part->mapTo(gui.Main(), QPoint(0, 0)), part->size()));
            if (shown != part->grab().toImage().convertToFormat(QImage::Format_RGB32))
                return false;
        }
        return true;
    };
    // The window as after keys moved the focus: styles then frame the
    // current cell of the widget with the focus.
    gui.Main()->setAttribute(Qt::WA_KeyboardFocusChange);
    QVERIFY(shownAsPaintedAfresh());
    // A speed typed and stored: the editor takes the focus and gives it back.
    GuiFixture::TypeKeys(QStringLiteral("24"));
    QVERIFY(grid->findChild<QLineEdit*>(QStringLiteral("cellEditor")));
    GuiFixture::PressKey(Qt::Key_Return);
    QVERIFY(shownAsPaintedAfresh());
    // An editor opened with F2 and left with Escape, then a move by key.
    GuiFixture::PressKey(Qt::Key_F2);
    GuiFixture::PressKey(Qt::Key_Escape);
    QVERIFY(shownAsPaintedAfresh());
    GuiFixture::PressKey(Qt::Key_Down);
    QVERIFY(shownAsPaintedAfresh());
    // A click on another row.
    const QModelIndex other = grid->model()->index(4, EntryGridModel::ViewColumn(kGridMile));
    QTest::mouseClick(cells, Qt::LeftButton, {}, grid->visualRect(other).center());
    QVERIFY(shownAsPaintedAfresh());
    // Rows chosen by their numbers, then to the next window and back: the
    // window inactive and active again.
    QTest::mouseClick(grid->verticalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(5, grid->rowViewportPosition(1) + 3));
    QTest::mouseClick(grid->verticalHeader()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(5, grid->rowViewportPosition(2) + 3));
    QVERIFY(shownAsPaintedAfresh());
    QTest::keyClick(gui.Main(), Qt::Key_F6);
    QTRY_VERIFY(QApplication::activeWindow() != gui.Main());
    QVERIFY(shownAsPaintedAfresh());
    while (QApplication::activeWindow() != gui.Main()) {
        QWidget* from = QApplication::activeWindow();
        QTest::keyClick(from, Qt::Key_F6);
        QTRY_VERIFY(QApplication::activeWindow() != from);
    }
    QVERIFY(shownAsPaintedAfresh());
}

void TypingTest::helpShowsItsPageAndCaptionsFollowSaveAs() {
    GuiFixture gui(true);
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    GuiFixture::PressKey(Qt::Key_F1);
    auto* help = gui.Main()->findChild<QTextBrowser*>(QStringLiteral("helpText"));
    QVERIFY(help);
    QVERIFY(help->toPlainText().contains(QStringLiteral("Route")));
    // Every key of every window's commands is in the table, beside the
    // command's name.
    const QString page = help->toPlainText();
    int keys = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        for (const QAction* action : window->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts()) {
                if (key.toString().contains(QStringLiteral("Backtab")))
                    continue;
                ++keys;
                QVERIFY2(page.contains(key.toString(QKeySequence::NativeText)),
                         qPrintable(key.toString() + QStringLiteral(" of ") + action->text()));
            }
    QVERIFY(keys >= 20);
    // (Quit's key is the platform's: none here, Ctrl+Q on most desktops.)
    for (const char* named : {"Ctrl+Y", "F6", "Ctrl+Tab", "Shift+F6", "Ctrl+P", "Shift+P", "Alt+E",
                              "Print Preview", "Previous window"})
        QVERIFY2(page.contains(QString::fromLatin1(named)), named);
    help->window()->close();

    const QString renamed = gui.Path(QStringLiteral("renamed.rs"));
    Prompts::SetNextFileName(renamed);
    Action(gui.Main(), "actionSaveAs")->trigger();
    GuiFixture::Settle();
    TopLevelWindow* sheet = FrameList::Instance().Find(kRouteSheetFrame);
    QVERIFY(sheet);
    QVERIFY(sheet->windowTitle().startsWith(QStringLiteral("renamed.rs[*] - Route Sheet")));
    QVERIFY(gui.Main()->windowTitle().startsWith(QStringLiteral("renamed.rs")));
}

void TypingTest::ctrlShiftSIsSaveAsInEveryWindow() {
    GuiFixture gui(true);
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    for (const int id : {kDataEntryFrame, kRouteSheetFrame, kRollChartFrame}) {
        TopLevelWindow* window = FrameList::Instance().Find(id);
        QVERIFY(window);
        BringForward(window);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == window);
        const QString name = gui.Path(QStringLiteral("saved_%1.rs").arg(id));
        Prompts::SetNextFileName(name);
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        GuiFixture::Settle();
        QVERIFY2(Prompts::NothingQueued(), qPrintable(window->objectName()));
        QVERIFY(GuiFixture::ReadAll(name).contains(QStringLiteral("title Practice Loop")));
        QVERIFY(gui.Main()->windowTitle().startsWith(QFileInfo(name).fileName()));
    }
}

} // namespace vr

QTEST_MAIN(vr::TypingTest)
#include "typing_test.moc"
