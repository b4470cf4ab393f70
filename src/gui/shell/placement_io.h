#pragma once

#include "layout/placement.h"
#include "settings/settings_store.h"

#include <string>
#include <vector>

namespace vr {

// A window's stored frame: the saved text when it holds one, brought back
// onto a screen when it lies wholly off every one, shrunk onto its screen's
// available area when it is larger, and moved so that its title bar
// (titleBarHeight high) can be reached; else the default for a 1600 x 1200
// screen scaled to the primary screen.
WindowRect ReadPlacement(const SettingsStore& store, const std::string& name,
                         const WindowRect& designDefault, int titleBarHeight,
                         bool* usedDefault = nullptr);
// Saves a window's normal frame.
void WritePlacement(SettingsStore& store, const std::string& name, const WindowRect& frame);
// The areas of every screen that windows may take, the primary first.
std::vector<WindowRect> AvailableScreens();

} // namespace vr
