// FileDescriptor: one open file of the operating system's, closed when it goes out of scope.
#pragma once

#include <string_view>

namespace OrvoInterpreter::IO {

class FileDescriptor {
public:
    // Takes over descriptor; a negative one stands for a file that did not open.
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return descriptor >= 0; }
    int get() const { return descriptor; }

    // Writes every byte, going on after partial writes and interruptions; false on an error.
    bool writeAll(std::string_view data) const;
    // Closes at once. Some file systems report a failed write only here, so a
    // write counts as done only when this gives true.
    bool close();

private:
    int descriptor;
};

} // namespace OrvoInterpreter::IO
