/*
 * Qt Test cases for printing route sheets and roll charts. They drive the program's windows with
 * key presses, answer its dialogs from timers, and read the written PDFs back through pdftotext's
 * -bbox output to check the words and where they stand. ReadPdf turns that output into pages and
 * positioned words. PrintDialogAnswers and the timer lambdas in the tests reschedule themselves
 * every 20 ms because each dialog runs its own modal loop inside the key press that opened it.
 * Tests that switch SharedPrinter to PDF set it back to native format afterwards. Prompts::Shown
 * collects the messages the program shows; tests clear it before acting and count it afterwards.
 */
#include "gui_fixture.h"

#include "gui/main_window/main_window.h"
#include "gui/shell/prompts.h"
#include "gui/tables/print_commands.h"
#include "gui/tables/roll_chart_print.h"
#include "gui/tables/route_sheet_print.h"
#include "gui/windows/roll_chart_view.h"
#include "gui/windows/roll_chart_window.h"
#include "gui/windows/route_sheet_view.h"
#include "gui/windows/route_sheet_window.h"
#include "route_sheet/route_sheet_table.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

using vr::test::GuiFixture;
using vr::test::PrintPdf;

namespace vr {

namespace {

// One word read from a PDF. page counts from 1, because it is the number of <page> elements seen
// before the word. box uses the same units as the page sizes.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};

// pages holds each page's width and height in order; a word's page is found at pages[word.page -
// 1].
struct PdfText {
    QList<QSizeF> pages;
    QList<PdfWord> words;
};

// The words of a PDF with where they stand, as pdftotext reads them.
PdfText ReadPdf(const QString& pdf) {
    QProcess run;
    // With -bbox, pdftotext writes an HTML listing; "-" as the output name sends it to standard
    // output instead of a file.
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Waits at most 60 seconds. If pdftotext fails or is cut off, the output is empty or partial
    // and fewer pages come back, which the callers' page checks catch.
    run.waitForFinished(60000);
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    // Static, so each pattern is compiled once across calls. The word pattern allows minus signs
    // because a box can start left of or above the page.
    static const QRegularExpression page(
        QLatin1String(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(
        QLatin1String(R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" )re"
                      R"re(yMax="([\d.-]+)">([^<]*)</word>)re"));
    PdfText text;
    // Matching line by line relies on each <page> and <word> element standing on a line of its
    // own.
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = page.match(line); m.hasMatch()) {
            text.pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        } else if (const QRegularExpressionMatch w = word.match(line); w.hasMatch()) {
            const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
            // The page field is the count of pages met so far, so every word on the first page
            // gets 1.
            text.words.append(
                {static_cast<int>(text.pages.size()), w.captured(5), QRectF(topLeft, bottomRight)});
        }
    }
    return text;
}

// Returns the first visible top-level window of type Frame, or null. Hidden windows of that type
// are passed over.
template <typename Frame> Frame* Find() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<Frame*>(window); frame && frame->isVisible())
            return frame;
    return nullptr;
}

