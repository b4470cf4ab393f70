#include "io/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace vr {

namespace {

std::string Reason(int error, const char* fallback) {
    return error != 0 ? std::strerror(error) : fallback;
}

} // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code code;
    if (fs::is_directory(target, code))
        return "it is a folder";
    // A name of our own beside the target, made exclusively ("x"), so two
    // writers never share one.
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::string temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        temporary = path + ".tmp-" + std::to_string(random() % 1000000000);
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx");
        if (!file && errno != EEXIST)
            return Reason(errno, "cannot create the file");
    }
    if (!file)
        return "cannot create a temporary file";

    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0;
    const int writeError = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        fs::remove(temporary, code);
        return Reason(!written ? writeError : closeError, "the file could not be written whole");
    }
    // Keep the permissions of the file it replaces.
    if (fs::exists(target, code))
        fs::permissions(temporary, fs::status(target, code).permissions(), code);
    fs::rename(temporary, target, code);
    if (code) {
        fs::remove(temporary, code);
        return code.message();
    }
    return {};
}

} // namespace vr
