#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File names as text. The program carries a file name that it got as text
// (a command-line argument, a name from a file dialog) as UTF-8; on Windows
// the file system wants it as UTF-16, which the narrow "ANSI" calls would
// garble for any character outside the user's code page. Elsewhere a name
// is the file system's own bytes and passes through unchanged.
namespace vr {

std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

} // namespace vr