// Answers the dialogs of a print as a user would, until told to stop: the
// print dialog by typing the PDF's name (when given) and its Print button,
// Qt's question about a file that exists by Yes.
class PrintDialogAnswers {
public:
    // Polling starts at once, so a timer is already pending when the test's key press enters the
    // dialog's modal loop. With an empty pdf, the dialog's file name is left as it is.
    explicit PrintDialogAnswers(const QString& pdf = {}) : m_pdf(pdf) { Poll(); }
    // Timers still pending when this object is destroyed see done set and return before they touch
    // this.
    ~PrintDialogAnswers() { *m_done = true; }
    PrintDialogAnswers(const PrintDialogAnswers&) = delete;
    PrintDialogAnswers& operator=(const PrintDialogAnswers&) = delete;
    // The number of times the print dialog's Print button was clicked.
    int PrintDialogs() const { return *m_printDialogs; }

private:
    // A chain of 20 ms single-shot timers that ends only once done turns true.
    void Poll() {
        // done and dialogs are copies of the shared pointers, so they stay valid after the object
        // is gone. m_pdf is read through this only after done has been checked.
        QTimer::singleShot(20, [done = m_done, dialogs = m_printDialogs, this] {
            if (*done)
                return;
            // Polled on while a click below runs the next dialog's loop.
            Poll();
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* print = qobject_cast<QPrintDialog*>(modal); print && print->isVisible()) {
                // The name is typed only when it differs, so a dialog met again on the next tick
                // is not retyped. selectAll followed by keyClicks replaces the text the way a user
                // would.
                if (auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
                    name && !m_pdf.isEmpty() && name->text() != m_pdf) {
                    name->selectAll();
                    QTest::keyClicks(name, m_pdf);
                }
                auto* buttons = print->findChild<QDialogButtonBox*>();
                if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr) {
                    // Counted before the click, because the click may not return until later
                    // dialogs have closed.
                    ++*dialogs;
                    QTest::mouseClick(ok, Qt::LeftButton);
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    QTest::mouseClick(yes, Qt::LeftButton);
            }
        });
    }
    QString m_pdf;
    // Shared with the pending timers; the destructor sets it to true to end the chain.
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    // Shared with the timers so the count survives clicks made after the object is gone.
    std::shared_ptr<int> m_printDialogs = std::make_shared<int>(0);
};

// The progress windows of the program: every one there, or the visible ones.
int ProgressWindows(bool visibleOnly) {
    // With visibleOnly false, hidden progress dialogs count too, so 0 means that none exists at
    // all.
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog*>(window) && (!visibleOnly || window->isVisible()))
            ++count;
    return count;
}

// Makes window active and sends Ctrl+P to its focused widget.
bool PressCtrlP(QWidget* window) {
    // Sets the active window and asks the window system to activate it, then waits. It returns
    // false if activation fails or if the focus is in another window, so Ctrl+P is never sent
    // elsewhere.
    QApplication::setActiveWindow(window);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        return false;
    // Any dialog Ctrl+P opens runs its modal loop inside this call and is answered by timers set
    // up beforehand.
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    GuiFixture::Settle();
    return true;
}

// The shared printer set to write a PDF, back to its own kind afterwards.
class PdfPrinter {
public:
    // The output format is set before the file name; SharedPrinter is the printer that the
    // windows' Print and Preview use.
    explicit PdfPrinter(const QString& file) {
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        SharedPrinter().setOutputFileName(file);
    }
    // Clears the file name and restores the native format, so a later print does not write to this
    // test's file.
    ~PdfPrinter() {
        SharedPrinter().setOutputFileName({});
        SharedPrinter().setOutputFormat(QPrinter::NativeFormat);
    }
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;
};

// True when pdftotext is found on the search path; the tests that read PDFs skip without it.
bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

#ifdef Q_OS_WIN
// The reason given by the tests that must answer the print dialog when they skip on Windows.
constexpr char kSystemPrintDialog[] =
    "Windows' print dialog is the system's own: no test can answer it, and it prints a PDF "
    "through a printer of Windows', never to Qt's PDF file";
#endif

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void printProposesAPdfNamedAfterTheRouteAndTheWindow();
    void everyWordOfALongNoteAndTitleReachesThePage_data();
    void everyWordOfALongNoteAndTitleReachesThePage();
    void theBatchPrintsThePagesTheWindowPrints_data();
    void theBatchPrintsThePagesTheWindowPrints();
    void aPrinterThatCannotStartSaysSo();
    void aPdfOverTheRouteIsRefusedBeforeAnyPageIsMade();
    void aFailedPdfClosesItsProgressBeforeItsMessage();
    void aLongPrintoutShowsItsProgressAndCancelStopsIt();
    void aPreviewCancelledByKeyShowsThePagesMadeSoFar_data();
    void aPreviewCancelledByKeyShowsThePagesMadeSoFar();
};

