// Whole-file reading, writing, appending and the existence test.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "address_space_limit.h"
#include "io/io.h"

using OrvoInterpreter::IO::IO;
using ReadResult = OrvoInterpreter::IO::IO::ReadResult;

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

    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::perms permissions(const std::string& name) const
    {
        return std::filesystem::status(path(name)).permissions();
    }

    std::filesystem::path directory;
};

// A file system of its own with 64 KB of room, where a write can run out of it.
class FullDiskTest : public IOTest {
protected:
    void SetUp() override
    {
        IOTest::SetUp();
        if (geteuid() != 0) {
            GTEST_SKIP() << "mounting a small file system needs root";
        }
        if (mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small file system: " << std::strerror(errno);
        }
        mounted = true;
    }

    void TearDown() override
    {
        if (mounted) {
            umount(directory.c_str());
        }
        IOTest::TearDown();
    }

    bool mounted = false;
};

// Writes content into a named pipe once, from a thread of its own, as another program would.
class PipeWriter {
public:
    PipeWriter(const std::string& path, std::string content) : path(path)
    {
        mkfifo(path.c_str(), 0600);
        writer = std::thread([this, content = std::move(content)] {
            // A reader that stops early makes the write fail instead of ending the process.
            sigset_t brokenPipe;
            sigemptyset(&brokenPipe);
            sigaddset(&brokenPipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
            const int pipe = open(this->path.c_str(), O_WRONLY);
            std::string_view rest = content;
            while (!rest.empty()) {
                const ssize_t written = write(pipe, rest.data(), rest.size());
                if (written <= 0) {
                    break;
                }
                rest.remove_prefix(static_cast<std::size_t>(written));
            }
            close(pipe);
        });
    }
    ~PipeWriter() { writer.join(); }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

private:
    std::string path;
    std::thread writer;
};

// Run in a child process: the limit leaves 256 MB, far below the read limit.
bool readsNothingFromZerosUnderAnAddressSpaceLimit()
{
    if (!AddressSpaceLimit::leave(std::size_t{256} << 20)) {
        return false;
    }
    std::string content;
    return IO::read("/dev/zero", content) == ReadResult::NotRead && content.empty();
}

// Run in a child process: a pipe gives exactly limit bytes, under an address-space
// limit with room for a buffer of the limit and half of one more, not for two.
bool readsAPipeOfExactlyTheLimitInABufferOfTheLimit()
{
    constexpr std::size_t limit = std::size_t{64} << 20;
    int ends[2];
    if (pipe(ends) != 0) {
        return false;
    }
    const pid_t writer = fork();
    if (writer == 0) {
        close(ends[0]);
        static char block[1 << 16];
        std::memset(block, 'x', sizeof block);
        for (std::size_t sent = 0; sent < limit;) {
            const ssize_t count = write(ends[1], block, std::min(sizeof block, limit - sent));
            if (count <= 0) {
                _exit(1);
            }
            sent += static_cast<std::size_t>(count);
        }
        _exit(0);
    }
    close(ends[1]);
    if (writer < 0 || !AddressSpaceLimit::leave(std::size_t{160} << 20)) {
        return false;
    }
    std::string content;
    const ReadResult result = IO::read("/proc/self/fd/" + std::to_string(ends[0]), content, limit);
    close(ends[0]);
    int status = 0;
    waitpid(writer, &status, 0);
    return result == ReadResult::Read && content.size() == limit;
}

// The exit status of a child process that runs check as the user nobody, for
// whom permissions apply as they do not for root; 2 when it cannot become nobody.
int exitStatusAsNobody(const std::function<bool()>& check)
{
    constexpr uid_t nobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        const bool changed = setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0;
        _exit(!changed ? 2 : check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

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

TEST_F(IOTest, FileExistsOfAPipeWithoutAWriterAnswersAtOnce)
{
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    EXPECT_TRUE(IO::fileExists(path("pipe")));
}

// A write ended by SIGINT or SIGTERM removes the hidden file it was writing, and the
// process ends as the signal ends it. The signal goes to a child writing a large text
// once its hidden file has appeared; a write that ends first is tried again, larger.
TEST_F(IOTest, AWriteEndedByASignalLeavesNoFileBehind)
{
    const auto hiddenFiles = [this] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".orvo-", 0) == 0) {
                found.insert(name);
            }
        }
        return found;
    };
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        put("target", "old");
        bool ended = false;
        std::size_t size = std::size_t{32} << 20;
        while (!ended && size < (std::size_t{1} << 30)) {
            size *= 2;
            const pid_t writer = fork();
            if (writer == 0) {
                const std::string data(size, 'x');
                _exit(IO::write(path("target"), data) ? 0 : 1);
            }
            ASSERT_GT(writer, 0);
            int status = 0;
            while (waitpid(writer, &status, WNOHANG) == 0) {
                if (!hiddenFiles().empty()) {
                    kill(writer, signal);
                    waitpid(writer, &status, 0);
                    break;
                }
            }
            ended = WIFSIGNALED(status) && WTERMSIG(status) == signal;
        }
        ASSERT_TRUE(ended) << "every write ended before its signal";
        EXPECT_TRUE(hiddenFiles().empty());
        // The signal may come just after the rename.
        const std::string content = IO::read(path("target"));
        EXPECT_TRUE(content == "old" || content.size() == size);
    }
}

