// Started by startup_bench: "program ROUTE" starts the desktop program on
// the route with all three windows, "minimal ROUTE" a bare Qt main window
// with a table view of the route's entries; either ends as soon as every
// window has painted its contents. Qt's offscreen platform.
#include "paint_watch.h"

#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/program/application.h"
#include "gui/shell/prompts.h"
#include "gui/shell/qt_settings_store.h"
#include "gui/tables/table_scroll_view.h"
#include "gui/windows/top_level_window.h"
#include "route/route_file.h"

#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Ends the program once every watched window has painted.
class QuitWhenPainted : public vr::bench::PaintWatch {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const bool result = PaintWatch::eventFilter(object, event);
        // Start-up ends when the last window has painted: what comes after
        // (taking the windows down) is not part of it, for either program.
        if (event->type() == QEvent::Paint && AllPainted())
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return result;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: startup_probe program|minimal ROUTE.rs\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QuitWhenPainted watch;
    // A window that never shows (off the offscreen platform's screen) must
    // not hold the benchmark: after ten seconds the probe gives up.
    QTimer::singleShot(10000, qApp, [&watch] {
        std::fprintf(stderr, "startup_probe: %s\n", watch.Missing().c_str());
        QCoreApplication::exit(3);
    });
    if (std::strcmp(argv[1], "program") == 0) {
        // Nobody is there to answer a message about the file.
        vr::Prompts::SetTesting(true);
        QTemporaryDir dir;
        vr::QtSettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
        store.Write("RsView", vr::SettingValue{1});
        store.Write("RcView", vr::SettingValue{1});
        vr::Application app(store);
        if (!app.Start(QString::fromLocal8Bit(argv[2])))
            return 1;
        watch.Watch(app.MainFrame()->Form()->Grid()->viewport());
        for (int id : {vr::kRouteSheetFrame, vr::kRollChartFrame})
            watch.Watch(
                vr::FrameList::Instance().Find(id)->findChild<vr::TableScrollView*>()->viewport());
        return QApplication::exec();
    }
    // The floor: one main window with a table of as many rows.
    const vr::RouteFileRead read = vr::ReadRouteFile(argv[2]);
    const int rows = read.doc ? static_cast<int>(read.doc->entries.size()) : 0;
    QStandardItemModel model(rows, 4);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c)
            model.setItem(r, c, new QStandardItem(QString::number(r * 4 + c)));
    QMainWindow window;
    auto* table = new QTableView;
    table->setModel(&model);
    window.setCentralWidget(table);
    watch.Watch(table->viewport());
    window.show();
    return QApplication::exec();
}