// Both kinds of printout on both paper sizes, given to the batch as --page-size.
void PrintingTest::everyWordOfALongNoteAndTitleReachesThePage_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("paper");
    QTest::newRow("route sheet, Letter") << "route-sheet"
                                         << "Letter";
    QTest::newRow("route sheet, A4") << "route-sheet"
                                     << "A4";
    QTest::newRow("roll chart, Letter") << "roll-chart"
                                        << "Letter";
    QTest::newRow("roll chart, A4") << "roll-chart"
                                    << "A4";
}

void PrintingTest::everyWordOfALongNoteAndTitleReachesThePage() {
    if (!HavePoppler())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(QString, kind);
    QFETCH(QString, paper);
    GuiFixture gui;
    // A note of 300 words, each of them different, and a title of 90 characters.
    QStringList note;
    // Builds "w001" to "w300". i is zero-padded to three digits, so 7 gives "w007" and no word is
    // a prefix of another. Because every word is different, counting each one can catch a word
    // lost or printed twice at a page break.
    for (int i = 1; i <= 300; ++i)
        note.append(QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0')));
    const QString title = QStringLiteral("Hollow Creek Motorcycle Club Annual Spring "
                                         "Time Keeping Enduro National Round Three Finals");
    // Keeps the title at 90 characters if its text is edited.
    QCOMPARE(title.size(), 90);
    const QString route = gui.Path(QStringLiteral("long_note.rs"));
    // arg(title, note) fills %1 and %2 in one pass, so a % inside either value is not substituted
    // again. toLatin1 is lossless here because the text is plain ASCII.
    GuiFixture::WriteAll(route, QStringLiteral("title %1\nspeed 0 24\nnote 1.00 %2\n"
                                               "known 2.00\nend 3.00\n")
                                    .arg(title, note.join(QLatin1Char(' ')))
                                    .toLatin1());
    const QString pdf = gui.Path(QStringLiteral("out.pdf"));
    // PrintPdf runs the batch printer of the given kind; status 0 means it succeeded.
    QCOMPARE(PrintPdf(gui, kind.toLatin1().constData(), route, pdf,
                      {QStringLiteral("--page-size"), paper})
                 .status,
             0);

    const PdfText text = ReadPdf(pdf);
    QVERIFY(!text.pages.isEmpty());
    QStringList found;
    for (const PdfWord& word : text.words) {
        const QSizeF page = text.pages[word.page - 1];
        // A box reaching past the page's edges means the word is cut off or printed off the paper.
        QVERIFY2(word.box.left() >= 0 && word.box.top() >= 0 && word.box.right() <= page.width() &&
                     word.box.bottom() <= page.height(),
                 qPrintable(QStringLiteral("'%1' on page %2 at %3,%4")
                                .arg(word.text)
                                .arg(word.page)
                                .arg(word.box.right())
                                .arg(word.box.bottom())));
        found.append(word.text);
    }
    // Each note word must appear exactly once: not lost, and not repeated across pages.
    for (const QString& word : note)
        QVERIFY2(found.count(word) == 1, qPrintable(word));
    // Title words are only required to be present, because the title may appear on more than one
    // page.
    for (const QString& word : title.split(QLatin1Char(' ')))
        QVERIFY2(found.contains(word), qPrintable(word));
}

void PrintingTest::theBatchPrintsThePagesTheWindowPrints_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("route sheet") << "route-sheet";
    QTest::newRow("roll chart") << "roll-chart";
}

