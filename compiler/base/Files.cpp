/*
 * Reads files into memory and replaces them in one step. replaceFile() fills a draft beside the
 * target, gives it the mode of the earlier file, flushes it to disk and renames it, so that a
 * failure on the way leaves the earlier file alone. System errors are read from errno by
 * lastError(), which must run before another call changes it. entryOf() gives the form in which
 * paths are compared.
 */
#include "Files.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const std::string& action, const fs::path& path, const std::string& reason)
{
    throw Failure("Cannot " + action + " " + path.string() + ": " + reason + ".");
}

std::string lastError()
{
    return std::generic_category().message(errno);
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (isOpen())
            close(number);
    }

    bool isOpen() const { return number >= 0; }

    const int number;
};

/// So that a private file is still private once it is replaced.
bool copyMode(const fs::path& earlier, const Descriptor& file)
{
    struct stat status {};
    // True here means that there is no mode to keep: nothing was found there, or it is not a
    // regular file. lstat() does not follow a link.
    if (lstat(earlier.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return true;
    // Some disks have no modes, and say so.
    return fchmod(file.number, status.st_mode & ACCESSPERMS) == 0 || errno == EPERM || errno == ENOTSUP;
}

bool writeAll(const Descriptor& file, std::span<const std::string> parts)
{
    for (std::string_view rest : parts) {
        while (!rest.empty()) {
            // write() may take less than it is given; the loop then goes on with the rest.
            const ssize_t written = write(file.number, rest.data(), rest.size());
            if (written < 0)
                return false;
            rest.remove_prefix(written);
        }
    }
    // Flushed before the rename, or a crash could leave the new name on incomplete contents.
    return fsync(file.number) == 0;
}

} // namespace

std::string readFile(const fs::path& path, std::size_t limit)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        fail("read", path, error ? error.message() : "it is not a regular file");
    // O_NONBLOCK keeps open() from waiting if a pipe has taken the file's place since the test.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    const off_t size = file.isOpen() ? lseek(file.number, 0, SEEK_END) : -1;
    if (size < 0)
        fail("read", path, lastError());

    std::string bytes(std::min<std::size_t>(size, limit), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = pread(file.number, &bytes[done], bytes.size() - done, static_cast<off_t>(done));
        if (count <= 0)
            fail("read", path, count < 0 ? lastError() : "it shrank while it was read");
        done += count;
    }
    return bytes;
}

void replaceFile(const fs::path& path, std::span<const std::string> parts)
{
    requireReplaceable(path);
    // In the same folder, since rename() does not work across file systems.
    const fs::path draft = path.parent_path() / (".hhc-" + std::to_string(std::random_device()()));
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen())
        fail("write", path, lastError());
    if (!copyMode(path, file) || !writeAll(file, parts) || rename(draft.c_str(), path.c_str()) != 0) {
        // Read before unlink(), which may change errno.
        const std::string reason = lastError();
        unlink(draft.c_str());
        fail("write", path, reason);
    }
}

void requireReplaceable(const fs::path& path)
{
    // rename() needs write access to the folder and not to the file, hence the separate test of
    // the file's mode below.
    if (access(entryOf(path).parent_path().c_str(), W_OK) != 0)
        fail("write", path, lastError());

    std::error_code ignored;
    const fs::file_status entry = fs::symlink_status(path, ignored);
    if (!fs::exists(entry) || fs::is_symlink(entry))
        return;
    if (!fs::is_regular_file(entry))
        fail("write", path, "it is not a regular file");
    // A rename would take no notice of this.
    constexpr auto WriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((entry.permissions() & WriteBits) == fs::perms::none)
        fail("write", path, "it is read-only");
}

fs::path entryOf(const fs::path& path)
{
    std::error_code error;
    const fs::path folder = fs::canonical(fs::absolute(path, error).parent_path(), error);
    // A folder that cannot be resolved leaves the path as it was given.
    return error ? path : folder / path.filename();
}