// Root, whom permissions do not bind (the tests run as root in CI), reads as the user nobody.
TEST_F(IOTest, AFileWithoutReadPermissionDoesNotExistForReading)
{
    put("secret", "x");
    ASSERT_EQ(chmod(path("secret").c_str(), 0200), 0);
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        for (const std::string& name : {path("secret"), directory.string()}) {
            ASSERT_EQ(chown(name.c_str(), 65534, 65534), 0);
        }
    }
    const auto reads = [this] { return !IO::fileExists(path("secret")) && IO::read(path("secret")).empty(); };
    EXPECT_TRUE(asRoot ? exitStatusAsNobody(reads) == 0 : reads());
}

// The sizes around a limit, from a source with a size (a file) and from one
// without (a pipe, whose buffer starts small and doubles).
TEST_F(IOTest, ReadGivesAllUpToTheLimitAndNothingAbove)
{
    constexpr std::size_t limit = 200000;
    for (const bool throughPipe : {false, true}) {
        for (const std::size_t size : {std::size_t{0}, std::size_t{1}, limit - 1, limit, limit + 1, 3 * limit}) {
            SCOPED_TRACE((throughPipe ? "pipe of " : "file of ") + std::to_string(size));
            std::string expected(size, 'x');
            for (std::size_t index = 0; index < size; index += 997) {
                expected[index] = static_cast<char>('a' + index % 26);
            }
            const std::string name = "source" + std::to_string(size) + (throughPipe ? "p" : "f");
            std::string content = "stale";
            ReadResult result;
            if (throughPipe) {
                PipeWriter writer(path(name), expected);
                result = IO::read(path(name), content, limit);
            } else {
                put(name, expected);
                result = IO::read(path(name), content, limit);
            }
            EXPECT_EQ(result, size <= limit ? ReadResult::Read : ReadResult::NotRead);
            EXPECT_EQ(content, size <= limit ? expected : "");
        }
    }
}

TEST_F(IOTest, ReadTellsAMissingFileFromOneThatCannotBeRead)
{
    std::string content;
    EXPECT_EQ(IO::read(path("missing"), content), ReadResult::NotOpened);
    EXPECT_EQ(IO::read(directory.string(), content), ReadResult::NotRead);
    EXPECT_EQ(IO::read("/dev/zero", content, 1 << 20), ReadResult::NotRead);
    EXPECT_EQ(content, "");
}

// Found from the file's size, before anything is read or allocated.
TEST_F(IOTest, AFileAboveTheReadLimitGivesNothing)
{
    put("sparse", "");
    ASSERT_EQ(truncate(path("sparse").c_str(), static_cast<off_t>(IO::readLimit) + 1), 0);
    std::string content;
    EXPECT_EQ(IO::read(path("sparse"), content), ReadResult::NotRead);
    EXPECT_EQ(IO::read(path("sparse")), "");
}

// An endless source under an address-space limit: the allocation fails long
// before the read limit, and that too gives nothing instead of a part. Without
// the fixture, whose folder the child process would leave behind.
TEST(IOMemoryTest, AnEndlessSourceThatExhaustsMemoryGivesNothing)
{
    if (AddressSpaceLimit::unavailable()) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(readsNothingFromZerosUnderAnAddressSpaceLimit() ? 0 : 1), testing::ExitedWithCode(0), "");
}

