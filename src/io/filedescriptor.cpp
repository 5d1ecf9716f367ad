/*
 * Writes to and closes an owned descriptor, with -1 marking it as closed.
 */
#include "io/filedescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace OrvoInterpreter::IO {

FileDescriptor::~FileDescriptor()
{
    close();
}

bool FileDescriptor::writeAll(std::string_view data) const
{
    while (!data.empty()) {
        const ssize_t written = ::write(descriptor, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // After 3 of 10 bytes are written, the next pass starts at the fourth.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileDescriptor::close()
{
    if (descriptor < 0) {
        return false;
    }
    const int closed = ::close(descriptor);
    // Cleared even when closing failed, so the destructor can't close a number the system has
    // since reused.
    descriptor = -1;
    return closed == 0;
}

} // namespace OrvoInterpreter::IO
