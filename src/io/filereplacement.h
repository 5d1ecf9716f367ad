// FileReplacement: replaces the whole content of a file by writing a new file
// beside it and renaming that over the old one, so that a write that fails
// half-way (a full disk, an I/O error) leaves the old content as it was.
#pragma once

#include <string>
#include <string_view>

namespace OrvoInterpreter::IO {

class FileReplacement {
public:
    enum class Outcome { Replaced, Failed, NotPossible };

    // Replaced once the new content is in place, with the old file's permission
    // bits and owner (a new file gets those of an open with mode 0666); a path
    // that is a symbolic link replaces the link's target and stays a link.
    // Failed when the data could not be written: the file and its directory are
    // as they were. NotPossible, with nothing changed, where the file must be
    // written in place instead: it is no regular file (a device, a pipe), has
    // other hard links that would keep the old content, may not be written, is
    // reached through a link into /proc (/dev/stdout), or no file with its
    // owner can be made beside it (a directory without write permission).
    static Outcome replace(const std::string& path, std::string_view data);
};

} // namespace OrvoInterpreter::IO
