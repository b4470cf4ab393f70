// Writing a file whole on Windows. The steps are those of the POSIX version
// (a new file beside the target, written, flushed to the disk, closed, then
// moved over the target), with the calls that take UTF-16 names, so that no
// name passes through the user's code page.
#include "io/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace vr {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error, const char* fallback) {
    return error != 0 ? std::strerror(error) : fallback;
}

// The system's own description of a Windows error, on one line.
std::string SystemErrorText(DWORD error) {
    char* text = nullptr;
    const DWORD size = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = size != 0 && text ? std::string(text, size) : std::string();
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

int WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const unsigned chunk =
            static_cast<unsigned>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        errno = 0;
        const int written = _write(fd, bytes.data() + done, chunk);
        if (written <= 0)
            return errno != 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// Moves the new file over the target. A program that has the target open
// (a viewer, a virus scanner) may let go within a moment, so a refusal is
// tried again a few times. A read-only target is replaced as POSIX replaces
// it, and the new file takes its attributes.
DWORD ReplaceTarget(const fs::path& temporary, const fs::path& target) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool readOnly =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    if (readOnly)
        SetFileAttributesW(target.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (MoveFileExW(temporary.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            error = ERROR_SUCCESS;
            break;
        }
        error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED &&
            error != ERROR_LOCK_VIOLATION)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (readOnly)
        SetFileAttributesW(target.c_str(), attributes);
    return error;
}

} // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const fs::path& target = path;
    std::error_code code;
    if (fs::is_directory(target, code))
        return "it is a folder";
    // Made exclusively (_O_EXCL), so two writers never share one.
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryNameBeside(target);
        errno = 0;
        fd = _wopen(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno != EEXIST)
            return Reason(errno, "cannot create the file");
    }
    if (fd < 0)
        return "cannot create a temporary file";

    int error = WriteAll(fd, bytes);
    if (error == 0 && _commit(fd) != 0)
        error = errno != 0 ? errno : EIO;
    if (_close(fd) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    if (error != 0) {
        fs::remove(temporary, code);
        return Reason(error, "the file could not be written whole");
    }
    const DWORD moveError = ReplaceTarget(temporary, target);
    if (moveError != ERROR_SUCCESS) {
        fs::remove(temporary, code);
        return SystemErrorText(moveError);
    }
    return {};
}

} // namespace vr
