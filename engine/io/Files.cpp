/*
 * Reads, replaces, appends to, deletes and sets aside whole files through POSIX calls, turning
 * errno into a message where a call fails. WriteWhole fills a temporary in the target's own folder
 * and renames it into place, since a rename can replace a file in one step only within one file
 * system. Operations that rename or delete an entry finish by flushing a folder, except an Atomic
 * write, which leaves that to FlushFolder. Descriptor closes the file on early returns too.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Callers pass errno as an argument, so it is read before the string work here can change it.
std::string Describe(const char* what, const std::filesystem::path& file, int error) {
    return std::string("cannot ") + what + " " + file.string() + ": " + std::strerror(error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closing can report a delayed write error, so callers that wrote check it.
    int Close() {
        int rc = ::close(fd_);
        // Forgotten even when close fails: Linux has released the number by then, and a second
        // close in the destructor could hit a file another thread has just opened.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// A signal can interrupt open before it finishes, so EINTR means try again. mode matters only with
// O_CREAT.
int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the data: if 4 of 10 bytes went out, the loop goes on with
        // the other 6.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A bare name such as "save" has an empty parent, which cannot be opened, so the working directory
// stands in.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    auto parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// A rename is only durable once the folder's entry list reaches the disc.
IoResult SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return IoResult::Failure(Describe("open folder", folder, errno));
    if (::fsync(dir.Get()) != 0 && errno != EINVAL)
        return IoResult::Failure(Describe("flush folder", folder, errno));
    return IoResult::Success();
}

}  // namespace

std::filesystem::path Files::TemporaryFor(const std::filesystem::path& file) {
    auto temp = file;
    temp += ".tmp";
    return temp;
}

ReadResult Files::Read(const std::filesystem::path& file) {
    ReadResult result;
    Descriptor fd(OpenRetrying(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            result.status = ReadResult::Status::Missing;
        } else {
            result.status = ReadResult::Status::Failed;
            result.error = Describe("read", file, errno);
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
        result.status = ReadResult::Status::Failed;
        result.error = Describe("read", file, EISDIR);
        return result;
    }
    // The size is only a hint for the reservation. The loop reads to end of file, so a file that
    // reports size 0 but has data still comes back whole.
    if (info.st_size > 0) result.contents.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadResult::Status::Failed;
            result.error = Describe("read", file, errno);
            // Partial contents are dropped so that a failed read cannot pass for a short file.
            result.contents.clear();
            return result;
        }
        if (n == 0) break;
        result.contents.append(buffer, static_cast<size_t>(n));
    }
    return result;
}

// Members are initialised in the order they are declared, file first. temp and folder are derived
// from that member because target has been moved from by then.
Files::WriteTarget::WriteTarget(std::filesystem::path target)
    : file(std::move(target)), temp(TemporaryFor(file)), folder(FolderOf(file)) {}

IoResult Files::WriteWhole(const std::filesystem::path& file, std::string_view contents, Mode mode) {
    return WriteWhole(WriteTarget(file), contents, mode);
}

IoResult Files::WriteWhole(const WriteTarget& target, std::string_view contents, Mode mode) {
    const bool durable = mode == Mode::Durable;
    const std::filesystem::path& temp = target.temp;
    {
        Descriptor fd(OpenRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) return IoResult::Failure(Describe("write", temp, errno));
        bool ok = WriteAll(fd.Get(), contents) && (!durable || ::fsync(fd.Get()) == 0);
        // Saved before Close(), which can overwrite errno. A close error counts only if nothing
        // failed earlier, so the first cause is the one reported.
        int error = errno;
        if (fd.Close() != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (!ok) {
            ::unlink(temp.c_str());
            return IoResult::Failure(Describe("write", temp, error));
        }
    }
    if (::rename(temp.c_str(), target.file.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return IoResult::Failure(Describe("replace", target.file, error));
    }
    // A failure here means the new contents are already in place but may not survive a power cut.
    return durable ? SyncFolder(target.folder) : IoResult::Success();
}

IoResult Files::FlushFolder(const std::filesystem::path& folder) {
    Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return IoResult::Failure(Describe("open folder", folder, errno));
    if (::syncfs(dir.Get()) != 0) return IoResult::Failure(Describe("flush folder", folder, errno));
    return IoResult::Success();
}

IoResult Files::Append(const std::filesystem::path& file, std::string_view contents) {
    Descriptor fd(OpenRetrying(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return IoResult::Failure(Describe("append to", file, errno));
    if (!WriteAll(fd.Get(), contents)) return IoResult::Failure(Describe("append to", file, errno));
    if (fd.Close() != 0) return IoResult::Failure(Describe("append to", file, errno));
    return IoResult::Success();
}

IoResult Files::Remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) != 0) {
        if (errno == ENOENT) return IoResult::Success();
        return IoResult::Failure(Describe("delete", file, errno));
    }
    return SyncFolder(FolderOf(file));
}

IoResult Files::MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    if (::rename(file.c_str(), aside.c_str()) != 0)
        return IoResult::Failure(Describe("move aside", file, errno));
    return SyncFolder(FolderOf(aside));
}

namespace {

// The number of a kept-aside copy of `file` named `name`: 1 for "<file>.bad",
// n for "<file>.<n>.bad", 0 for anything else.
int BadFileNumber(const std::string& stem, const std::string& name) {
    if (name == stem + ".bad") return 1;
    if (!name.starts_with(stem + ".") || !name.ends_with(".bad")) return 0;
    // The 5 is the dot after the stem plus ".bad". For stem "save.dat" and name "save.dat.12.bad"
    // that is 15 - 8 - 5 = 2 characters from position 9: "12".
    std::string digits = name.substr(stem.size() + 1, name.size() - stem.size() - 5);
    // Nine digits at most keep std::stoi within the range of int.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(digits);
}

std::filesystem::path BadFileName(const std::filesystem::path& file, int number) {
    auto name = file;
    name += number == 1 ? ".bad" : "." + std::to_string(number) + ".bad";
    return name;
}

}  // namespace

IoResult Files::KeepAside(const std::filesystem::path& file, std::filesystem::path& keptAs, int keep) {
    const std::string stem = file.filename().string();
    std::vector<int> numbers;
    std::error_code ec;
    // Incremented with an error code: the range-for form throws.
    for (std::filesystem::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec))
        if (int n = BadFileNumber(stem, it->path().filename().string()); n > 0) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    // Dropped only once the new copy is safe, so a failed move loses nothing.
    size_t drop = numbers.size() + 1 > static_cast<size_t>(std::max(keep, 1))
                      ? numbers.size() + 1 - static_cast<size_t>(std::max(keep, 1))
                      : 0;
    // Gaps are not refilled, so a higher number is a newer copy. With 1, 2 and 5 present the new
    // copy gets 6; with keep at 3, drop is 3 + 1 - 3 = 1 and number 1 goes after the rename.
    keptAs = BadFileName(file, numbers.empty() ? 1 : numbers.back() + 1);
    if (::rename(file.c_str(), keptAs.c_str()) != 0)
        return IoResult::Failure(Describe("move aside", file, errno));
    // Errors are ignored: the new copy is already in place, and a leftover is counted again next
    // time.
    for (size_t i = 0; i < drop; ++i) std::filesystem::remove_all(BadFileName(file, numbers[i]), ec);
    return SyncFolder(FolderOf(keptAs));
}

// An error, such as a parent folder that may not be searched, also gives false.
bool Files::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

}  // namespace engine