// The window's print and the batch's print of the same route must agree on page count, first page
// size, and each word's text, page and top-left corner to within half a unit.
void PrintingTest::theBatchPrintsThePagesTheWindowPrints() {
    if (!HavePoppler())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(QString, kind);
    GuiFixture gui(true);
    const QString route = QStringLiteral(VR_SAMPLES_DIR "/hollow_creek_enduro.rs");
    QVERIFY(gui.Start(route));
    GuiFixture::Settle();

    // The window's printer, as Print and Preview find it, into a PDF.
    QPrinter& printer = SharedPrinter();
    const QString fromWindow = gui.Path(QStringLiteral("window.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fromWindow);
    // The printable area and the screen dpi, given to the printout as the window's own printing
    // passes them.
    const QSizeF printable = PrintableMillimetres(printer);
    const int dpi = TableScrollView::ScreenDpi();
    std::unique_ptr<PrintedDocument> document;
    if (kind == QStringLiteral("route-sheet")) {
        RouteSheetWindow* frame = Find<RouteSheetWindow>();
        const Route& doc = gui.App().Context().document.Doc();
        document = std::make_unique<RouteSheetPrint>(
            frame->SheetView()->GetTable(), PrintTitles(doc.title1, doc.title2, doc.title3),
            printable, dpi, frame->font().family());
    } else {
        RollChartWindow* frame = Find<RollChartWindow>();
        const RouteDocument& route = gui.App().Context().document;
        document = std::make_unique<RollChartPrint>(route.Doc(), route.Settings(), printable, dpi,
                                                    frame->font().family());
    }
    // PrintOrSay returns true when the pages were written.
    QVERIFY(PrintOrSay(gui.Main(), printer, *document));
    // Restores native output before the batch runs and before later cases use the shared printer.
    printer.setOutputFormat(QPrinter::NativeFormat);

    // The batch, on the paper it takes when not told.
    const QString fromBatch = gui.Path(QStringLiteral("batch.pdf"));
    // No --page-size is given, so matching the first page size shows the batch's default paper
    // equals the shared printer's.
    QCOMPARE(PrintPdf(gui, kind.toLatin1().constData(), route, fromBatch).status, 0);

    const PdfText window = ReadPdf(fromWindow);
    const PdfText batch = ReadPdf(fromBatch);
    QVERIFY(window.pages.size() >= 1);
    QCOMPARE(batch.pages.size(), window.pages.size());
    QCOMPARE(batch.pages.front(), window.pages.front());
    QCOMPARE(batch.words.size(), window.words.size());
    // Words are compared by index in reading order, which holds because both PDFs have the same
    // layout.
    for (qsizetype i = 0; i < batch.words.size(); ++i) {
        const PdfWord& a = batch.words[i];
        const PdfWord& b = window.words[i];
        QCOMPARE(a.text, b.text);
        QCOMPARE(a.page, b.page);
        // A tolerance of half a unit allows for rounding in the positions.
        QVERIFY2(std::abs(a.box.left() - b.box.left()) < 0.5 &&
                     std::abs(a.box.top() - b.box.top()) < 0.5,
                 qPrintable(a.text));
    }
}

void PrintingTest::aPrinterThatCannotStartSaysSo() {
    GuiFixture gui;
    QVERIFY(gui.Start(QStringLiteral(VR_SAMPLES_DIR "/practice_loop.rs")));
    const Route& doc = gui.App().Context().document.Doc();
    // The table is built straight from the document, without a window.
    const Table table = BuildRouteSheetTable(doc);
    // A fixed printable size in millimetres and 96 dpi, so the pages do not depend on the printer.
    const RouteSheetPrint pages(table, PrintTitles(doc.title1, doc.title2, doc.title3),
                                QSizeF(203.2, 266.7), 96, QApplication::font().family());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folders in this path are never created, so the printer cannot open the file.
    const QString nowhere = gui.Path(QStringLiteral("no/such/folder/sheet.pdf"));
    printer.setOutputFileName(nowhere);
    Prompts::Shown().clear();
    QVERIFY(!PrintOrSay(gui.Main(), printer, pages));
    // Exactly one message, and it names the file.
    QCOMPARE(Prompts::Shown().size(), 1);
    QVERIFY2(Prompts::Shown().front().contains(QStringLiteral("sheet.pdf")),
             qPrintable(Prompts::Shown().front()));

    // A printer that starts says nothing.
    printer.setOutputFileName(gui.Path(QStringLiteral("sheet.pdf")));
    Prompts::Shown().clear();
    QVERIFY(PrintOrSay(gui.Main(), printer, pages));
    QVERIFY(Prompts::Shown().isEmpty());
}

// Ctrl+P in the roll chart window with the PDF aimed at the route's own
// file: refused as the print dialog closes, before a page is made (so no
// progress window, moving or not, stands over the message), in a message
// that says what to do instead; the route stays as it was.
void PrintingTest::aPdfOverTheRouteIsRefusedBeforeAnyPageIsMade() {
#ifdef Q_OS_WIN
    QSKIP(kSystemPrintDialog);
#endif
    GuiFixture gui(true);
    const QString route = gui.Path(QStringLiteral("mine.rs"));
    GuiFixture::WriteAll(route,
                         GuiFixture::ReadAll(test::Sample("hollow_creek_enduro.rs")).toLatin1());
    QVERIFY(gui.Start(route));
    const QString before = GuiFixture::ReadAll(route);
    // The PDF output is aimed at the route's own file.
    PdfPrinter pdf(route);
    int progressThen = -1;
    // Records how many progress dialogs exist, visible or not, when the message is shown; 0 shows
    // that none was ever created.
    Prompts::SetWhenShown([&](const QString&) { progressThen = ProgressWindows(false); });
    // The print dialog also gets the route's path typed in, so it is the name the user confirms.
    PrintDialogAnswers answers(route);
    Prompts::Shown().clear();
    QVERIFY(PressCtrlP(Find<RollChartWindow>()));
    Prompts::SetWhenShown({});
    // Exactly one print dialog was accepted.
    QCOMPARE(answers.PrintDialogs(), 1);
    QCOMPARE(Prompts::Shown().size(), 1);
    const QString text = Prompts::Shown().front();
    // The message quotes the path in curly quotes.
    QVERIFY2(text.contains(QStringLiteral("\u201C%1\u201D").arg(route)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("route sheet file")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("choose another name")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("written")), qPrintable(text));
    QCOMPARE(progressThen, 0);
    // The route file is unchanged.
    QCOMPARE(GuiFixture::ReadAll(route), before);
}

// A long roll chart printed by Ctrl+P to a PDF on a stick pulled out while
// the pages are made (its folder gone): the write fails after the progress
// has shown, and the progress is gone before the message shows.
void PrintingTest::aFailedPdfClosesItsProgressBeforeItsMessage() {
#ifdef Q_OS_WIN
    QSKIP(kSystemPrintDialog);
#endif
    GuiFixture gui(true);
    const QString route = gui.Path(QStringLiteral("long.rs"));
    QByteArray loops;
    // Three loops end in reset_0 999 and the fourth in end 999: four 999-mile loops at 6 mph, long
    // enough for the progress window to appear.
    for (int loop = 1; loop <= 4; ++loop)
        loops += loop < 4 ? "speed 0 6\nreset_0 999\n" : "speed 0 6\nend 999\n";
    GuiFixture::WriteAll(route, loops);
    QVERIFY(gui.Start(route));
    const QString stick = gui.Path(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(stick));
    const QString target = stick + QStringLiteral("/chart.pdf");
    PdfPrinter pdf(target);
    bool progressShown = false;
    // Polls every 20 ms until a progress dialog is visible, then deletes the folder so the PDF
    // write fails after pages have started. The lambda reschedules itself by reference, which
    // works because watch lives until the test ends.
    std::function<void()> watch = [&] {
        progressShown = ProgressWindows(true) > 0;
        if (progressShown)
            QDir(stick).removeRecursively();
        else
            QTimer::singleShot(20, watch);
    };
    QTimer::singleShot(20, watch);
    int progressThen = -1;
    // Only visible progress windows count here; 0 means the progress was closed before the
    // message.
    Prompts::SetWhenShown([&](const QString&) { progressThen = ProgressWindows(true); });
    PrintDialogAnswers answers(target);
    Prompts::Shown().clear();
    QVERIFY(PressCtrlP(Find<RollChartWindow>()));
    Prompts::SetWhenShown({});
    QCOMPARE(answers.PrintDialogs(), 1);
    QVERIFY(progressShown);
    QCOMPARE(Prompts::Shown().size(), 1);
    const QString text = Prompts::Shown().front();
    QVERIFY2(text.startsWith(QStringLiteral("The PDF could not be written to")), qPrintable(text));
    // The message ends with the system's reason for the failure.
    QVERIFY2(text.contains(QStringLiteral("No such file or directory.")), qPrintable(text));
    QCOMPARE(progressThen, 0);
    // No partial file is left behind.
    QVERIFY(!QFile::exists(target));
}

// Four loops of 999 miles at 6 mph: about 40,000 chart rows, hundreds of
// sheets. The progress shows when printing takes longer than half a second;
// a click on Cancel stops it without a message, and a PDF is written whole
// or not at all: the file there before stays as it was.
void PrintingTest::aLongPrintoutShowsItsProgressAndCancelStopsIt() {
    GuiFixture gui;
    const QString route = gui.Path(QStringLiteral("long.rs"));
    QByteArray loops;
    for (int loop = 1; loop <= 4; ++loop)
        loops += loop < 4 ? "speed 0 6\nreset_0 999\n" : "speed 0 6\nend 999\n";
    GuiFixture::WriteAll(route, loops);
    QVERIFY(gui.Start(route));
    const RouteDocument& document = gui.App().Context().document;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = gui.Path(QStringLiteral("chart.pdf"));
    // Known contents are written first, so the check at the end shows the file was not touched.
    GuiFixture::WriteAll(pdf, "the old file");
    printer.setOutputFileName(pdf);
    const RollChartPrint chart(document.Doc(), document.Settings(), PrintableMillimetres(printer),
                               96, QApplication::font().family());
    // More than 300 pages, so printing runs well past the delay before the progress appears.
    QVERIFY(chart.PageCount() > 300);

    QString label;
    // A QVERIFY failing in this callback returns only from the callback, but the failure is still
    // recorded and fails the test.
    test::WhenDialogOpens([&label](QWidget* dialog) {
        auto* progress = qobject_cast<QProgressDialog*>(dialog);
        QVERIFY(progress);
        label = progress->labelText();
        // The first push button found in the dialog is taken as the Cancel button.
        QPushButton* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    Prompts::Shown().clear();
    // A cancelled print returns false and shows no message.
    QVERIFY(!PrintOrSay(gui.Main(), printer, chart));
    QVERIFY2(label.startsWith(QStringLiteral("Printing page ")), qPrintable(label));
    QVERIFY(Prompts::Shown().isEmpty());
    QCOMPARE(GuiFixture::ReadAll(pdf), QStringLiteral("the old file"));
}

void PrintingTest::aPreviewCancelledByKeyShowsThePagesMadeSoFar_data() {
    QTest::addColumn<bool>("rollChart");
    QTest::addColumn<int>("cancelKey");
    // Escape rejects the progress dialog, while Space presses whichever button has focus.
    QTest::newRow("roll chart, Escape") << true << int(Qt::Key_Escape);
    QTest::newRow("roll chart, Cancel by Space") << true << int(Qt::Key_Space);
    QTest::newRow("route sheet, Escape") << false << int(Qt::Key_Escape);
}

// Shift+P on a long route, the preview's progress stopped by a key: the
// preview shows what was made (it once drew pages its printer had freed and
// took the program down), and the program goes on.
void PrintingTest::aPreviewCancelledByKeyShowsThePagesMadeSoFar() {
    QFETCH(bool, rollChart);
    QFETCH(int, cancelKey);
    GuiFixture gui(true);
    const QString route = gui.Path(QStringLiteral("long.rs"));
    // The roll chart is long on 9 loops of 999.99 miles at 6 mph; the route
    // sheet on 15,000 entries.
    QByteArray loops;
    // For the route sheet, loop 1 also gets 15,000 known entries. i / 100 gives the whole miles
    // and 10 + i % 90 a two-digit fraction from 10 to 99. For example, i = 1234 gives 12 and 10 +
    // 64, which is "known 12.74".
    for (int loop = 1; loop <= 9; ++loop) {
        loops += "speed 0 6\n";
        if (!rollChart && loop == 1)
            for (int i = 1; i <= 15'000; ++i)
                loops += "known " + QByteArray::number(i / 100) + "." +
                         QByteArray::number(10 + i % 90) + "\n";
        loops += loop < 9 ? "reset_0 999.99\n" : "end 999.99\n";
    }
    GuiFixture::WriteAll(route, loops);
    QVERIFY(gui.Start(route));
    // The entry count is kept to check afterwards that the route is unchanged.
    const std::size_t entries = gui.App().Context().document.Doc().entries.size();
    QWidget* window = rollChart ? static_cast<QWidget*>(Find<RollChartWindow>())
                                : static_cast<QWidget*>(Find<RouteSheetWindow>());
    QVERIFY(window);
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    bool cancelled = false;
    int pagesShown = -1;
    QImage shown;
    // Polls every 20 ms. The first visible progress dialog gets the cancel key once, and cancelled
    // stops it being sent twice. The preview that opens after the cancel is measured, grabbed and
    // closed with Escape, which ends the chain. A preview seen before the cancel is ignored.
    std::function<void()> answer = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* progress = qobject_cast<QProgressDialog*>(modal);
            progress && !cancelled && progress->isVisible()) {
            cancelled = true;
            // The key goes to the focused widget, as a user's keystroke would.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : progress,
                            static_cast<Qt::Key>(cancelKey));
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
                   preview && cancelled && preview->isVisible()) {
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            // Gives -1 when no preview widget is found, which fails the check below.
            pagesShown = pages ? pages->pageCount() : -1;
            // Painting the preview plays every page in view.
            shown = preview->grab().toImage();
            QTest::keyClick(preview, Qt::Key_Escape);
            return;
        }
        QTimer::singleShot(20, answer);
    };
    QTimer::singleShot(20, answer);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == window);
    // Shift+P opens the preview; the progress and preview loops run inside this call, driven by
    // answer.
    QTest::keyClick(focus, Qt::Key_P, Qt::ShiftModifier);

    QVERIFY(cancelled);
    QVERIFY2(pagesShown > 0, qPrintable(QString::number(pagesShown)));
    QVERIFY(!shown.isNull());
    // A cancelled preview shows no message.
    QVERIFY(Prompts::Shown().isEmpty());
    // The program is still there, with its route.
    QCOMPARE(gui.App().Context().document.Doc().entries.size(), entries);
}

// The PDF the print dialog proposes is named after the route and the window,
// whatever the last PDF printed was (once, the route sheet's, which Print
// in the roll chart then wrote over).
void PrintingTest::printProposesAPdfNamedAfterTheRouteAndTheWindow() {
#ifdef Q_OS_WIN
    QSKIP(kSystemPrintDialog);
#endif
    GuiFixture gui(true);
    const QString route = gui.Path(QStringLiteral("spring.rs"));
    // Copied under the name spring.rs, because the proposed PDF name is built from the route's
    // name.
    QFile::copy(QStringLiteral(VR_SAMPLES_DIR "/spring_trail_run.rs"), route);
    QVERIFY(gui.Start(route));
    QPrinter& printer = SharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The shared printer is left holding a route-sheet PDF name, as if the route sheet had been
    // printed last.
    printer.setOutputFileName(gui.Path(QStringLiteral("spring - Route Sheet.pdf")));

    QWidget* chart = Find<RollChartWindow>();
    QVERIFY(chart);
    QApplication::setActiveWindow(chart);
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QString proposed;
    // Reads the printer's output name as the dialog opens, then presses Escape to cancel the
    // print.
    test::WhenDialogOpens([&proposed, &printer](QWidget* dialog) {
        proposed = printer.outputFileName();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(proposed, gui.Path(QStringLiteral("spring_Rado_Voroz.pdf")));
    // Restores native output for the cases that run later.
    printer.setOutputFormat(QPrinter::NativeFormat);
}

} // namespace vr

// QTEST_MAIN creates the QApplication and runs every slot. The .moc include is needed because
// PrintingTest is declared with Q_OBJECT in this .cpp file.
QTEST_MAIN(vr::PrintingTest)
#include "printing_test.moc"
