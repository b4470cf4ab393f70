#include "gui/app/single_instance.h"
#include "gui/main_window/about_dialog.h"
#include "gui/program/application.h"
#include "gui/shell/path_name.h"
#include "gui/shell/prompts.h"
#include "gui/shell/qt_settings_store.h"
#include "gui/tables/batch_pdf.h"
#include "io/remove_on_signal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Printing to a PDF needs no window: without a display, Qt's offscreen
// platform serves. Windows always has its own platform, which prints
// without showing a window.
void UseOffscreenForBatchWork(int argc, char* argv[]) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    return;
#endif
    bool batch = false;
    for (int i = 1; i < argc; ++i)
        batch = batch || std::strcmp(argv[i], "--print-pdf") == 0;
    if (batch && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

namespace {

// Running out of memory ends the program with a clear word and status 2,
// never with the C++ run-time's abort, also where the exception cannot reach
// main (a function that may not throw, a Qt event handler).
[[noreturn]] void OnTerminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            std::fputs("vavorazer: out of memory\n", stderr);
            std::_Exit(2);
        } catch (...) {
        }
    }
    std::abort();
}

// Qt cannot carry an exception out of an event handler: running out of
// memory there is said here, in a message box when a window is open, and the
// program ends, since the document may be half changed.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            std::fputs("vavorazer: out of memory\n", stderr);
            if (!topLevelWidgets().isEmpty())
                vr::Prompts::Warning(nullptr,
                                     QStringLiteral("Vavo Razer ran out of memory and must close; "
                                                    "changes since the last save are lost.\n"
                                                    "The route is larger than this computer "
                                                    "can hold."));
            std::_Exit(2);
        }
    }
};

// A Windows program without a console of its own (no black window beside
// the desktop program) writes its messages to the console it was started
// from, if any, unless they already go somewhere (a file, a pipe).
void UseTheStartingConsole() {
#ifdef _WIN32
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if ((err == nullptr || err == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

int Run(int argc, char* argv[]) {
    UseTheStartingConsole();
    UseOffscreenForBatchWork(argc, argv);
    Application application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TarnovaTools"));
    QApplication::setApplicationName(QStringLiteral("Tarnova Vavo Razer"));
    // No display name: the platform would append it to every caption, and
    // the captions are the program's own ("spring.rs - Route Sheet").
    QApplication::setApplicationVersion(QStringLiteral("3.1.1"));
    QApplication::setDesktopFileName(QStringLiteral("vavorazer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Route sheets and roll charts for time-keeping enduro riders."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("route"),
                                 QStringLiteral("A route sheet file (.rs) to open."),
                                 QStringLiteral("[ROUTE.rs]"));
    const QCommandLineOption printPdf(
        QStringLiteral("print-pdf"),
        QStringLiteral("Print the route sheet or the roll chart of ROUTE.rs into OUT.pdf, "
                       "without a window."),
        QStringLiteral("route-sheet|roll-chart"));
    const QCommandLineOption pageSize(
        QStringLiteral("page-size"),
        QStringLiteral("Paper for --print-pdf: Letter or A4 (by default the paper Print uses)."),
        QStringLiteral("size"));
    parser.addOption(printPdf);
    parser.addOption(pageSize);
    // The arguments as given: a file name's bytes that are not UTF-8 are kept.
    parser.process(vr::ArgumentsOf(argc, argv));
    const QStringList args = parser.positionalArguments();
    if (parser.isSet(printPdf)) {
        if (args.size() != 2) {
            std::fputs("usage: vavorazer --print-pdf route-sheet|roll-chart ROUTE.rs OUT.pdf "
                       "[--page-size Letter|A4]\n",
                       stderr);
            return 2;
        }
        const vr::QtSettingsStore store;
        return vr::PrintPdf(parser.value(printPdf), args[0], args[1], parser.value(pageSize), store,
                            std::cerr);
    }
    if (args.size() > 1) {
        std::fputs("vavorazer: give at most one route sheet file\n", stderr);
        return 2;
    }
    const QString path = args.isEmpty() ? QString() : QFileInfo(args.front()).absoluteFilePath();

    const QString instanceName = vr::SingleInstance::DefaultName();
    if (!path.isEmpty()) {
        switch (vr::SingleInstance::HandOver(instanceName, path)) {
        case vr::SingleInstance::HandOverResult::HandedOver:
            return 0; // the program that runs already opens it
        case vr::SingleInstance::HandOverResult::NoAnswer: {
            // Never a second window on the file the running program may
            // still be asked about: the user is told instead.
            const QString text =
                QStringLiteral("Vavo Razer is running but did not answer within %1 seconds; it "
                               "may be busy with a long piece of work.\n\u201C%2\u201D was "
                               "not opened. Open it again once Vavo Razer is free.")
                    .arg(vr::SingleInstance::kAnswerTimeoutMs / 1000)
                    .arg(vr::ShownPath(path));
            std::fprintf(stderr, "vavorazer: %s\n", text.toLocal8Bit().constData());
            vr::Prompts::Warning(nullptr, text);
            return 1;
        }
        case vr::SingleInstance::HandOverResult::NoProgram:
            break;
        }
    }

    vr::QtSettingsStore store;
    vr::Application app(store);
    if (!app.Start(path)) {
        std::fprintf(stderr, "vavorazer: cannot open '%s'\n", vr::PathBytes(args.front()).c_str());
        return 1;
    }
    app.ListenForOtherStarts(instanceName);
    const int status = QApplication::exec();
    store.Sync();
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    std::set_terminate(OnTerminate);
    vr::ReportFileSizeLimitAsAnError();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("vavorazer: out of memory\n", stderr);
    }
    return 2;
}
