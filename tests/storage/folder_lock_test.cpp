#include "storage/folder_lock.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include <poll.h>
#include <pthread.h>
#include <signal.h>

namespace tilvora {
namespace {

using files::FileDescriptor;
using files::lockFolder;
using testing::ScratchFolder;

// Another instance's hold on the folder's lock, taken as that instance takes it.
FileDescriptor holdLock(const std::filesystem::path& folder)
{
    auto lock = lockFolder(folder);
    EXPECT_TRUE(std::holds_alternative<FileDescriptor>(lock)) << std::get<std::string>(lock);
    return std::holds_alternative<FileDescriptor>(lock) ? std::move(std::get<FileDescriptor>(lock))
                                                        : FileDescriptor();
}

bool sameMask(const sigset_t& a, const sigset_t& b)
{
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        if (sigismember(&a, signal) != sigismember(&b, signal))
            return false;
    }
    return true;
}

// What one thread's wait for a held lock came to.
struct Wait {
    std::string reason;  // empty when the lock was had
    std::chrono::steady_clock::duration took{};
    bool maskKept = false;
};

// Waits on threads of their own that block every signal, as a program's worker threads may:
// each wait still ends by itself after a second, with the reason, and leaves the thread's
// signal mask as it found it.
TEST(FolderLockTest, waitOnAHeldLockEndsAfterASecondInEveryThread)
{
    ScratchFolder scratch;
    const FileDescriptor holder = holdLock(scratch.path());
    Wait waits[2];
    std::thread threads[2];
    for (int i = 0; i < 2; ++i) {
        threads[i] = std::thread([&scratch, &wait = waits[i]] {
            sigset_t all;
            sigfillset(&all);
            sigset_t blocked;  // all but the few that the C library keeps for itself
            ::pthread_sigmask(SIG_SETMASK, &all, nullptr);
            ::pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
            const auto start = std::chrono::steady_clock::now();
            auto lock = lockFolder(scratch.path());
            wait.took = std::chrono::steady_clock::now() - start;
            if (const auto* reason = std::get_if<std::string>(&lock))
                wait.reason = *reason;
            sigset_t after;
            ::pthread_sigmask(SIG_SETMASK, nullptr, &after);
            wait.maskKept = sameMask(blocked, after);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const Wait& wait : waits) {
        EXPECT_EQ(wait.reason, "another instance has held the lock on " + scratch.path().string()
                                   + " for over a second");
        EXPECT_GE(wait.took, std::chrono::seconds(1));
        EXPECT_TRUE(wait.maskKept);
    }
}

// A wait that ends with the lock leaves no timer armed: the thread's next blocking call, a
// second later, is not cut short by a signal.
TEST(FolderLockTest, lockHadAfterAWaitLeavesNothingToInterruptTheThread)
{
    ScratchFolder scratch;
    FileDescriptor holder = holdLock(scratch.path());
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holder.close();
    });
    sigset_t before;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &before);
    auto lock = lockFolder(scratch.path());
    releaser.join();
    ASSERT_TRUE(std::holds_alternative<FileDescriptor>(lock)) << std::get<std::string>(lock);

    const int slept = ::poll(nullptr, 0, 1500);
    EXPECT_EQ(slept, 0) << (slept < 0 ? std::strerror(errno) : "");
    sigset_t after;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &after);
    EXPECT_TRUE(sameMask(before, after));
}

}  // namespace
}  // namespace tilvora
