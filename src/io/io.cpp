#include "io/io.h"

#include <fstream>
#include <sstream>

namespace OrvoInterpreter::IO {

namespace {

// A write is only reported as done once the data reached the file: a full
// disk or an I/O error shows up as a failed stream after closing.
bool writeWithMode(const std::string& path, const std::string& data, std::ios::openmode mode)
{
    std::ofstream file(path, mode | std::ios::binary);
    if (!file.is_open() || file.fail()) {
        return false;
    }
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    file.close();
    return !file.fail();
}

} // namespace

std::string IO::read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return "";
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool IO::write(const std::string& path, const std::string& data)
{
    return writeWithMode(path, data, std::ios::out | std::ios::trunc);
}

bool IO::append(const std::string& path, const std::string& data)
{
    return writeWithMode(path, data, std::ios::out | std::ios::app);
}

bool IO::fileExists(const std::string& path)
{
    std::ifstream file(path);
    return file.good();
}

} // namespace OrvoInterpreter::IO
