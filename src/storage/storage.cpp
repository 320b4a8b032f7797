#include "storage/storage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace tilvora {

namespace fs = std::filesystem;

namespace {

// Folders

std::optional<fs::path> absoluteFromEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

fs::path homeFolder()
{
    if (auto home = absoluteFromEnv("HOME"))
        return *home;
    // Without a usable HOME, the account database still knows the home folder.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return fs::path(found->pw_dir);
    return fs::path(".");
}

fs::path xdgFolder(const char* variable, const char* fallbackUnderHome)
{
    if (auto path = absoluteFromEnv(variable))
        return *path;
    return homeFolder() / fallbackUnderHome;
}

// Descriptors

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Closes now so that a failing close can be reported.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

std::size_t atMost(std::uint64_t value, std::size_t limit)
{
    return static_cast<std::size_t>(std::min<std::uint64_t>(value, limit));
}

// Reading

// A regular file open for reading, and its size; nothing for anything else. O_NONBLOCK: a
// FIFO put in the file's place must not hang the game on open.
std::optional<std::pair<FileDescriptor, std::uint64_t>> openRegular(const fs::path& path)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return std::pair{std::move(file), static_cast<std::uint64_t>(status.st_size)};
}

// Up to `count` bytes from `offset` on, fewer at the end of the file; nothing on an error.
std::optional<std::string> readAt(int fd, std::uint64_t offset, std::size_t count)
{
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got =
            ::pread(fd, bytes.data() + filled, count - filled, static_cast<off_t>(offset + filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> readStart(const fs::path& path)
{
    const auto file = openRegular(path);
    if (!file)
        return std::nullopt;
    return readAt(file->first.get(), 0, atMost(file->second, kReadLimit));
}

std::optional<FileEnds> readEnds(int fd, std::uint64_t size)
{
    const std::size_t firstLength = atMost(size, kFileEndBytes);
    auto first = readAt(fd, 0, firstLength);
    auto last = readAt(fd, size - firstLength, firstLength);
    if (!first || !last || first->size() != firstLength || last->size() != firstLength)
        return std::nullopt;
    return FileEnds{size, std::move(*first), std::move(*last)};
}

// Temporary files

constexpr std::string_view kTemporaryMark = ".tmp-";

// ".NAME.tmp-": the start of the name of every temporary file of NAME.
std::string temporaryPrefix(const fs::path& target)
{
    return "." + target.filename().string() + std::string(kTemporaryMark);
}

// Beside the target, named after it and the writer's pid, so that a later start can tell
// whether its writer still runs.
fs::path temporaryName(const fs::path& target)
{
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t salt =
        (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    const std::uint64_t value = salt + 0x9e3779b97f4a7c15ULL * ++counter;
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(value));
    return target.parent_path()
           / (temporaryPrefix(target) + std::to_string(::getpid()) + "-" + random);
}

// The writer's pid in a temporary file's name, or nothing when the name is not one.
std::optional<pid_t> writerOf(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9)
        return std::nullopt;
    pid_t pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid > 0 ? std::optional(pid) : std::nullopt;
}

// A pid that no process has now; one that has been handed to another process since looks
// alive, and its temporary file stays until that process ends too.
bool writerIsGone(pid_t pid)
{
    return ::kill(pid, 0) == -1 && errno == ESRCH;
}

void removeTemporariesOfGoneWriters(const fs::path& target)
{
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const std::optional<pid_t> writer = writerOf(name, prefix);
        struct stat status {};
        if (writer && writerIsGone(*writer) && ::lstat(entries->path().c_str(), &status) == 0
            && S_ISREG(status.st_mode))
            ::unlink(entries->path().c_str());
    }
}

// Signals during a write

// A signal that ends the program in the middle of a write first removes the temporary files
// being written. The handlers are set only while a write is under way, and only in place
// of the default action: a program that handles these signals itself keeps its handlers.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kPendingSlots = 16;

struct PendingTemporary {
    std::atomic<bool> claimed{false};
    std::atomic<bool> live{false};  // path holds a file to remove
    char path[PATH_MAX]{};
};

PendingTemporary g_pending[kPendingSlots];

extern "C" void removePendingAndEnd(int signal)
{
    for (PendingTemporary& slot : g_pending) {
        if (slot.live.load(std::memory_order_acquire))
            ::unlink(slot.path);
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);  // delivered with the default action once the handler returns
}

std::mutex g_handlersMutex;
int g_writesUnderWay = 0;
struct SavedAction {
    int signal;
    struct sigaction action;
};
std::vector<SavedAction> g_savedActions;

bool isDefault(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

// For the life of one write: the handlers in place, and the write's temporary file known to
// them. SIGXFSZ is ignored meanwhile, so that a file-size limit makes write() fail with
// EFBIG and the write is reported like any other failure.
class WriteGuard {
public:
    WriteGuard()
    {
        const std::lock_guard lock(g_handlersMutex);
        if (g_writesUnderWay++ > 0)
            return;
        for (const int signal : kEndingSignals) {
            struct sigaction old {};
            if (::sigaction(signal, nullptr, &old) != 0 || !isDefault(old))
                continue;
            struct sigaction handler {};
            handler.sa_handler = removePendingAndEnd;
            sigemptyset(&handler.sa_mask);
            for (const int other : kEndingSignals)
                sigaddset(&handler.sa_mask, other);
            handler.sa_flags = SA_RESTART;
            if (::sigaction(signal, &handler, nullptr) == 0)
                g_savedActions.push_back({signal, old});
        }
        struct sigaction old {};
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        if (::sigaction(SIGXFSZ, nullptr, &old) == 0 && isDefault(old)
            && ::sigaction(SIGXFSZ, &ignore, nullptr) == 0)
            g_savedActions.push_back({SIGXFSZ, old});
    }

    ~WriteGuard()
    {
        forget();
        const std::lock_guard lock(g_handlersMutex);
        if (--g_writesUnderWay > 0)
            return;
        for (const SavedAction& saved : g_savedActions)
            ::sigaction(saved.signal, &saved.action, nullptr);
        g_savedActions.clear();
    }

    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

    // The file to remove should a signal end the program; before it is created.
    void track(const fs::path& temporary)
    {
        forget();
        const std::string& text = temporary.native();
        if (text.size() >= PATH_MAX)
            return;
        for (PendingTemporary& slot : g_pending) {
            bool expected = false;
            if (slot.claimed.compare_exchange_strong(expected, true)) {
                std::memcpy(slot.path, text.c_str(), text.size() + 1);
                slot.live.store(true, std::memory_order_release);
                m_slot = &slot;
                return;
            }
        }
        // More writes at once than slots: this one goes unguarded.
    }

    // The file is renamed or removed.
    void forget()
    {
        if (m_slot == nullptr)
            return;
        m_slot->live.store(false, std::memory_order_release);
        m_slot->claimed.store(false, std::memory_order_release);
        m_slot = nullptr;
    }

private:
    PendingTemporary* m_slot = nullptr;
};

// Writing

constexpr std::size_t kCopyBlock = 64 * 1024;
constexpr int kMaxLinks = 40;  // as many as the kernel follows in one path

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t count = ::write(fd, content.data(), content.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Bytes [from, to) of `source` onto the end of `target`, a block at a time. The reason on
// failure.
std::optional<std::string> copyRange(int source, std::uint64_t from, std::uint64_t to, int target)
{
    std::vector<char> block(atMost(to - from, kCopyBlock));
    for (std::uint64_t at = from; at < to;) {
        const std::size_t want = atMost(to - at, block.size());
        const ssize_t got = ::pread(source, block.data(), want, static_cast<off_t>(at));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return "cannot read the old file: " + errnoText(errno);
        }
        if (got == 0)
            return std::string("the old file got shorter while it was copied");
        if (!writeAll(target, std::string_view(block.data(), static_cast<std::size_t>(got))))
            return errnoText(errno);
        at += static_cast<std::uint64_t>(got);
    }
    return std::nullopt;
}

// The file that a write replaces: the path itself, or the regular file its links lead to.
struct Target {
    fs::path path;
    std::optional<struct stat> old;  // the regular file there now
};

std::variant<Target, std::string> resolveTarget(const fs::path& file)
{
    fs::path current = file;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return Target{current, std::nullopt};
            return "cannot look at " + current.string() + ": " + errnoText(errno);
        }
        if (!S_ISLNK(status.st_mode)) {
            if (S_ISREG(status.st_mode))
                return Target{current, status};
            // Whatever else is in the file's own place is replaced, as a missing file would
            // be; what a link leads to belongs to someone else.
            if (links == 0)
                return Target{current, std::nullopt};
            return "the link leads to " + current.string() + ", which is not a regular file";
        }
        if (links == kMaxLinks)
            return "the links lead round in a loop: " + errnoText(ELOOP);
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return "cannot read the link " + current.string() + ": " + error.message();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
}

std::optional<std::string> makeFolder(const fs::path& folder)
{
    if (folder.empty())
        return std::nullopt;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return "cannot create the folder " + folder.string() + ": " + error.message();
    return std::nullopt;
}

// Writes `rewrite` (its run of old bytes taken from `source`) in place of `file`; the reason
// on failure. The old file is replaced only by a complete new one.
std::optional<std::string> replaceFile(const fs::path& file, const Rewrite& rewrite, int source)
{
    if (auto reason = makeFolder(file.parent_path()))
        return reason;
    const auto resolved = resolveTarget(file);
    if (const auto* reason = std::get_if<std::string>(&resolved))
        return *reason;
    const Target& target = std::get<Target>(resolved);

    // The rename would replace a file that its owner made read-only; leave it as it is.
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0
        && (errno == EACCES || errno == EPERM || errno == EROFS))
        return "the file is not writable: " + errnoText(errno);

    WriteGuard guard;
    fs::path temporary;
    int fd = -1;
    // A new file is made as any file is; one that replaces a file starts private and takes
    // the old one's mode before anything is written.
    const mode_t createMode = target.old ? 0600 : 0644;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporaryName(target.path);
        guard.track(temporary);
        fd = ::open(temporary.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, createMode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        guard.forget();
        return "cannot create a temporary file: " + errnoText(error);
    }

    FileDescriptor out(fd);
    std::optional<std::string> reason;
    if (target.old) {
        // Only root, or a member of the old file's group, may hand the file over; anyone else
        // keeps it as the writer's.
        if ((target.old->st_uid != ::geteuid() || target.old->st_gid != ::getegid())
            && ::fchown(out.get(), target.old->st_uid, target.old->st_gid) != 0 && errno != EPERM)
            reason = "cannot keep the owner: " + errnoText(errno);
        else if (::fchmod(out.get(), target.old->st_mode & 07777) != 0)
            reason = "cannot keep the mode: " + errnoText(errno);
    }
    if (!reason && !writeAll(out.get(), rewrite.before))
        reason = errnoText(errno);
    else if (rewrite.keepTo > rewrite.keepFrom && source >= 0)
        reason = copyRange(source, rewrite.keepFrom, rewrite.keepTo, out.get());
    if (!reason && !writeAll(out.get(), rewrite.after))
        reason = errnoText(errno);
    if (!reason && ::fsync(out.get()) != 0)
        reason = errnoText(errno);
    if (!reason && !out.close())
        reason = errnoText(errno);
    if (!reason && ::rename(temporary.c_str(), target.path.c_str()) != 0)
        reason = errnoText(errno);

    if (reason) {
        out.close();
        ::unlink(temporary.c_str());
    }
    return reason;
}

