#include "storage/folder_lock.h"

#include <cerrno>
#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

namespace tilvora::files {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

// The wait blocks in the kernel, which hands the lock over the moment it is free: a waiter
// that polls can be starved by instances that take it again at once.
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

}  // namespace tilvora::files
