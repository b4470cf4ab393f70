/*
 * Connects stored window frames to the screens Qt reports. AvailableScreens lists the usable
 * areas, primary first; ReadPlacement hands the stored text and those areas to RestoredPlacement
 * and, when that gives nothing, scales the design default to the primary screen. WritePlacement
 * stores a frame as FormatPlacement text.
 */
#include "gui/shell/placement_io.h"

#include "settings/settings_table.h"

#include <QGuiApplication>
#include <QScreen>

namespace vr {

namespace {

WindowRect FromQRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

std::vector<WindowRect> AvailableScreens() {
    std::vector<WindowRect> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen reported, the others are still listed.
    if (primary)
        screens.push_back(FromQRect(primary->availableGeometry()));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            screens.push_back(FromQRect(screen->availableGeometry()));
    // No screens at all: one 1600 x 1200 area, the size the defaults are designed for.
    if (screens.empty())
        screens.push_back({0, 0, 1600, 1200});
    return screens;
}

WindowRect ReadPlacement(const SettingsStore& store, const std::string& name,
                         const WindowRect& designDefault, FrameSize needs, bool* usedDefault) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // The whole primary screen, not its available area, sets the default's scale.
    const QRect primaryRect = primary ? primary->geometry() : QRect(0, 0, 1600, 1200);
    const std::vector<WindowRect> available = AvailableScreens();
    const std::optional<WindowRect> saved =
        RestoredPlacement(ReadTextSetting(store, name), available, needs);
    // usedDefault may be null, and then is not set.
    if (usedDefault)
        *usedDefault = !saved;
    if (!saved)
        return ScaleToScreen(designDefault,
                             ScaleForScreen(primaryRect.width(), primaryRect.height()));
    return *saved;
}

void WritePlacement(SettingsStore& store, const std::string& name, const WindowRect& frame) {
    store.Write(name, SettingValue{FormatPlacement(frame)});
}

} // namespace vr
