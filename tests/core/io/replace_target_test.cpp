// Replacing a file whole where the platforms differ: a target that another
// program holds open, a read-only target.
#include "io/atomic_file.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vr {
namespace {

namespace fs = std::filesystem;

class ReplaceTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = test::FreshTestFolder("vr_replace_");
        m_target = m_dir / "route.rs";
        std::ofstream(m_target, std::ios::binary) << "old\n";
    }
    void TearDown() override {
        std::error_code code;
        fs::permissions(m_target, fs::perms::owner_all, code); // Windows deletes no read-only file
        fs::remove_all(m_dir);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(m_dir))
            names.push_back(item.path().filename().string());
        return names;
    }

    fs::path m_dir;
    fs::path m_target;
};

TEST_F(ReplaceTargetTest, ATargetOpenForReading) {
    std::ifstream reader(m_target, std::ios::binary);
    ASSERT_TRUE(reader);
    const std::string reason = WriteFileAtomically(m_target, "new\n");
#ifdef _WIN32
    // Windows does not let a file that another program has open be replaced:
    // the write fails with the system's reason, and the old file stays whole.
    EXPECT_NE(reason, "");
    EXPECT_EQ(test::ReadFile(m_target.string()), "old\n");
#else
    // POSIX replaces the name; the reader goes on reading the old file.
    EXPECT_EQ(reason, "");
    EXPECT_EQ(test::ReadFile(m_target.string()), "new\n");
#endif
    std::string seen;
    std::getline(reader, seen);
    EXPECT_EQ(seen, "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"route.rs"}) << "a temporary file was left behind";
    reader.close();
    EXPECT_EQ(WriteFileAtomically(m_target, "new\n"), "");
    EXPECT_EQ(test::ReadFile(m_target.string()), "new\n");
}

// One rule on both: a file marked read-only is refused, although a POSIX
// rename could replace it and Windows could once the mark is taken off.
TEST_F(ReplaceTargetTest, AReadOnlyTargetIsRefusedAndStaysAsItWas) {
    fs::permissions(m_target, fs::perms::owner_read);
    EXPECT_EQ(WriteFileAtomically(m_target, "new\n"), "the file is read-only");
    EXPECT_EQ(test::ReadFile(m_target.string()), "old\n");
    EXPECT_EQ(fs::status(m_target).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(Names(), std::vector<std::string>{"route.rs"});
}

} // namespace
} // namespace vr
