// IO: whole-file reading and writing for the file built-ins; failures are
// answered with an empty text or false, never with an error record.
#pragma once

#include <string>

namespace OrvoInterpreter::IO {

class IO {
public:
    IO() = default;

    // The whole content byte for byte; the empty text when the file cannot be read.
    static std::string read(const std::string& path);
    // Replaces the content; false when the file cannot be opened or the data was not fully written.
    static bool write(const std::string& path, const std::string& data);
    // Adds at the end, creating the file; false when it cannot be opened or the data was not fully written.
    static bool append(const std::string& path, const std::string& data);
    static bool fileExists(const std::string& path);
};

} // namespace OrvoInterpreter::IO
