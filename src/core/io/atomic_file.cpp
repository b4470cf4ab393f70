#include "io/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace vr {

namespace fs = std::filesystem;

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static thread_local std::mt19937_64 random(std::random_device{}());
    fs::path temporary = target;
    temporary += ".tmp-" + std::to_string(random() % 1000000000);
    return temporary;
}

// Windows has its own, in atomic_file_windows.cpp.
#ifndef _WIN32

namespace {

std::string Reason(int error, const char* fallback) {
    return error != 0 ? std::strerror(error) : fallback;
}

} // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const fs::path& target = path;
    std::error_code code;
    if (fs::is_directory(target, code))
        return "it is a folder";
    // Made exclusively ("x"), so two writers never share one.
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        temporary = TemporaryNameBeside(target);
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx");
        if (!file && errno != EEXIST)
            return Reason(errno, "cannot create the file");
    }
    if (!file)
        return "cannot create a temporary file";

    errno = 0;
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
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
        const std::string reason = code.message();
        fs::remove(temporary, code);
        return reason;
    }
    return {};
}

#endif

} // namespace vr
