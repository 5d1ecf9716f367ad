// IO: whole-file reading and writing for the file built-ins and the script
// file; failures are answered with an empty text or false, never with an
// error record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace OrvoInterpreter::IO {

class IO {
public:
    // The most a whole-file read takes. A larger file, or an endless source
    // such as /dev/zero, counts as a file that cannot be read: a part of it
    // would pass for the whole, and an endless one would take all memory.
    static constexpr std::size_t readLimit = std::size_t{1} << 30;

    enum class ReadResult { Read, NotOpened, NotRead };

    IO() = default;

    // The whole content byte for byte into content: Read; NotOpened when the
    // path does not open for reading; NotRead on a read error, a failed
    // allocation or more than limit bytes, with content then empty. One open and
    // one pass, so a pipe gives its bytes once; a file's size sets the buffer
    // once, a source without one grows it by doubling.
    static ReadResult read(const std::string& path, std::string& content, std::size_t limit = readLimit);
    // The whole content; the empty text when the file cannot be opened or read.
    static std::string read(const std::string& path);
    // Replaces the content; false when the file cannot be opened or the data
    // was not fully written. A regular file is replaced through a new file
    // beside it (see FileReplacement), so a failed write leaves its old content;
    // elsewhere the file is truncated and written in place.
    static bool write(const std::string& path, std::string_view data);
    // Adds at the end, creating the file; false when it cannot be opened or the data was not fully written.
    static bool append(const std::string& path, std::string_view data);
    // Whether the path opens for reading.
    static bool fileExists(const std::string& path);

    // False for a text holding a zero byte: the system would read it only up
    // to there, so as a path or a command line it would name something else.
    // Every operation above treats such a path as one that does not open.
    static bool isWholeForSystem(std::string_view text);
};

} // namespace OrvoInterpreter::IO
