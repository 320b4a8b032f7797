#pragma once

// One of the real programs run as a child process with its standard streams set up as a test
// needs them (a full disk, a closed descriptor, a reader that went away), its output read
// back, and a deadline so that a program that never stops fails the test instead of hanging it.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tilvora::testing {

enum class Output {
    Captured,    // a pipe the test reads
    DevFull,     // /dev/full: every write fails with ENOSPC
    Closed,      // no descriptor 1 at all
    ReaderGone,  // a pipe whose reading end is closed: every write fails with EPIPE
};

// Each output that cannot be written, and the reason the C library gives for it.
struct FailingOutput {
    const char* name;
    Output output;
    const char* reason;
};

inline constexpr FailingOutput kFailingOutputs[] = {
    {"full disk", Output::DevFull, "No space left on device"},
    {"closed descriptor", Output::Closed, "Bad file descriptor"},
    {"reader gone", Output::ReaderGone, "Broken pipe"},
};

struct Finished {
    bool exited = false;  // ended by exit(), with `status`
    int status = -1;
    int signal = 0;  // the signal that ended it, when it did not exit
    bool timedOut = false;
    std::string out;
    std::string err;
};

class ChildProcess {
public:
    // Runs `argv` (argv[0] the program's path). Its input is the file `input` when given,
    // otherwise a pipe that stays open until finish() or closeInput().
    ChildProcess(const std::vector<std::string>& argv, Output output,
                 const std::optional<std::filesystem::path>& input = std::nullopt)
    {
        int in[2] = {-1, -1};
        int out[2] = {-1, -1};
        int err[2] = {-1, -1};
        if ((!input && pipe2(in, O_CLOEXEC) != 0) || pipe2(err, O_CLOEXEC) != 0)
            return;
        if ((output == Output::Captured || output == Output::ReaderGone)
            && pipe2(out, O_CLOEXEC) != 0)
            return;
        if (output == Output::ReaderGone)
            ::close(std::exchange(out[0], -1));  // before the child can write anything

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input)
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input->c_str(), O_RDONLY, 0);
        else
            posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        switch (output) {
        case Output::Captured:
        case Output::ReaderGone:
            posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
            break;
        case Output::DevFull:
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
            break;
        case Output::Closed:
            posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
            break;
        }
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

        // The test ignores SIGPIPE (see feed); the child starts with the default, as from a shell.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        if (posix_spawn(&m_pid, argv.front().c_str(), &actions, &attributes, args.data(), environ)
            != 0)
            m_pid = 0;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);

        for (const int fd : {in[0], out[1], err[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
        m_input = in[1];
        m_out = out[0];
        m_err = err[0];
    }

    ~ChildProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        for (const int fd : {m_input, m_out, m_err}) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }

    // Writes what fits into the input pipe without waiting for the child to read it.
    void feed(const std::string& bytes)
    {
        if (m_input < 0)
            return;
        // A child that has already ended must fail the write, not kill the test with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        ::fcntl(m_input, F_SETFL, O_NONBLOCK);
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t count = ::write(m_input, bytes.data() + at, bytes.size() - at);
            if (count <= 0)
                break;
            at += static_cast<std::size_t>(count);
        }
    }

    void closeInput()
    {
        if (m_input >= 0)
            ::close(std::exchange(m_input, -1));
    }

    void signal(int number) const
    {
        if (m_pid > 0)
            ::kill(m_pid, number);
    }

    // Reads the output to its end and waits for the child, for `patience` at most (then kills
    // it). The input pipe stays open meanwhile: a program must not need its end to stop.
    Finished finish(std::chrono::milliseconds patience = std::chrono::seconds(30))
    {
        Finished finished;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        const auto left = [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       deadline - std::chrono::steady_clock::now())
                .count();
        };
        while ((m_out >= 0 || m_err >= 0) && left() > 0) {
            pollfd fds[2] = {{m_out, POLLIN, 0}, {m_err, POLLIN, 0}};
            if (::poll(fds, 2, static_cast<int>(left())) < 0 && errno != EINTR)
                break;
            drain(fds[0], m_out, finished.out);
            drain(fds[1], m_err, finished.err);
        }
        int status = 0;
        while (m_pid > 0 && ::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (left() <= 0) {
                finished.timedOut = true;
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_pid = 0;
        closeInput();
        finished.exited = WIFEXITED(status) && !finished.timedOut;
        finished.status = finished.exited ? WEXITSTATUS(status) : -1;
        finished.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return finished;
    }

private:
    static void drain(const pollfd& polled, int& fd, std::string& into)
    {
        if (fd < 0 || (polled.revents & (POLLIN | POLLHUP | POLLERR)) == 0)
            return;
        char buffer[4096];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            into.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            ::close(fd);
            fd = -1;
        }
    }

    pid_t m_pid = 0;
    int m_input = -1;
    int m_out = -1;
    int m_err = -1;
};

}  // namespace tilvora::testing
