#pragma once

#include "io/path_text.h"
#include "route_from_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace vr::test {

// path is UTF-8.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string Sample(const std::string& name) {
    return std::string(VR_SAMPLES_DIR) + "/" + name;
}
inline std::string Data(const std::string& name) {
    return std::string(VR_TEST_DATA_DIR) + "/" + name;
}

// A fresh, empty folder of the running test's own under GoogleTest's
// temporary folder: prefix, the process id and the test's name. One folder
// per process: other checkouts may run the same tests at once.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
#ifdef _WIN32
    const int process = _getpid();
#else
    const int process = static_cast<int>(::getpid());
#endif
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        (prefix + std::to_string(process) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A stream buffer that fails once limit bytes have passed through it; reading
// from it fails as from a device that is gone.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::size_t limit) : m_limit(limit) {}
    std::string written;

protected:
    int_type overflow(int_type c) override {
        if (written.size() >= m_limit || traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::eof();
        written += traits_type::to_char_type(c);
        return c;
    }
    int_type underflow() override { throw std::ios_base::failure("device gone"); }

private:
    std::size_t m_limit;
};

} // namespace vr::test
