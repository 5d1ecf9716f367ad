// Whole-file reading, writing, appending and the existence test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "io/io.h"

using OrvoInterpreter::IO::IO;

namespace {

class IOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvo_io_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }

    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string path(const std::string& name) const { return (directory / name).string(); }

    void put(const std::string& name, const std::string& content) const
    {
        std::ofstream(path(name), std::ios::binary) << content;
    }

    std::filesystem::path directory;
};

} // namespace

TEST_F(IOTest, ReadGivesTheWholeContentOrNothing)
{
    EXPECT_EQ(IO::read(path("missing")), "");
    put("empty", "");
    EXPECT_EQ(IO::read(path("empty")), "");
    const std::string bytes("a\0b\r\nc\n", 7);
    put("bytes", bytes);
    EXPECT_EQ(IO().read(path("bytes")), bytes);
    EXPECT_EQ(IO::read(directory.string()), "");
}

TEST_F(IOTest, WriteReplacesTheWholeContent)
{
    EXPECT_TRUE(IO::write(path("f"), "first line\nsecond"));
    EXPECT_EQ(IO::read(path("f")), "first line\nsecond");
    EXPECT_TRUE(IO::write(path("f"), "x"));
    EXPECT_EQ(IO::read(path("f")), "x");
    EXPECT_TRUE(IO::write(path("f"), ""));
    EXPECT_TRUE(std::filesystem::exists(path("f")));
    EXPECT_EQ(std::filesystem::file_size(path("f")), 0u);
}

TEST_F(IOTest, WriteIntoAMissingDirectoryFailsAndCreatesNothing)
{
    EXPECT_FALSE(IO::write(path("nodir/f"), "data"));
    EXPECT_FALSE(std::filesystem::exists(path("nodir")));
    EXPECT_FALSE(IO::append(path("nodir/f"), "data"));
    EXPECT_FALSE(std::filesystem::exists(path("nodir")));
}

TEST_F(IOTest, AppendCreatesOrExtends)
{
    EXPECT_TRUE(IO::append(path("log"), "one"));
    EXPECT_EQ(IO::read(path("log")), "one");
    EXPECT_TRUE(IO::append(path("log"), "two"));
    EXPECT_EQ(IO::read(path("log")), "onetwo");
}

// A full device accepts the open and fails only when the data is flushed.
TEST_F(IOTest, AFailedWriteIsNotReportedAsSuccess)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    EXPECT_FALSE(IO::write("/dev/full", "data that cannot be stored"));
    EXPECT_FALSE(IO::append("/dev/full", "data that cannot be stored"));
}

TEST_F(IOTest, FileExists)
{
    EXPECT_FALSE(IO::fileExists(path("missing")));
    put("there", "x");
    EXPECT_TRUE(IO::fileExists(path("there")));
    put("empty", "");
    EXPECT_TRUE(IO::fileExists(path("empty")));
}

TEST_F(IOTest, AFileWithoutReadPermissionDoesNotExistForReading)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not apply to root";
    }
    put("secret", "x");
    ASSERT_EQ(chmod(path("secret").c_str(), 0200), 0);
    EXPECT_FALSE(IO::fileExists(path("secret")));
    EXPECT_EQ(IO::read(path("secret")), "");
}
