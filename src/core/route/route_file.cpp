#include "route/route_file.h"

#include "route/text_format.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vr {

std::string WhyNotReadBack(std::string_view bytes) {
    if (bytes.size() > kMaxRouteFileBytes)
        return "the route sheet would be " + std::to_string(bytes.size()) +
               " bytes, more than the " + std::to_string(kMaxRouteFileBytes) +
               " a route sheet file may have, and could not be opened again; nothing was written";
    Route again;
    const RouteReadResult read = ReadRouteSheet(bytes, again);
    if (read.badLine)
        return "it could not be read back (" + ReplaceAll(read.diagnostics.front(), "\n", ": ") +
               "); nothing was written";
    return {};
}

#ifndef _WIN32
namespace {

// Another program may hold a lease on the file: an ordinary open would then
// wait until it lets go, which the system allows to take 45 seconds, and the
// window would hang meanwhile. The file is opened without waiting; a program
// that keeps to its lease lets go within moments of being asked, so the
// open is tried again a few times before the user is told.
int OpenWithoutWaiting(const std::filesystem::path& path) {
    constexpr int kTries = 10;
    constexpr auto kPause = std::chrono::milliseconds(30);
    for (int attempt = 1;; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 || errno != EWOULDBLOCK || attempt == kTries)
            return fd;
        std::this_thread::sleep_for(kPause);
    }
}

// The whole file into bytes (it is at most a few megabytes); why not, else
// empty.
std::string ReadWithoutWaiting(const std::filesystem::path& path, std::string& bytes) {
    const int fd = OpenWithoutWaiting(path);
    if (fd < 0) {
        if (errno == EWOULDBLOCK)
            return "another program holds the file and did not let go of it; try again when it "
                   "has finished with it";
        return std::strerror(errno);
    }
    // Over the limit by one byte is enough to refuse it; the file may have
    // grown since its size was looked at.
    constexpr std::size_t kChunk = 64 * 1024;
    std::string error;
    for (;;) {
        const std::size_t had = bytes.size();
        if (had > kMaxRouteFileBytes)
            break;
        bytes.resize(had + kChunk);
        const ssize_t got = ::read(fd, bytes.data() + had, kChunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        bytes.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got < 0)
            error = std::strerror(errno);
        if (got <= 0)
            break;
    }
    ::close(fd);
    return error;
}

} // namespace
#endif

RouteFileRead ReadRouteFile(const std::filesystem::path& path, const ReadProgress& progress) {
    RouteFileRead result;
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    if (std::filesystem::is_directory(status)) {
        result.error = "it is a folder, not a route sheet file";
        return result;
    }
    // A pipe, device or socket is refused before it is opened: opening a pipe
    // waits for a writer that may never come, and a device may never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        result.error = "it is a device, pipe or socket, not a route sheet file";
        return result;
    }
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(path, code);
        if (!code && size > kMaxRouteFileBytes) {
            result.error = "the file is too large for a route sheet (" + std::to_string(size) +
                           " bytes; the limit is " + std::to_string(kMaxRouteFileBytes) + ")";
            return result;
        }
    }
#ifdef _WIN32
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.error = errno != 0 ? std::strerror(errno) : "the file cannot be opened";
        return result;
    }
#else
    std::string bytes;
    if (std::string why = ReadWithoutWaiting(path, bytes); !why.empty()) {
        result.error = std::move(why);
        return result;
    }
    std::istringstream file(std::move(bytes));
#endif
    RouteLoadResult loaded = Route::Load(file, kMaxRouteFileBytes, progress);
    if (loaded.stopped) {
        result.stopped = true;
        return result;
    }
    if (!loaded.doc) {
        result.error =
            loaded.tooLarge ? "the file is too large for a route sheet" : "the file cannot be read";
        return result;
    }
    result.doc = std::move(loaded.doc);
    result.badLine = loaded.badLine;
    result.diagnostics = std::move(loaded.diagnostics);
    return result;
}

} // namespace vr
