/*
 * Checks WhySettingsFileUnused. It returns an empty string when the settings file and its ".lock"
 * companion are each absent, or a plain file within size limits. Otherwise it returns a reason
 * naming the problem. Each case runs in a freshly emptied temporary directory.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vr {
namespace {

namespace fs = std::filesystem;

// What may stand where the settings file or its lock should: only plain,
// small files (or none) are used.
TEST(SettingsFileTest, OnlyPlainSmallFilesAreUsed) {
    // The test run's random seed is part of the directory name, so runs with different seeds use
    // different directories.
    const fs::path dir =
        fs::temp_directory_path() /
        ("vr_settings_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    // Each call empties and recreates the directory, so every case starts with neither file
    // present.
    const auto fresh = [&dir] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir / "settings.conf";
    };
    // Writes a short settings header, then resizes the file to the exact byte count asked for.
    const auto sized = [](const fs::path& path, std::uintmax_t bytes) {
        std::ofstream(path, std::ios::binary) << "[Settings]\n";
        fs::resize_file(path, bytes);
    };

    fs::path conf = fresh();
    EXPECT_EQ(WhySettingsFileUnused(conf), "") << "none yet";
    // Exactly kMaxSettingsFileBytes is still accepted; one byte more is refused below.
    sized(conf, kMaxSettingsFileBytes);
    sized(fs::path(conf) += ".lock", 40);
    EXPECT_EQ(WhySettingsFileUnused(conf), "") << "both plain and small";

    sized(conf, kMaxSettingsFileBytes + 1);
    EXPECT_NE(WhySettingsFileUnused(conf).find("far more than settings take"), std::string::npos);

    conf = fresh();
    // An oversized lock file alone is enough to refuse the settings file.
    sized(fs::path(conf) += ".lock", std::uintmax_t{1} << 30);
    EXPECT_NE(WhySettingsFileUnused(conf).find("lock file"), std::string::npos);

    conf = fresh();
    fs::create_directory(conf);
    EXPECT_NE(WhySettingsFileUnused(conf).find("not a plain file"), std::string::npos);
#ifndef _WIN32
    // A named pipe in either place counts as not plain; mkfifo is POSIX only, hence the guard.
    for (const char* pipe : {"settings.conf", "settings.conf.lock"}) {
        conf = fresh();
        ASSERT_EQ(::mkfifo((dir / pipe).c_str(), 0600), 0);
        EXPECT_NE(WhySettingsFileUnused(conf).find("not a plain file"), std::string::npos) << pipe;
    }
#endif
    fs::remove_all(dir);
}

} // namespace
} // namespace vr