// Growing a full buffer of the limit's size by the one byte that tells a source
// of exactly the limit from a larger one doubled its capacity: a read near the
// limit took three times the limit of address space and failed where it fitted.
TEST(IOMemoryTest, ASourceOfExactlyTheLimitIsReadInABufferOfTheLimit)
{
    if (AddressSpaceLimit::unavailable()) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(readsAPipeOfExactlyTheLimitInABufferOfTheLimit() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(IOTest, APathWithAZeroByteDoesNotOpen)
{
    put("victim.txt", "kept");
    const std::string cut = path("victim.txt") + std::string(1, '\0') + ".log";
    EXPECT_FALSE(IO::write(cut, "lost"));
    EXPECT_FALSE(IO::append(cut, "lost"));
    EXPECT_FALSE(IO::fileExists(cut));
    std::string content;
    EXPECT_EQ(IO::read(cut, content), ReadResult::NotOpened);
    EXPECT_EQ(IO::read(path("victim.txt")), "kept");
    EXPECT_EQ(entries(), std::set<std::string>{"victim.txt"});
}

TEST_F(FullDiskTest, AFailedWriteLeavesTheOldFileAndNoOther)
{
    ASSERT_TRUE(IO::write(path("kept.txt"), "old content"));
    const std::string tooLarge(128 * 1024, 'x');
    EXPECT_FALSE(IO::write(path("kept.txt"), tooLarge));
    EXPECT_EQ(IO::read(path("kept.txt")), "old content");
    EXPECT_FALSE(IO::write(path("new.txt"), tooLarge));
    EXPECT_EQ(entries(), std::set<std::string>{"kept.txt"});
    EXPECT_TRUE(IO::write(path("kept.txt"), "new content"));
    EXPECT_EQ(IO::read(path("kept.txt")), "new content");
    EXPECT_EQ(entries(), std::set<std::string>{"kept.txt"});
}

TEST_F(IOTest, WriteKeepsThePermissionBitsAndANewFileFollowsTheMask)
{
    using std::filesystem::perms;
    put("shared", "old");
    ASSERT_EQ(chmod(path("shared").c_str(), 0604), 0);
    EXPECT_TRUE(IO::write(path("shared"), "new"));
    EXPECT_EQ(IO::read(path("shared")), "new");
    EXPECT_EQ(permissions("shared"), perms::owner_read | perms::owner_write | perms::others_read);

    const mode_t mask = umask(027);
    const bool written = IO::write(path("fresh"), "new");
    umask(mask);
    EXPECT_TRUE(written);
    EXPECT_EQ(permissions("fresh"), perms::owner_read | perms::owner_write | perms::group_read);
}

// A symbolic link stays a link to the file that gets the content; hard links
// go on sharing one content, as they did before the write.
TEST_F(IOTest, WriteThroughLinksChangesTheFileTheyShare)
{
    put("target", "old");
    std::filesystem::create_symlink("target", path("symbolic"));
    std::filesystem::create_hard_link(path("target"), path("hard"));
    EXPECT_TRUE(IO::write(path("symbolic"), "through the symbolic link"));
    EXPECT_TRUE(std::filesystem::is_symlink(path("symbolic")));
    EXPECT_EQ(IO::read(path("target")), "through the symbolic link");
    EXPECT_EQ(IO::read(path("hard")), "through the symbolic link");
    EXPECT_TRUE(IO::write(path("hard"), "through the hard link"));
    EXPECT_EQ(IO::read(path("target")), "through the hard link");
    std::filesystem::create_symlink("later", path("dangling"));
    EXPECT_TRUE(IO::write(path("dangling"), "made through the link"));
    EXPECT_TRUE(std::filesystem::is_symlink(path("dangling")));
    EXPECT_EQ(IO::read(path("later")), "made through the link");
    EXPECT_EQ(entries(), (std::set<std::string>{"target", "symbolic", "hard", "dangling", "later"}));
}

// As /dev/stdout leads to a file that the process has open: the open file
// itself must get the content, not a new file under its name.
TEST_F(IOTest, WriteThroughALinkOfAnOpenFileWritesThatFile)
{
    put("output", "old");
    const int open = ::open(path("output").c_str(), O_RDONLY);
    ASSERT_GE(open, 0);
    std::filesystem::create_symlink("/proc/self/fd/" + std::to_string(open), path("standard"));
    EXPECT_TRUE(IO::write(path("standard"), "new content"));
    struct stat status {};
    ASSERT_EQ(fstat(open, &status), 0);
    close(open);
    EXPECT_EQ(status.st_size, 11);
    EXPECT_EQ(IO::read(path("output")), "new content");
}

// Root writes as the user nobody, as above: a folder without write permission
// is a place where a file that may be written is written in place.
TEST_F(IOTest, WriteRespectsPermissionsWhereItCannotReplace)
{
    const bool asRoot = geteuid() == 0;
    put("locked", "old");
    put("open", "old");
    ASSERT_EQ(chmod(path("locked").c_str(), 0444), 0);
    if (asRoot) {
        for (const std::string& name : {path("locked"), path("open"), directory.string()}) {
            ASSERT_EQ(chown(name.c_str(), 65534, 65534), 0);
        }
    }
    ASSERT_EQ(chmod(directory.c_str(), 0500), 0);
    const auto writes = [this] {
        return !IO::write(path("locked"), "new") && IO::write(path("open"), "written in place") &&
               !IO::write(path("fresh"), "new");
    };
    EXPECT_TRUE(asRoot ? exitStatusAsNobody(writes) == 0 : writes());
    ASSERT_EQ(chmod(directory.c_str(), 0700), 0);
    EXPECT_EQ(IO::read(path("locked")), "old");
    EXPECT_EQ(IO::read(path("open")), "written in place");
    EXPECT_EQ(entries(), (std::set<std::string>{"locked", "open"}));
}
