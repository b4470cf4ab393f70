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

// A POSIX file name is bytes, not always UTF-8 (an old disk's "caf\xE9.rs"
// in Latin-1): as UTF-16 text for a window, valid UTF-8 is decoded and each
// other byte becomes one of the lone code units U+DC80 to U+DCFF, which no
// decoded text holds, so that NameBytesFromText gives the very bytes back.
std::u16string TextFromNameBytes(std::string_view bytes);
std::string NameBytesFromText(std::u16string_view text);
// The text for the eye: each byte kept that way shown as its Latin-1 letter.
std::u16string ShownNameText(std::u16string_view text);

} // namespace vr
