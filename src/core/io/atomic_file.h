#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vr {

// Writes bytes to path whole or not at all: into a new file beside it,
// flushed and closed, then renamed over it. On any failure (a full disk, a
// folder that cannot be written, on Windows a target that another program
// holds open) the existing file is left as it was, the new one removed, and
// the reason returned; an empty text means success. A read-only target is
// replaced and stays read-only, as a rename does it on POSIX systems.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A temporary name beside target for a new file, made anew on each call.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);

} // namespace vr
