/*
 * Turns a directory path into a table of its entry names. The path text is checked first, then
 * opened as a directory stream that a unique_ptr owns, so it is closed on whichever return ends
 * the call.
 */
#include "functions/dirfunction.h"

#include <dirent.h>

#include <memory>
#include <string>

#include "functions/builtincall.h"
#include "io/io.h"
#include "variables/hashtablevariable.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Functions {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};

using DirectoryStream = std::unique_ptr<DIR, DirectoryCloser>;

} // namespace

DirFunction::DirFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("dir");
}

// Entries keep the order the system delivers them in, "." and ".." included;
// a path that does not open as a directory gives the empty table.
Variables::Result DirFunction::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(1)) {
        return emptyResult;
    }
    auto entries = call.table();
    const std::string path = call.value(0)->toString();
    if (!IO::IO::isWholeForSystem(path)) {
        return entries;
    }
    // opendir reads the path only up to its first NUL byte, so "a\0b" would open "a"; keep the
    // check above ahead of this call.
    const DirectoryStream directory(opendir(path.c_str()));
    if (!directory) {
        return entries;
    }
    while (const dirent* entry = readdir(directory.get())) {
        // The name is copied into its own string because the next readdir or closedir may
        // overwrite or free the entry.
        entries->add(std::make_shared<Variables::StringVariable>(passable, std::string(), std::string(entry->d_name)),
                     callToken);
    }
    return entries;
}

} // namespace OrvoInterpreter::Functions
