#include "route/route_file.h"

#include "route/text_format.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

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
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.error = errno != 0 ? std::strerror(errno) : "the file cannot be opened";
        return result;
    }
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
