#pragma once

#include "layout/placement.h"
#include "settings/settings_store.h"

#include <string>
#include <vector>

namespace vr {

// A window's stored frame, as RestoredPlacement takes it back onto the
// available areas of the screens (at least as large as the window needs,
// wholly on one screen, shrunk when larger); else, with usedDefault set, the
// default for a 1600 x 1200 screen scaled to the primary screen.
WindowRect ReadPlacement(const SettingsStore& store, const std::string& name,
                         const WindowRect& designDefault, FrameSize needs,
                         bool* usedDefault = nullptr);
// Saves a window's normal frame.
void WritePlacement(SettingsStore& store, const std::string& name, const WindowRect& frame);
// The areas of every screen that windows may take, the primary first.
std::vector<WindowRect> AvailableScreens();

} // namespace vr
