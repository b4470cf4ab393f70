#include "io/atomic_file.h"

#include "io/remove_on_signal.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vr {

namespace fs = std::filesystem;

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static thread_local std::mt19937_64 random(std::random_device{}());
    fs::path temporary = target;
    temporary += ".tmp-" + std::to_string(random() % 1000000000);
    return temporary;
}

// Windows has its own writer, in atomic_file_windows.cpp.
#ifndef _WIN32

namespace {

std::string Reason(int error, const char* fallback) {
    return error != 0 ? std::strerror(error) : fallback;
}

// A name of our own beside the target; made with exclusive creation, so two
// writers never share one.
std::string TemporaryName(const std::string& target) {
    return TemporaryNameBeside(target).native();
}

// All of bytes, through interrupted and partial writes; errno on failure.
int WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, std::size_t{1} << 30);
        const ssize_t written = ::write(fd, bytes.data() + done, chunk);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

int CloseChecked(int fd) {
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// A device, pipe or socket takes the bytes as they come: renaming a file
// over it would replace the device rather than write to it.
std::string WriteDirectly(const std::string& path, const struct stat& info,
                          std::string_view bytes) {
    // Not waiting in open() for a reader that may never come.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO && S_ISFIFO(info.st_mode))
            return "no program is reading from the pipe";
        return Reason(errno, "cannot open it");
    }
    // Once open, a slow reader is waited for as by any other writer.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int error = WriteAll(fd, bytes);
    const int closeError = CloseChecked(fd);
    if (error == 0)
        error = closeError;
    return error == 0 ? std::string() : Reason(error, "the output could not be written");
}

// The file a dangling link leads to: written there, as a shell would.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code code;
        if (!fs::is_symlink(fs::symlink_status(path, code)))
            return path;
        const fs::path next = fs::read_symlink(path, code);
        if (code)
            return path;
        path = (next.is_absolute() ? next : fs::path(path).parent_path() / next).string();
    }
    return path;
}

void SyncFolder(const std::string& file) {
    std::string folder = fs::path(file).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The rename has happened; a folder that cannot be synced (some file
    // systems refuse) does not undo it.
    ::fsync(fd);
    ::close(fd);
}

// The new file gets the old one's owner where this process may set it, and
// its permissions without the set-id bits; the group's rights only with the
// old group, so no one gains a right to read the text.
int TakeOverOwnerAndMode(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return errno;
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        ::fstat(fd, &now);
    }
    mode_t mode = old.st_mode & 0777;
    if (now.st_gid != old.st_gid)
        mode &= ~static_cast<mode_t>(070);
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

std::string ReplacePlainFile(const std::string& target, const struct stat* old,
                             std::string_view bytes) {
    // Created no wider than the file it replaces, so not even an unfinished
    // copy is ever readable by more people than the old file.
    const mode_t mode = old ? (old->st_mode & 0777) : 0666;
    // A signal between making the file and arming its removal would leave
    // it behind: held back until the removal is armed.
    HoldTerminationSignals hold;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return Reason(errno, "cannot create the file");
    }
    if (fd < 0)
        return "cannot create a temporary file";
    const RemoveOnSignal removeOnSignal(temporary);
    hold.Release();
    int error = old ? TakeOverOwnerAndMode(fd, *old) : 0;
    if (error == 0)
        error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    const int closeError = CloseChecked(fd);
    if (error == 0)
        error = closeError;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Reason(error, "the file could not be written whole");
    }
    SyncFolder(target);
    return {};
}

} // namespace

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code code;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, code) && !code;
}

std::string WriteFileAtomically(const std::filesystem::path& name, std::string_view bytes) {
    // On POSIX systems a name is the file system's own bytes.
    const std::string& path = name.native();
    if (path.empty())
        return "no file name given";
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return Reason(errno, "cannot reach the file");
        return ReplacePlainFile(FollowLinks(path), nullptr, bytes);
    }
    if (S_ISDIR(info.st_mode))
        return "it is a folder";
    if (!S_ISREG(info.st_mode))
        return WriteDirectly(path, info, bytes);
    // One rule for every writer, whoever runs it: a file marked read-only is
    // not replaced (the owner of the folder could, but should not).
    if ((info.st_mode & 0222) == 0)
        return "the file is read-only";
    if (::access(path.c_str(), W_OK) != 0)
        return Reason(errno, "the file cannot be written");
    std::error_code code;
    const fs::path real = fs::canonical(path, code);
    if (code)
        return code.message();
    return ReplacePlainFile(real.string(), &info, bytes);
}

#endif

} // namespace vr
