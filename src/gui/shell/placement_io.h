#pragma once

#include "layout/placement.h"
#include "settings/settings_store.h"

#include <string>

class QWidget;

namespace vr {

// A window's stored place: the saved text when it holds one, else the
// default for a 1600 x 1200 screen scaled to the primary screen; brought
// back onto a screen when it lies wholly off every one, and shrunk onto its
// screen's available area when it is larger.
WindowRect ReadPlacement(const SettingsStore& store, const std::string& name,
                         const WindowRect& designDefault, bool* usedDefault = nullptr);
// Saves the window's normal (not maximised, not minimised) rectangle.
void WritePlacement(SettingsStore& store, const std::string& name, const QWidget& window);
// Moves the window's frame to the rectangle's corner and gives its inside the size.
void ApplyPlacement(QWidget& window, const WindowRect& rect);

} // namespace vr
