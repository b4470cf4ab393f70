#include "gui/shell/placement_io.h"

#include "settings/settings_table.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vr {

namespace {

WindowRect FromQRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

WindowRect ReadPlacement(const SettingsStore& store, const std::string& name,
                         const WindowRect& designDefault, bool* usedDefault) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryRect = primary ? primary->geometry() : QRect(0, 0, 1600, 1200);
    const std::optional<WindowRect> saved = ParsePlacement(ReadTextSetting(store, name));
    if (usedDefault)
        *usedDefault = !saved;
    if (!saved)
        return ScaleToScreen(designDefault,
                             ScaleForScreen(primaryRect.width(), primaryRect.height()));
    std::vector<WindowRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(FromQRect(screen->availableGeometry()));
    const QRect available = primary ? primary->availableGeometry() : primaryRect;
    return BringOnScreen(*saved, screens, FromQRect(available));
}

void WritePlacement(SettingsStore& store, const std::string& name, const QWidget& window) {
    WindowRect rect;
    if (window.isMaximized() || window.isMinimized() || window.isFullScreen()) {
        rect = FromQRect(window.normalGeometry());
    } else {
        rect = {window.pos().x(), window.pos().y(), window.width(), window.height()};
    }
    store.Write(name, SettingValue{FormatPlacement(rect)});
}

void ApplyPlacement(QWidget& window, const WindowRect& rect) {
    window.resize(std::max(rect.width, 1), std::max(rect.height, 1));
    window.move(rect.x, rect.y);
}

} // namespace vr