void reportFailure(const fs::path& file, const std::string& reason)
{
    std::cerr << "tilvora: cannot write " << file.string() << ": " << reason << '\n';
}

bool writeFile(const fs::path& file, const Rewrite& rewrite, int source = -1)
{
    if (const auto reason = replaceFile(file, rewrite, source)) {
        reportFailure(file, *reason);
        return false;
    }
    return true;
}

// The lock

constexpr auto kLockPatience = std::chrono::seconds(1);

extern "C" void onLockPatienceOver(int) {}

// The signal that ends a wait for the lock: a real-time one, caught by a handler that does
// nothing and does not restart the wait, so that flock returns EINTR.
int lockPatienceSignal()
{
    static const int number = [] {
        const int signal = SIGRTMIN + 7;
        struct sigaction action {};
        action.sa_handler = onLockPatienceOver;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
        return signal;
    }();
    return number;
}

// A one-shot timer that interrupts the calling thread alone after kLockPatience.
class LockPatience {
public:
    LockPatience() : m_deadline(std::chrono::steady_clock::now() + kLockPatience)
    {
        const int signal = lockPatienceSignal();
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &only, &m_mask);
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = signal;
        event._sigev_un._tid = ::gettid();  // sigev_notify_thread_id, which glibc does not name
        if (::timer_create(CLOCK_MONOTONIC, &event, &m_timer) != 0)
            return;
        itimerspec patience{};
        patience.it_value.tv_sec = std::chrono::seconds(kLockPatience).count();
        m_armed = ::timer_settime(m_timer, 0, &patience, nullptr) == 0;
        if (!m_armed)
            ::timer_delete(m_timer);
    }
    ~LockPatience()
    {
        if (m_armed)
            ::timer_delete(m_timer);
        ::pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
    }
    LockPatience(const LockPatience&) = delete;
    LockPatience& operator=(const LockPatience&) = delete;

    bool armed() const { return m_armed; }
    bool over() const { return std::chrono::steady_clock::now() >= m_deadline; }

