/*
 * Program entry. It parses the command line for at most one route file and passes that file to an
 * already running instance when one accepts it. Otherwise it starts the application with its
 * settings store, listens for later starts, runs the event loop, and syncs the store once the loop
 * ends.
 */
#include "gui/app/rs_app.h"
#include "gui/app/single_instance.h"
#include "gui/main_frame/about_dialog.h"
#include "gui/shell/qt_settings_store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TarnovaTools"));
    QApplication::setApplicationName(QStringLiteral("Tarnova Vavo Razer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vavo Razer"));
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
    // process() handles --help, --version and unknown options itself and exits the program for
    // them.
    parser.process(application);
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1) {
        std::fputs("vavorazer: give at most one route sheet file\n", stderr);
        return 2;
    }
    // The path is made absolute so that it still names the same file for a running instance whose
    // working directory differs.
    const QString path = args.isEmpty() ? QString() : QFileInfo(args.front()).absoluteFilePath();

    const QString instanceName = vr::SingleInstance::DefaultName();
    // Only a start with a file tries the hand-over; a bare start always runs its own instance.
    if (!path.isEmpty() && vr::SingleInstance::HandOver(instanceName, path))
        return 0; // the program that runs already opens it

    vr::QtSettingsStore store;
    vr::CRsApp app(store);
    if (!app.Start(path)) {
        std::fprintf(stderr, "vavorazer: cannot open '%s'\n", qPrintable(args.front()));
        return 1;
    }
    app.ListenForOtherStarts(instanceName);
    const int status = QApplication::exec();
    // Sync runs after the event loop returns, so settings written during the session are flushed
    // before the process exits.
    store.Sync();
    return status;
}
