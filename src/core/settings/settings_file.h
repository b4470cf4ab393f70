#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vr {

// The settings file holds a few short lines (recent files, window places);
// anything far larger is not the program's.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 1u << 20;

// Why the settings file at path, or the lock file written beside it while
// it is saved (path + ".lock"), cannot be used safely: a pipe or device in
// their place would hold the program until something answered, and a huge
// file would take long to read. Empty when both are plain, small files or
// absent. The program then runs on its defaults and writes nothing there.
std::string WhySettingsFileUnused(const std::filesystem::path& path);

} // namespace vr
