#include "storage/safe_write.h"

#include "storage/data_paths.h"
#include "storage/file_descriptor.h"

#include "model/whole_number.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvora::files {

namespace fs = std::filesystem;

namespace {

// Temporary files

constexpr std::string_view kTemporaryMark = ".tmp-";

// ".NAME.tmp-": the start of the name of every temporary file of NAME.
std::string temporaryPrefix(const fs::path& target)
{
    // Appended in steps: GCC 12 warns of an overlap that cannot happen in "." + name.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += kTemporaryMark;
    return prefix;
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
    if (dash == std::string_view::npos || dash > 9)
        return std::nullopt;
    const std::optional<pid_t> pid = wholeNumber<pid_t>(name.substr(0, dash));
    return pid && *pid > 0 ? pid : std::nullopt;
}

// A pid that no process has now; one that has been handed to another process since looks
// alive, and its temporary file stays until that process ends too.
bool writerIsGone(pid_t pid)
{
    return ::kill(pid, 0) == -1 && errno == ESRCH;
}

}  // namespace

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

namespace {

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
    if (!reason && rewrite.keepTo > rewrite.keepFrom && source >= 0)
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

}  // namespace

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

void reportFailure(const fs::path& file, const std::string& reason)
{
    std::cerr << "tilvora: cannot write " << file.string() << ": " << reason << '\n';
}

bool writeFile(const fs::path& file, const Rewrite& rewrite, int source)
{
    if (const auto reason = replaceFile(file, rewrite, source)) {
        reportFailure(file, *reason);
        return false;
    }
    return true;
}

}  // namespace tilvora::files
