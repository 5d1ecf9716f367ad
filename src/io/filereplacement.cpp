#include "io/filereplacement.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "io/filedescriptor.h"
#include "io/temporaryfileguard.h"

namespace OrvoInterpreter::IO {

namespace {

// What the new file takes over from the one it replaces.
struct KeptAttributes {
    mode_t mode = 0;
    bool hasOwner = false;
    uid_t owner = 0;
    gid_t group = 0;
};

// Links followed before the name counts as a loop, as the system counts them.
constexpr int linkHopLimit = 40;

std::string directoryOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : name.substr(0, slash);
}

// The links of /proc (/proc/self/fd/N, where /dev/stdout leads) name files
// that processes have open: replacing one would leave them writing to a file
// that no name reaches any more.
bool isProcessLink(const std::string& link)
{
    struct statfs system {};
    return ::statfs(directoryOf(link).c_str(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// The name whose file gets the content: where symbolic links lead, so that a
// link stays a link. False for a link of /proc, a loop or an unreadable link.
bool resolveTarget(const std::string& path, std::string& target)
{
    target = path;
    for (int hop = 0; hop < linkHopLimit; ++hop) {
        struct stat link {};
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            return true;
        }
        if (isProcessLink(target)) {
            return false;
        }
        std::string destination(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), destination.data(), destination.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= destination.size()) {
            return false;
        }
        destination.resize(static_cast<std::size_t>(length));
        target = destination.front() == '/' ? destination : directoryOf(target) + "/" + destination;
    }
    return false;
}

mode_t newFileMode()
{
    // Reading the mask means setting it; it is set back at once, and a run has one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// False where a rename would change more than the content: the name would stop
// being a device or a pipe, other hard links would keep the old content, or a
// file that may not be written would be written after all.
bool keptAttributes(const std::string& target, KeptAttributes& kept)
{
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        const bool isNew = errno == ENOENT;
        kept.mode = newFileMode();
        return isNew;
    }
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return false;
    }
    kept = {status.st_mode & 07777, true, status.st_uid, status.st_gid};
    return true;
}

bool takeOver(const FileDescriptor& file, const KeptAttributes& kept)
{
    if (kept.hasOwner) {
        struct stat status {};
        if (::fstat(file.get(), &status) != 0) {
            return false;
        }
        if ((status.st_uid != kept.owner || status.st_gid != kept.group) &&
            ::fchown(file.get(), kept.owner, kept.group) != 0) {
            return false;
        }
    }
    // After the change of owner, which clears the set-user-ID and set-group-ID bits.
    return ::fchmod(file.get(), kept.mode) == 0;
}

} // namespace

FileReplacement::Outcome FileReplacement::replace(const std::string& path, std::string_view data)
{
    std::string target;
    KeptAttributes kept;
    if (!resolveTarget(path, target) || !keptAttributes(target, kept)) {
        return Outcome::NotPossible;
    }
    // Hidden, and unique so that two writers beside each other never share it;
    // removed by the guard on every road but the rename.
    std::string temporary = directoryOf(target) + "/.orvo-XXXXXX";
    TemporaryFileGuard guard;
    FileDescriptor file(guard.create(temporary));
    if (!file.isOpen() || !takeOver(file, kept)) {
        return Outcome::NotPossible;
    }
    if (!file.writeAll(data) || !file.close()) {
        return Outcome::Failed;
    }
    return guard.renameTo(target) ? Outcome::Replaced : Outcome::NotPossible;
}

} // namespace OrvoInterpreter::IO
