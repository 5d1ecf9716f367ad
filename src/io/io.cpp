#include "io/io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>

#include "io/filedescriptor.h"
#include "io/filereplacement.h"

namespace OrvoInterpreter::IO {

namespace {

// The first room for a source that gives no size (a pipe, a device); it doubles from there.
constexpr std::size_t unsizedFirstRoom = 64 * 1024;

// The most one read takes. It lands in a block that stays in the cache and is
// copied onto the end of the text from there: a text read into directly would
// have to be zeroed first by its resize, a second pass over all of its memory.
constexpr std::size_t readBlock = 64 * 1024;

// The count read into block, 0 at the end of the source, negative on an error.
ssize_t readSome(const FileDescriptor& file, char* block, std::size_t size)
{
    while (true) {
        const ssize_t count = ::read(file.get(), block, size);
        if (count >= 0 || errno != EINTR) {
            return count;
        }
    }
}

// A regular file's size, so that its content fits at once; a small first room
// for a source without a size; none for a file above the limit.
std::optional<std::size_t> firstRoom(const FileDescriptor& file, std::size_t limit)
{
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
        return std::min(unsizedFirstRoom, limit);
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > limit) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(size);
}

// The room doubles while the source goes on (a pipe, a file that grows), up to
// the limit. Plain pages: a huge-page hint made the read wait for the system
// to gather free huge pages, which on a busy machine cost more than it saved.
void makeRoom(std::string& content, std::size_t count, std::size_t limit)
{
    if (content.size() + count > content.capacity()) {
        content.reserve(std::min(std::max(content.capacity() * 2, content.size() + count), limit));
    }
}

// Once the content holds the limit, one byte more is asked for: the end of the
// source there means a source of exactly the limit, a byte means a larger one.
bool readAll(const FileDescriptor& file, std::string& content, std::size_t limit)
{
    const std::optional<std::size_t> room = firstRoom(file, limit);
    if (!room) {
        return false;
    }
    content.reserve(*room);
    const auto block = std::make_unique_for_overwrite<char[]>(readBlock);
    while (true) {
        const std::size_t wanted = content.size() < limit ? std::min(readBlock, limit - content.size()) : 1;
        const ssize_t count = readSome(file, block.get(), wanted);
        if (count <= 0) {
            return count == 0;
        }
        if (content.size() == limit) {
            return false;
        }
        makeRoom(content, static_cast<std::size_t>(count), limit);
        content.append(block.get(), static_cast<std::size_t>(count));
    }
}

bool writeOpened(const std::string& path, std::string_view data, int modeFlags)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | modeFlags, 0666));
    if (!file.isOpen()) {
        return false;
    }
    const bool written = file.writeAll(data);
    return file.close() && written;
}

} // namespace

IO::ReadResult IO::read(const std::string& path, std::string& content, std::size_t limit)
{
    content.clear();
    if (!isWholeForSystem(path)) {
        return ReadResult::NotOpened;
    }
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        return ReadResult::NotOpened;
    }
    bool whole = false;
    try {
        whole = readAll(file, content, limit);
    } catch (const std::bad_alloc&) {
        whole = false;
    }
    if (!whole) {
        std::string().swap(content);
        return ReadResult::NotRead;
    }
    return ReadResult::Read;
}

std::string IO::read(const std::string& path)
{
    std::string content;
    read(path, content);
    return content;
}

bool IO::write(const std::string& path, std::string_view data)
{
    if (!isWholeForSystem(path)) {
        return false;
    }
    const FileReplacement::Outcome replaced = FileReplacement::replace(path, data);
    if (replaced != FileReplacement::Outcome::NotPossible) {
        return replaced == FileReplacement::Outcome::Replaced;
    }
    return writeOpened(path, data, O_TRUNC);
}

bool IO::append(const std::string& path, std::string_view data)
{
    return isWholeForSystem(path) && writeOpened(path, data, O_APPEND);
}

bool IO::fileExists(const std::string& path)
{
    if (!isWholeForSystem(path)) {
        return false;
    }
    // Whether the path opens for reading, without waiting: a named pipe that no
    // process writes to would hold a plain open until one does.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    ::close(descriptor);
    return true;
}

bool IO::isWholeForSystem(std::string_view text)
{
    return text.find('\0') == std::string_view::npos;
}

} // namespace OrvoInterpreter::IO
