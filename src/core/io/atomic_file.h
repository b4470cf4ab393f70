#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vr {

// Writes bytes to path so that a reader finds either the whole new text or
// the old file untouched; the one writer for every file the programs make.
// - A plain file (or a new one) is replaced by a rename: the bytes go to a new
//   file beside it, created with the old file's permissions (never wider) and,
//   where the writer may, its owner; set-user and set-group ids are dropped;
//   the file and then its folder are synced before the rename counts as done.
//   Ctrl+C or a termination signal during the write removes the new file.
// - A symbolic link is followed: its final target is what gets replaced.
// - A device, pipe or socket is written directly, never renamed over; a pipe
//   that no program reads is refused rather than waited on.
// - A folder, a read-only file and an empty name are refused.
// On Windows (atomic_file_windows.cpp) the same rules hold as far as that
// system has the things they speak of: names go to the system as UTF-16, a
// target that another program holds open is tried again for a moment and
// then refused, and the new file is flushed to the disk before the move.
// Returns why nothing (or, for a device, not everything) was written, or an
// empty text on success.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// True when both names lead to the same existing file, also through links.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// What is made from a route sheet file (an export, a PDF) is never written
// over that file: refused, nothing written. Otherwise as WriteFileAtomically.
inline constexpr const char* kOutputIsTheRoute =
    "it is the route sheet itself; nothing was written";
inline std::string WriteOutputOf(const std::filesystem::path& route,
                                 const std::filesystem::path& path, std::string_view bytes) {
    if (IsSameFile(route, path))
        return kOutputIsTheRoute;
    return WriteFileAtomically(path, bytes);
}

// A temporary name beside target for a new file, made anew on each call.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);

} // namespace vr