private:
    std::chrono::steady_clock::time_point m_deadline;
    sigset_t m_mask{};
    timer_t m_timer{};
    bool m_armed = false;
};

// The lock on the folder, held while the descriptor is open. Waits a second at most, so that
// a window is never frozen by an instance that holds it; the reason on failure. The wait
// blocks in the kernel, which hands the lock over the moment it is free: a waiter that polls
// can be starved by instances that take it again at once.
std::variant<FileDescriptor, std::string> lockFolder(const fs::path& folder)
{
    const fs::path path = folder.empty() ? fs::path(".") : folder;
    FileDescriptor lock(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock)
        return "cannot open the folder " + path.string() + " to lock it: " + errnoText(errno);
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0)
        return lock;
    if (errno != EWOULDBLOCK && errno != EINTR)
        return "cannot lock " + path.string() + ": " + errnoText(errno);

    const LockPatience patience;
    if (!patience.armed())
        return "cannot time the wait for the lock on " + path.string() + ": " + errnoText(errno);
    for (;;) {
        if (::flock(lock.get(), LOCK_EX) == 0)
            return lock;
        if (errno != EINTR)
            return "cannot lock " + path.string() + ": " + errnoText(errno);
        if (patience.over())
            return "another instance has held the lock on " + path.string() + " for over a second";
    }
}

}  // namespace

