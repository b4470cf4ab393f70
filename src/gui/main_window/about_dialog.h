#pragma once

class QWidget;

namespace vr {

inline constexpr const char* kProductName = "Tarnova Vavo Razer";
inline constexpr const char* kVersionText = "Version 3.1.1";

// The About box: the icon, the product name and version, a contact line.
void ShowAboutDialog(QWidget* parent);

} // namespace vr
