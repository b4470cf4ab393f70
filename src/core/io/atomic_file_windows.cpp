// Writing a file whole on Windows. The steps are those of the POSIX version
// (a new file beside the target, written, flushed to the disk, closed, then
// moved over the target), with the calls that take UTF-16 names, so that no
// name passes through the user's code page. The same rules hold: a link is
// followed to its final file, a device or pipe is written directly, and a
// folder, a read-only file and an empty name are refused. What Windows does
// not have, it does not get: file modes and owners come from the folder's
// access rules, and Ctrl+C ends the program without a handler that could
// remove the unfinished file (which is only ever the new text).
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
// tried again a few times.
DWORD ReplaceTarget(const fs::path& temporary, const fs::path& target) {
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
    return error;
}

// An existing file opened for its facts only (no reading, no writing, and
// sharing everything), through any links to the file they lead to.
class FileFacts {
public:
    explicit FileFacts(const fs::path& path)
        : m_handle(CreateFileW(path.c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {
        m_error = m_handle == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (m_handle != INVALID_HANDLE_VALUE && GetFileType(m_handle) == FILE_TYPE_DISK &&
            !GetFileInformationByHandle(m_handle, &m_info))
            m_error = GetLastError();
    }
    ~FileFacts() {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    FileFacts(const FileFacts&) = delete;
    FileFacts& operator=(const FileFacts&) = delete;

    // ERROR_SUCCESS when the file is there and its facts were read.
    DWORD Error() const { return m_error; }
    bool Missing() const {
        return m_error == ERROR_FILE_NOT_FOUND || m_error == ERROR_PATH_NOT_FOUND;
    }
    // A device (NUL, CON, a port) or a pipe rather than a file on a disk.
    bool IsDevice() const { return GetFileType(m_handle) != FILE_TYPE_DISK; }
    bool IsFolder() const { return m_info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY; }
    bool IsReadOnly() const { return m_info.dwFileAttributes & FILE_ATTRIBUTE_READONLY; }
    bool SameFileAs(const FileFacts& other) const {
        return m_info.dwVolumeSerialNumber == other.m_info.dwVolumeSerialNumber &&
               m_info.nFileIndexHigh == other.m_info.nFileIndexHigh &&
               m_info.nFileIndexLow == other.m_info.nFileIndexLow;
    }
    // The file's own name once every link on the way is followed; empty when
    // the system cannot tell it.
    fs::path FinalName() const {
        std::wstring name(MAX_PATH, L'\0');
        for (int attempt = 0; attempt < 2; ++attempt) {
            const DWORD size = GetFinalPathNameByHandleW(
                m_handle, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
            if (size == 0)
                return {};
            if (size < name.size()) {
                name.resize(size);
                return name;
            }
            name.resize(size);
        }
        return {};
    }

private:
    HANDLE m_handle;
    BY_HANDLE_FILE_INFORMATION m_info{};
    DWORD m_error = ERROR_SUCCESS;
};

// A device or a pipe takes the bytes as they come.
std::string WriteDirectly(const fs::path& target, std::string_view bytes) {
    errno = 0;
    const int fd = _wopen(target.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0)
        return Reason(errno, "cannot open it");
    int error = WriteAll(fd, bytes);
    if (_close(fd) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    return error == 0 ? std::string() : Reason(error, "the output could not be written");
}

} // namespace

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (a.empty() || b.empty())
        return false;
    const FileFacts first(a);
    const FileFacts second(b);
    return first.Error() == ERROR_SUCCESS && second.Error() == ERROR_SUCCESS && !first.IsDevice() &&
           !second.IsDevice() && first.SameFileAs(second);
}

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty())
        return "no file name given";
    fs::path target = path;
    std::error_code code;
    {
        const FileFacts facts(path);
        if (facts.Error() != ERROR_SUCCESS && !facts.Missing())
            return SystemErrorText(facts.Error());
        if (facts.Error() == ERROR_SUCCESS) {
            if (facts.IsDevice())
                return WriteDirectly(path, bytes);
            if (facts.IsFolder())
                return "it is a folder";
            // One rule for every writer: a file marked read-only is not replaced.
            if (facts.IsReadOnly())
                return "the file is read-only";
            // A link is followed: the file it leads to is replaced, not the
            // link. (A link that leads nowhere is replaced like a missing file.)
            const DWORD own = GetFileAttributesW(path.c_str());
            if (own != INVALID_FILE_ATTRIBUTES && (own & FILE_ATTRIBUTE_REPARSE_POINT)) {
                target = facts.FinalName();
                if (target.empty())
                    return "cannot tell which file the link leads to";
            }
        }
    }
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