bool Storage::changeResults(const FileChange& change)
{
    const std::optional<std::string> content = readResults();
    std::optional<FileEnds> old;
    if (content) {
        const std::size_t length = std::min(content->size(), kFileEndBytes);
        old = FileEnds{content->size(), content->substr(0, length),
                       content->substr(content->size() - length)};
    }
    const std::optional<Rewrite> rewrite = change(old);
    if (!rewrite)
        return true;
    std::string next = rewrite->before;
    if (content && rewrite->keepFrom < std::min<std::uint64_t>(rewrite->keepTo, content->size()))
        next.append(*content, rewrite->keepFrom,
                    std::min<std::uint64_t>(rewrite->keepTo, content->size()) - rewrite->keepFrom);
    next += rewrite->after;
    return writeResults(next);
}

DataPaths resolveDataPaths(const std::optional<fs::path>& dataDir)
{
    if (dataDir)
        return {*dataDir / kSettingsFileName, *dataDir / kResultsFileName};
    return {xdgFolder("XDG_CONFIG_HOME", ".config") / "tilvora" / kSettingsFileName,
            xdgFolder("XDG_DATA_HOME", ".local/share") / "tilvora" / kResultsFileName};
}

FileStorage::FileStorage(DataPaths paths) : m_paths(std::move(paths))
{
    for (const fs::path* file : {&m_paths.settingsFile, &m_paths.resultsFile}) {
        removeTemporariesOfGoneWriters(*file);
        // Those of a link's target lie beside the target.
        const auto resolved = resolveTarget(*file);
        if (const auto* target = std::get_if<Target>(&resolved); target && target->path != *file)
            removeTemporariesOfGoneWriters(target->path);
    }
}

std::optional<std::string> FileStorage::readSettings()
{
    return readStart(m_paths.settingsFile);
}

std::optional<std::string> FileStorage::readResults()
{
    return readStart(m_paths.resultsFile);
}

bool FileStorage::writeSettings(const std::string& content)
{
    return writeFile(m_paths.settingsFile, Rewrite{content, 0, 0, {}});
}

bool FileStorage::writeResults(const std::string& content)
{
    return writeFile(m_paths.resultsFile, Rewrite{content, 0, 0, {}});
}

bool FileStorage::changeResults(const FileChange& change)
{
    const fs::path& file = m_paths.resultsFile;
    if (const auto reason = makeFolder(file.parent_path())) {
        reportFailure(file, *reason);
        return false;
    }
    auto lock = lockFolder(file.parent_path());
    if (const auto* reason = std::get_if<std::string>(&lock)) {
        reportFailure(file, *reason);
        return false;
    }

    std::optional<std::pair<FileDescriptor, std::uint64_t>> source = openRegular(file);
    std::optional<FileEnds> old;
    if (source)
        old = readEnds(source->first.get(), source->second);
    const std::optional<Rewrite> rewrite = change(old);
    if (!rewrite)
        return true;
    // Nothing of an unreadable file is carried over.
    return writeFile(file, *rewrite, old ? source->first.get() : -1);
}

}  // namespace tilvora
