/*
 * Checks the settings file and then its lock file for anything other than an absent or small
 * regular file. It returns the first reason it finds as a message; the lock file is checked only
 * when the settings file passes.
 */
#include "settings/settings_file.h"

#include "io/path_text.h"

#include <system_error>

namespace vr {

namespace {

std::string WhyUnused(const std::filesystem::path& path, const char* what) {
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    // A status that cannot be found out counts as absent, the same as a missing file.
    if (!std::filesystem::exists(status))
        return {};
    // status follows symbolic links, so a link to a plain file passes this test.
    if (!std::filesystem::is_regular_file(status))
        return std::string(what) + " '" + Utf8FromPath(path) + "' is not a plain file";
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code)
        return std::string(what) + " '" + Utf8FromPath(path) + "' cannot be read (" +
               code.message() + ")";
    if (size > kMaxSettingsFileBytes)
        return std::string(what) + " '" + Utf8FromPath(path) + "' has " + std::to_string(size) +
               " bytes, far more than settings take";
    return {};
}

} // namespace

std::string WhySettingsFileUnused(const std::filesystem::path& path) {
    if (std::string why = WhyUnused(path, "the settings file"); !why.empty())
        return why;
    std::filesystem::path lock = path;
    lock += ".lock";
    return WhyUnused(lock, "the settings' lock file");
}

} // namespace vr
