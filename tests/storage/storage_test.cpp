#include "storage/storage.h"

#include "engine/controller.h"
#include "model/random.h"
#include "storage/results.h"
#include "storage/settings.h"
#include "support/fakes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Every allocation of the test program is counted, so that a test can see the most that a
// call holds at once.
namespace {

std::atomic<std::size_t> g_heapInUse{0};
std::atomic<std::size_t> g_heapPeak{0};

// Two words before each block: its size and the size of the header.
void* countedAllocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t))
{
    const std::size_t header = std::max<std::size_t>(alignment, 2 * sizeof(std::size_t));
    const std::size_t total = (header + size + alignment - 1) / alignment * alignment;
    auto* base = static_cast<unsigned char*>(std::aligned_alloc(alignment, total));
    if (base == nullptr)
        return nullptr;
    unsigned char* block = base + header;
    reinterpret_cast<std::size_t*>(block)[-1] = size;
    reinterpret_cast<std::size_t*>(block)[-2] = header;
    const std::size_t inUse = g_heapInUse.fetch_add(size) + size;
    std::size_t peak = g_heapPeak.load();
    while (inUse > peak && !g_heapPeak.compare_exchange_weak(peak, inUse)) {
    }
    return block;
}

void countedFree(void* pointer) noexcept
{
    if (pointer == nullptr)
        return;
    auto* block = static_cast<unsigned char*>(pointer);
    g_heapInUse.fetch_sub(reinterpret_cast<std::size_t*>(block)[-1]);
    std::free(block - reinterpret_cast<std::size_t*>(block)[-2]);
}

void* countedOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t))
{
    if (void* block = countedAllocate(size, alignment))
        return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size)
{
    return countedOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return countedOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t a)
{
    return countedOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a)
{
    return countedOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocate(size);
}
void operator delete(void* p) noexcept
{
    countedFree(p);
}
void operator delete[](void* p) noexcept
{
    countedFree(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    countedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    countedFree(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    countedFree(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    countedFree(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    countedFree(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    countedFree(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    countedFree(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    countedFree(p);
}

namespace tilvora {
namespace {

namespace fs = std::filesystem;
using testing::entriesOf;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

// Both files go through the same code; every behaviour is checked on each.
struct FileKind {
    const char* name;
    fs::path DataPaths::*file;
    std::optional<std::string> (Storage::*read)();
    bool (Storage::*write)(const std::string&);
};

const FileKind kFileKinds[] = {
    {"settings", &DataPaths::settingsFile, &Storage::readSettings, &Storage::writeSettings},
    {"results", &DataPaths::resultsFile, &Storage::readResults, &Storage::writeResults},
};

DataPaths pathsUnder(const fs::path& folder)
{
    return {folder / "config" / "tilvora" / "rsq.sys",
            folder / "data" / "tilvora" / "sys32rtn.dat"};
}

// Reading a file that is not there is "cannot be read", and creates nothing.
TEST(FileStorageTest, readOfMissingFileIsNothingAndCreatesNoFolder)
{
    for (const FileKind& kind : kFileKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder scratch;
        FileStorage storage(pathsUnder(scratch.path()));
        EXPECT_EQ((storage.*kind.read)(), std::nullopt);
        EXPECT_TRUE(entriesOf(scratch.path()).empty());
    }
}

// A write creates the missing folders and the file reads back byte for byte.
TEST(FileStorageTest, writeCreatesFoldersAndReadsBackByteForByte)
{
    const std::string contents[] = {
        "",
        "1/2/85\r\n",
        std::string("\0\xff\r\n\x01 binary\0", 13),
        std::string(200000, 'x') + "\r\n",
    };
    for (const FileKind& kind : kFileKinds) {
        for (const std::string& content : contents) {
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(content.size()) + " bytes");
            ScratchFolder scratch;
            FileStorage storage(pathsUnder(scratch.path()));
            ASSERT_TRUE((storage.*kind.write)(content));
            EXPECT_EQ(readBytes(storage.paths().*kind.file), content);
            EXPECT_EQ((storage.*kind.read)(), content);
        }
    }
}

// A rewrite replaces the whole old content, also a longer one, and leaves no temporary file.
TEST(FileStorageTest, rewriteReplacesWholeFileAndLeavesNoTemporaryFile)
{
    for (const FileKind& kind : kFileKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        ASSERT_TRUE((storage.*kind.write)(std::string(5000, 'a')));
        ASSERT_TRUE((storage.*kind.write)("2/2/99\r\n"));
        EXPECT_EQ((storage.*kind.read)(), "2/2/99\r\n");
        EXPECT_EQ(entriesOf(scratch.path()),
                  std::set<std::string>{(storage.paths().*kind.file).filename().string()});
    }
}

// Only a regular file is read: a folder or a FIFO in the file's place is unreadable, and a
// FIFO must not block the game.
TEST(FileStorageTest, readOfSomethingOtherThanAFileIsNothing)
{
    for (const FileKind& kind : kFileKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        const fs::path file = storage.paths().*kind.file;

        fs::create_directory(file);
        EXPECT_EQ((storage.*kind.read)(), std::nullopt);
        fs::remove(file);

        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        EXPECT_EQ((storage.*kind.read)(), std::nullopt);
    }
}

// Runs `body` in a child process whose stderr goes to a pipe; returns the child's exit code
// (or -1 when it did not exit normally) and what it printed.
std::pair<int, std::string> runInChild(const std::function<int()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {-1, "pipe failed"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        dup2(channel[1], STDERR_FILENO);
        _exit(body());
    }
    close(channel[1]);
    std::string printed;
    char buffer[512];
    ssize_t count;
    while ((count = read(channel[0], buffer, sizeof buffer)) > 0)
        printed.append(buffer, static_cast<std::size_t>(count));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
}

constexpr int kWriteSucceeded = 10;
constexpr int kWriteFailed = 20;

// A disk that fills up mid-write: the write reports failure, the old file keeps its bytes,
// no temporary file stays behind, and one line on stderr names the file and the reason.
TEST(FileStorageTest, writeCutShortByFullDiskLeavesOldFileIntact)
{
    for (const FileKind& kind : kFileKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        const std::string old = "the previous content\r\n";
        ASSERT_TRUE((storage.*kind.write)(old));

        const auto [exitCode, printed] = runInChild([&] {
            // A file-size limit, under which SIGXFSZ would end the program unless the write
            // sets it aside.
            rlimit limit{1024, 1024};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 1;
            return (storage.*kind.write)(std::string(64 * 1024, 'n')) ? kWriteSucceeded
                                                                      : kWriteFailed;
        });

        EXPECT_EQ(exitCode, kWriteFailed);
        EXPECT_EQ(readBytes(storage.paths().*kind.file), old);
        EXPECT_EQ(entriesOf(scratch.path()),
                  std::set<std::string>{(storage.paths().*kind.file).filename().string()});
        const std::string fileName = (storage.paths().*kind.file).string();
        EXPECT_NE(printed.find(fileName), std::string::npos) << printed;
        EXPECT_NE(printed.find("too large"), std::string::npos) << printed;
        EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
    }
}

// A rename that fails (a non-empty folder sits in the file's place, which not even root can
// replace) leaves that folder as it was and no temporary file behind.
TEST(FileStorageTest, failingRenameLeavesOldEntryIntact)
{
    for (const FileKind& kind : kFileKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        const fs::path file = storage.paths().*kind.file;
        fs::create_directory(file);
        writeBytes(file / "inside", "kept");

        ::testing::internal::CaptureStderr();
        const bool written = (storage.*kind.write)("1/1/99\r\n");
        const std::string printed = ::testing::internal::GetCapturedStderr();

        EXPECT_FALSE(written);
        EXPECT_TRUE(fs::is_directory(file));
        EXPECT_EQ(readBytes(file / "inside"), "kept");
        EXPECT_EQ(entriesOf(scratch.path()), std::set<std::string>{file.filename().string()});
        EXPECT_NE(printed.find(file.string()), std::string::npos) << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    }
}

// A folder that cannot be made (a plain file is in its way) fails the write with a report.
TEST(FileStorageTest, folderThatCannotBeCreatedFailsTheWrite)
{
    ScratchFolder scratch;
    writeBytes(scratch.path() / "blocked", "a file, not a folder");
    FileStorage storage(resolveDataPaths(scratch.path() / "blocked" / "tilvora"));

    ::testing::internal::CaptureStderr();
    const bool written = storage.writeResults("x\r\n");
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(scratch.path() / "blocked"), "a file, not a folder");
    EXPECT_NE(printed.find(storage.paths().resultsFile.string()), std::string::npos) << printed;
}

// ---- Files under faults ------------------------------------------------------------------

constexpr int kCannotDropPrivileges = 30;

uid_t nobodyId()
{
    const passwd* entry = getpwnam("nobody");
    return entry != nullptr ? entry->pw_uid : 65534;
}

gid_t nobodyGroup()
{
    const passwd* entry = getpwnam("nobody");
    return entry != nullptr ? entry->pw_gid : 65534;
}

// Root writes whatever the permission bits say, so a child that is to meet them gives up its
// privileges first. False when it cannot.
bool becomeUnprivileged()
{
    if (geteuid() != 0)
        return true;
    if (setgroups(0, nullptr) != 0 || setgid(nobodyGroup()) != 0 || setuid(nobodyId()) != 0)
        return false;
    return geteuid() != 0;
}

// Lets the unprivileged child reach `path` (and, with `own`, write in it as its owner).
void openTo(const fs::path& path, mode_t mode, bool own)
{
    if (own && geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), nobodyId(), nobodyGroup()), 0) << path;
    }
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// Puts a folder's mode back so that the scratch folder can be removed by a non-root run.
struct ModeRestorer {
    fs::path path;
    ~ModeRestorer() { chmod(path.c_str(), 0700); }
};

enum class Fault { UnwritableFolder, ReadOnlyFile, FullDisk };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* reasonPart;  // what the stderr line says about the cause
};

const FaultCase kFaults[] = {
    {"unwritable folder", Fault::UnwritableFolder, "Permission denied"},
    {"read-only file", Fault::ReadOnlyFile, "not writable"},
    {"full disk", Fault::FullDisk, "too large"},
};

// The scratch folder and the files in it set up for the fault; the files hold their old
// content already.
void prepareFault(Fault fault, const ScratchFolder& scratch, const std::vector<fs::path>& files)
{
    switch (fault) {
    case Fault::UnwritableFolder:
        for (const fs::path& file : files)
            openTo(file, 0644, false);
        openTo(scratch.path(), 0555, false);
        break;
    case Fault::ReadOnlyFile:
        for (const fs::path& file : files)
            openTo(file, 0444, true);
        openTo(scratch.path(), 0755, true);
        break;
    case Fault::FullDisk:
        break;
    }
}

// In the child: drop privileges for a permission fault, or limit the file size for a full
// disk (SIGXFSZ left as it is: a write must not end the program on it).
bool enterFault(Fault fault)
{
    if (fault == Fault::FullDisk) {
        rlimit limit{4, 4};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    return becomeUnprivileged();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Runs `body` with stderr captured; the lines printed.
std::vector<std::string> stderrLinesOf(const std::function<void()>& body)
{
    ::testing::internal::CaptureStderr();
    body();
    return linesOf(::testing::internal::GetCapturedStderr());
}

// Under each fault a write of either file fails and says so on one line of stderr, the old
// file keeps its bytes and still reads, and no temporary file is left behind.
TEST(FileStorageFaultTest, failedWriteKeepsOldFileAndReportsOneLine)
{
    for (const FaultCase& fault : kFaults) {
        for (const FileKind& kind : kFileKinds) {
            SCOPED_TRACE(std::string(fault.name) + ", " + kind.name);
            ScratchFolder scratch;
            ModeRestorer restore{scratch.path()};
            FileStorage storage(scratch.dataPaths());
            const fs::path file = storage.paths().*kind.file;
            const std::string old = "the previous content\r\n";
            ASSERT_TRUE((storage.*kind.write)(old));
            prepareFault(fault.fault, scratch, {file});

            const auto [exitCode, printed] = runInChild([&] {
                if (!enterFault(fault.fault))
                    return kCannotDropPrivileges;
                if ((storage.*kind.write)("1/2/85\r\n"))
                    return kWriteSucceeded;
                FileStorage restarted(scratch.dataPaths());
                return (restarted.*kind.read)() == old ? kWriteFailed : 1;
            });
            if (exitCode == kCannotDropPrivileges)
                GTEST_SKIP() << "running as root and cannot become the user nobody";

            EXPECT_EQ(exitCode, kWriteFailed);
            EXPECT_EQ(readBytes(file), old);
            EXPECT_EQ(entriesOf(scratch.path()), std::set<std::string>{file.filename().string()});
            const std::vector<std::string> lines = linesOf(printed);
            ASSERT_EQ(lines.size(), 1u) << printed;
            EXPECT_NE(lines[0].find(file.string()), std::string::npos) << printed;
            EXPECT_NE(lines[0].find(fault.reasonPart), std::string::npos) << printed;
        }
    }
}

const AppInfo kApp{"https://tilvora.example/", "Tilvora test build"};

// The game under each fault: the start reads both files, a level change still applies, an
// abandoned game is played on; each failed write is one line on stderr. The next start,
// with the fault gone, reads the old files.
TEST(FileStorageFaultTest, gameKeepsRunningOnItsOldFiles)
{
    const std::string oldSettings = "2/1/85\r\n";
    const std::string oldResults = ScrambleCode("003004") + "kept\r\n";
    for (const FaultCase& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        ScratchFolder scratch;
        ModeRestorer restore{scratch.path()};
        const DataPaths paths = scratch.dataPaths();
        writeBytes(paths.settingsFile, oldSettings);
        writeBytes(paths.resultsFile, oldResults);
        prepareFault(fault.fault, scratch, {paths.settingsFile, paths.resultsFile});

        const auto [exitCode, printed] = runInChild([&] {
            if (!enterFault(fault.fault))
                return kCannotDropPrivileges;
            FileStorage storage(paths);
            testing::RecordingHost host;
            SeededRandom random(5);
            Controller controller(host, storage, random, {}, kApp);
            controller.start();
            const WindowModel& model = controller.model();
            if (model.playerLevel != PlayerLevel::Level2
                || model.computerLevel != ComputerLevel::Level1 || model.screenSetting != 85)
                return 2;
            controller.menu(MenuCommand::ComputerLevel2);  // the settings cannot be saved
            if (model.computerLevel != ComputerLevel::Level2 || controller.state().gameOver)
                return 3;
            controller.menu(MenuCommand::NewGame);  // the loss cannot be recorded
            if (controller.state().gameOver || model.computerLevel != ComputerLevel::Level2)
                return 4;
            return 0;
        });
        if (exitCode == kCannotDropPrivileges)
            GTEST_SKIP() << "running as root and cannot become the user nobody";

        EXPECT_EQ(exitCode, 0) << printed;
        const std::vector<std::string> lines = linesOf(printed);
        ASSERT_EQ(lines.size(), 2u) << printed;
        EXPECT_NE(lines[0].find(paths.settingsFile.string()), std::string::npos) << printed;
        EXPECT_NE(lines[1].find(paths.resultsFile.string()), std::string::npos) << printed;
        EXPECT_EQ(readBytes(paths.settingsFile), oldSettings);
        EXPECT_EQ(readBytes(paths.resultsFile), oldResults);

        FileStorage storage(paths);
        testing::RecordingHost host;
        SeededRandom random(5);
        Controller next(host, storage, random, {}, kApp);
        next.start();
        EXPECT_EQ(next.model().playerLevel, PlayerLevel::Level2);
        EXPECT_EQ(next.model().computerLevel, ComputerLevel::Level1);
        EXPECT_EQ(next.model().screenSetting, 85);
        next.menu(MenuCommand::Statistics);
        EXPECT_EQ(next.model().statistics.wins, "3");
        EXPECT_EQ(next.model().statistics.loses, "4");
    }
}

// The names in the data folder that are neither of the two files.
std::vector<std::string> strayEntries(const fs::path& folder)
{
    std::vector<std::string> strays;
    for (const std::string& name : entriesOf(folder)) {
        if (name != kSettingsFileName && name != kResultsFileName)
            strays.push_back(name);
    }
    return strays;
}

// Starts busy_writer on `folder` (spawned, not forked: cheap under the sanitizers) and waits
// until it is about to write; 0 when it could not be started.
pid_t startBusyWriter(const fs::path& folder)
{
    int ready[2];
    if (pipe(ready) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    const std::string folderText = folder.string();
    char* const argv[] = {const_cast<char*>(BUSY_WRITER), const_cast<char*>(folderText.c_str()),
                          nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, BUSY_WRITER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    char byte = 0;
    const bool started = spawned == 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return started ? child : 0;
}

// Both files as busy_writer leaves them, whole: a settings line and the counts with the tail.
void expectWholeFiles(const DataPaths& paths, const std::string& tail)
{
    FileStorage files(paths);
    const std::optional<std::string> settings = files.readSettings();
    const std::optional<std::string> results = files.readResults();
    ASSERT_TRUE(settings && results);
    const LoadedSettings loaded = parseSettings(settings);
    ASSERT_TRUE(loaded.ok) << *settings;
    ASSERT_EQ(*settings, formatSettings(PlayerLevel::Level1, ComputerLevel::Level1,
                                        loaded.settings.screenSetting));
    ASSERT_EQ(results->size(), 12 + tail.size() + 2);
    ASSERT_EQ(UnscrambleCode(results->substr(0, 12)).size(), 6u) << results->substr(0, 12);
    ASSERT_EQ(results->substr(12), tail + "\r\n");

    // The next start takes both files as they are and rewrites neither.
    FileStorage restarted(paths);
    EXPECT_EQ(LoadSettings(restarted).screenSetting, loaded.settings.screenSetting);
    EXPECT_EQ(files.readSettings(), settings);
    EXPECT_EQ(files.readResults(), results);
    ASSERT_TRUE(readStatistics(restarted).has_value());
}

// A long tail, carried over by every recording, makes each write take a while.
const std::string kLongTail(256 * 1024, 't');

void writeBusyWritersFiles(const DataPaths& paths)
{
    writeBytes(paths.resultsFile, ScrambleCode("000000") + kLongTail + "\r\n");
    writeBytes(paths.settingsFile, formatSettings(PlayerLevel::Level1, ComputerLevel::Level1, 70));
}

// A process killed at any moment while it writes both files, a thousand times over: each
// file is always a whole old or new one that the next start reads as it is, and the next
// start removes the temporary file that the killed writer could not.
TEST(FileStorageFaultTest, killAtAnyMomentLeavesWholeFiles)
{
    ScratchFolder scratch;
    const DataPaths paths = scratch.dataPaths();
    writeBusyWritersFiles(paths);

    std::mt19937 draw(20261218);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    int leftovers = 0;
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = startBusyWriter(scratch.path());
        ASSERT_NE(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(draw)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Looked at before anything starts on the folder again.
        const std::vector<std::string> strays = strayEntries(scratch.path());
        ASSERT_LE(strays.size(), 1u) << strays.front();
        leftovers += static_cast<int>(strays.size());
        expectWholeFiles(paths, kLongTail);
        ASSERT_TRUE(strayEntries(scratch.path()).empty()) << strayEntries(scratch.path()).front();
    }
    // Proof that kills landed in the middle of writes, not only between them.
    EXPECT_GT(leftovers, 0);
}

// A signal that the program may catch (SIGINT, SIGTERM, SIGHUP) ends it at any moment just
// as it would, and its temporary file goes with it, without waiting for a next start.
TEST(FileStorageFaultTest, catchableSignalMidWriteLeavesNoTemporaryFile)
{
    ScratchFolder scratch;
    const DataPaths paths = scratch.dataPaths();
    writeBusyWritersFiles(paths);

    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    // The same moments as for the kills above, which land in the middle of writes.
    std::mt19937 draw(20261218);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    for (int round = 0; round < 300; ++round) {
        const int signal = signals[round % 3];
        SCOPED_TRACE("round " + std::to_string(round) + ", signal " + std::to_string(signal));
        const pid_t child = startBusyWriter(scratch.path());
        ASSERT_NE(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(draw)));
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(WTERMSIG(status), signal);

        const std::vector<std::string> strays = strayEntries(scratch.path());
        ASSERT_TRUE(strays.empty()) << strays.front();
        expectWholeFiles(paths, kLongTail);
    }
}

// ---- Links, modes and leftovers --------------------------------------------------------

fs::file_type typeOf(const fs::path& path)
{
    return fs::symlink_status(path).type();
}

mode_t modeOf(const fs::path& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The names in a folder that are temporary files of a write.
std::vector<std::string> temporariesIn(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const std::string& name : entriesOf(folder)) {
        if (name.find(".tmp-") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

// A write through a link replaces the file the link leads to, keeping its mode, and leaves the
// link as it is: however the link names its target, and through a chain of links.
TEST(FileStorageLinkTest, writeGoesThroughTheLinkToItsTarget)
{
    struct Row {
        const char* name;
        // The links from the data file on, each naming the next; the last names the target.
        std::vector<std::string> hops;
    };
    const Row rows[] = {
        {"relative link", {"../elsewhere/real"}},
        {"absolute link", {"ABSOLUTE"}},
        {"chain of links", {"../elsewhere/middle", "real"}},
    };
    for (const FileKind& kind : kFileKinds) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(kind.name) + ", " + row.name);
            ScratchFolder scratch;
            const fs::path data = scratch.path() / "data";
            const fs::path elsewhere = scratch.path() / "elsewhere";
            fs::create_directories(data);
            fs::create_directories(elsewhere);
            const fs::path target = elsewhere / "real";
            writeBytes(target, "old\r\n");
            ASSERT_EQ(chmod(target.c_str(), 0600), 0);

            FileStorage storage(resolveDataPaths(data));
            const fs::path file = storage.paths().*kind.file;
            fs::path link = file;
            for (const std::string& hop : row.hops) {
                fs::create_symlink(hop == "ABSOLUTE" ? target.string() : hop, link);
                link = elsewhere / "middle";
            }

            ASSERT_TRUE((storage.*kind.write)("1/2/85\r\n"));
            EXPECT_EQ(typeOf(file), fs::file_type::symlink);
            EXPECT_EQ(readBytes(target), "1/2/85\r\n");
            EXPECT_EQ(modeOf(target), 0600u);
            EXPECT_EQ((storage.*kind.read)(), "1/2/85\r\n");
            EXPECT_TRUE(temporariesIn(data).empty());
            EXPECT_TRUE(temporariesIn(elsewhere).empty());
        }
    }
}

// A recording through a link counts the game in the file the link leads to, tail and all.
TEST(FileStorageLinkTest, recordingGoesThroughTheLink)
{
    ScratchFolder scratch;
    const fs::path target = scratch.path() / "dotfiles" / "results";
    fs::create_directories(target.parent_path());
    writeBytes(target, ScrambleCode("012003") + " notes\r\n");
    FileStorage storage(resolveDataPaths(scratch.path() / "data"));
    fs::create_directories(storage.paths().resultsFile.parent_path());
    fs::create_symlink(target, storage.paths().resultsFile);

    RecordResult(storage, RecordMode::CountWin, {});
    CheckResultsFile(storage);
    EXPECT_EQ(typeOf(storage.paths().resultsFile), fs::file_type::symlink);
    EXPECT_EQ(readBytes(target), ScrambleCode("013003") + " notes\r\n");
    EXPECT_EQ(readStatistics(storage), (Statistics{"13", "3", "81%", "18%"}));
}

// A link whose target does not exist yet: the write makes the target, and the link stays.
TEST(FileStorageLinkTest, danglingLinkGetsItsTarget)
{
    for (const FileKind& kind : kFileKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        const fs::path file = storage.paths().*kind.file;
        fs::create_symlink("not-yet", file);
        ASSERT_TRUE((storage.*kind.write)("2/2/99\r\n"));
        EXPECT_EQ(typeOf(file), fs::file_type::symlink);
        EXPECT_EQ(readBytes(scratch.path() / "not-yet"), "2/2/99\r\n");
    }
}

// A link to something other than a regular file, or links that go round in a loop, are not
// written: one line on stderr names the file, and what is there stays as it was. A FIFO is
// never opened for writing, so nothing blocks.
TEST(FileStorageLinkTest, linkToSomethingElseOrALoopIsRefused)
{
    enum class Leads { Fifo, Folder, Device, Loop, Self };
    struct Row {
        const char* name;
        Leads leads;
        const char* reasonPart;
    };
    const Row rows[] = {
        {"a FIFO", Leads::Fifo, "not a regular file"},
        {"a folder", Leads::Folder, "not a regular file"},
        {"a device", Leads::Device, "not a regular file"},
        {"a loop of two links", Leads::Loop, "loop"},
        {"a link to itself", Leads::Self, "loop"},
    };
    for (const FileKind& kind : kFileKinds) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(kind.name) + ", " + row.name);
            ScratchFolder scratch;
            FileStorage storage(scratch.dataPaths());
            const fs::path file = storage.paths().*kind.file;
            const fs::path other = scratch.path() / "other";
            switch (row.leads) {
            case Leads::Fifo:
                ASSERT_EQ(mkfifo(other.c_str(), 0600), 0);
                fs::create_symlink(other, file);
                break;
            case Leads::Folder:
                fs::create_directory(other);
                fs::create_symlink(other, file);
                break;
            case Leads::Device:
                fs::create_symlink("/dev/null", file);
                break;
            case Leads::Loop:
                fs::create_symlink(other, file);
                fs::create_symlink(file, other);
                break;
            case Leads::Self:
                fs::create_symlink(file.filename(), file);
                break;
            }
            const std::set<std::string> before = entriesOf(scratch.path());

            bool written = true;
            const std::vector<std::string> lines =
                stderrLinesOf([&] { written = (storage.*kind.write)("1/1/99\r\n"); });

            EXPECT_FALSE(written);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(row.reasonPart), std::string::npos) << lines[0];
            EXPECT_EQ(entriesOf(scratch.path()), before);
            EXPECT_EQ(typeOf(file), fs::file_type::symlink);
            EXPECT_EQ((storage.*kind.read)(), std::nullopt);
            if (row.leads == Leads::Fifo) {
                EXPECT_EQ(typeOf(other), fs::file_type::fifo);
            }
            if (row.leads == Leads::Folder) {
                EXPECT_TRUE(fs::is_empty(other));
            }
        }
    }
}

// The program start on a results file linked to a FIFO: nothing blocks, the check's fresh
// file is refused with one line, and a game's result records nothing.
TEST(FileStorageLinkTest, startOnALinkToAFifoDoesNotBlock)
{
    ScratchFolder scratch;
    FileStorage storage(scratch.dataPaths());
    const fs::path fifo = scratch.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, storage.paths().resultsFile);
    const std::vector<std::string> lines = stderrLinesOf([&] {
        LoadSettings(storage);
        RecordResult(storage, RecordMode::CountLoss, {});
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(storage.paths().resultsFile.string()), std::string::npos) << lines[0];
    EXPECT_EQ(typeOf(fifo), fs::file_type::fifo);
    EXPECT_EQ(readBytes(storage.paths().settingsFile), "1/1/99\r\n");
}

// Sets the umask for one test and puts the old one back.
struct UmaskGuard {
    explicit UmaskGuard(mode_t mask) : old(::umask(mask)) {}
    ~UmaskGuard() { ::umask(old); }
    mode_t old;
};

// A rewrite keeps the old file's mode, whatever the umask; a file made afresh gets 0644 less
// the umask (never the world-writable 0666).
TEST(FileStorageModeTest, rewriteKeepsTheModeAndANewFileGets0644LessTheUmask)
{
    struct Row {
        std::optional<mode_t> old;  // nothing: no file yet
        mode_t umask;
        mode_t after;
    };
    const Row rows[] = {
        {0600, 022, 0600},         {0640, 077, 0640},         {0664, 022, 0664},
        {0604, 0, 0604},           {std::nullopt, 022, 0644}, {std::nullopt, 0, 0644},
        {std::nullopt, 077, 0600}, {std::nullopt, 027, 0640},
    };
    for (const FileKind& kind : kFileKinds) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(kind.name) + ", old "
                         + (row.old ? std::to_string(*row.old) : "none") + ", umask "
                         + std::to_string(row.umask));
            ScratchFolder scratch;
            FileStorage storage(scratch.dataPaths());
            const fs::path file = storage.paths().*kind.file;
            if (row.old) {
                writeBytes(file, ScrambleCode("000000") + "\r\n");
                ASSERT_EQ(chmod(file.c_str(), *row.old), 0);
            }
            const UmaskGuard umask(row.umask);
            ASSERT_TRUE((storage.*kind.write)(ScrambleCode("000000") + "\r\n"));
            EXPECT_EQ(modeOf(file), row.after);
            RecordResult(storage, RecordMode::CountWin, {});
            SaveSettings(storage, PlayerLevel::Level1, ComputerLevel::Level2, 80);
            EXPECT_EQ(modeOf(file), row.after);
        }
    }
}

// A file that belongs to someone else keeps its owner when the writer may set it (root),
// and a writer that may not still writes it, as its own.
TEST(FileStorageModeTest, ownerIsKeptWhereTheWriterMaySetIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    for (const FileKind& kind : kFileKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder scratch;
        ModeRestorer restore{scratch.path()};
        FileStorage storage(scratch.dataPaths());
        const fs::path file = storage.paths().*kind.file;
        writeBytes(file, "old\r\n");
        ASSERT_EQ(chown(file.c_str(), nobodyId(), nobodyGroup()), 0);
        ASSERT_EQ(chmod(file.c_str(), 0640), 0);

        ASSERT_TRUE((storage.*kind.write)("root's\r\n"));
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, nobodyId());
        EXPECT_EQ(status.st_gid, nobodyGroup());
        EXPECT_EQ(status.st_mode & 07777, 0640u);

        // A root-owned file that nobody may write, in a folder nobody may write in.
        ASSERT_EQ(chown(file.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(file.c_str(), 0666), 0);
        ASSERT_EQ(chmod(scratch.path().c_str(), 0777), 0);
        const auto [exitCode, printed] = runInChild([&] {
            if (!becomeUnprivileged())
                return kCannotDropPrivileges;
            return (storage.*kind.write)("nobody's\r\n") ? kWriteSucceeded : kWriteFailed;
        });
        if (exitCode == kCannotDropPrivileges)
            GTEST_SKIP() << "cannot become the user nobody";
        EXPECT_EQ(exitCode, kWriteSucceeded) << printed;
        EXPECT_EQ(readBytes(file), "nobody's\r\n");
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, nobodyId());
        EXPECT_EQ(status.st_mode & 07777, 0666u);
    }
}

// The pid of a process that has ended (and been waited for).
pid_t endedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A start removes the temporary files of the two files (beside them, and beside the files
// their links lead to) whose writers have ended; a running writer's, and anything that is
// not a temporary file of the two, stays.
TEST(FileStorageLeftoverTest, startRemovesTemporariesOfEndedWritersOnly)
{
    ScratchFolder scratch;
    const fs::path data = scratch.path() / "data";
    const fs::path dotfiles = scratch.path() / "dotfiles";
    fs::create_directories(data);
    fs::create_directories(dotfiles);
    writeBytes(dotfiles / "results", ScrambleCode("000000") + "\r\n");
    fs::create_symlink(dotfiles / "results", data / kResultsFileName);

    // A writer still running: a child that waits until it is told to end.
    int hold[2];
    ASSERT_EQ(pipe(hold), 0);
    const pid_t running = fork();
    if (running == 0) {
        close(hold[1]);
        char byte;
        while (read(hold[0], &byte, 1) < 0) {
        }
        _exit(0);
    }
    close(hold[0]);
    const std::string ended = std::to_string(endedProcess());
    const std::string alive = std::to_string(running);

    const std::vector<std::pair<fs::path, bool>> files = {
        // (file, removed by the start)
        {data / (".rsq.sys.tmp-" + ended + "-0123abcd"), true},
        {data / (".sys32rtn.dat.tmp-" + ended + "-9"), true},
        {dotfiles / (".results.tmp-" + ended + "-77"), true},
        {data / (".rsq.sys.tmp-" + alive + "-0123abcd"), false},
        {dotfiles / (".results.tmp-" + alive + "-1"), false},
        {data / (".rsq.sys.tmp-" + std::to_string(getpid()) + "-5"), false},
        {data / (".other.tmp-" + ended + "-1"), false},
        {data / (".rsq.sys.tmp-x" + ended + "-1"), false},
        {data / ("rsq.sys.tmp-" + ended + "-1"), false},
        {data / "notes.txt", false},
        {dotfiles / (".sys32rtn.dat.tmp-" + ended + "-1"), false},
    };
    for (const auto& [file, removed] : files)
        writeBytes(file, "partial");

    FileStorage storage(resolveDataPaths(data));
    for (const auto& [file, removed] : files)
        EXPECT_EQ(fs::exists(file), !removed) << file;
    EXPECT_EQ(readBytes(dotfiles / "results"), ScrambleCode("000000") + "\r\n");
    EXPECT_EQ(typeOf(data / kResultsFileName), fs::file_type::symlink);

    close(hold[1]);
    waitpid(running, nullptr, 0);
}

// ---- Files of any size -----------------------------------------------------------------

// The most heap that `body` held at once beyond what was held when it began.
std::size_t heapHeldBy(const std::function<void()>& body)
{
    const std::size_t before = g_heapInUse.load();
    g_heapPeak.store(before);
    body();
    return g_heapPeak.load() - before;
}

using Pieces = std::vector<std::pair<std::uint64_t, std::string>>;  // (offset, bytes)

// A file of `size` bytes made in no time: the pieces at their offsets, a hole of zeros between.
void makeSparseFile(const fs::path& file, std::uint64_t size, const Pieces& pieces)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << file;
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    for (const auto& [offset, bytes] : pieces)
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)),
                  static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// The file is `size` bytes of zeros but for the pieces, read through in blocks.
::testing::AssertionResult holdsPieces(const fs::path& file, std::uint64_t size,
                                       const Pieces& pieces)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> block(1 << 20);
    std::vector<char> expected(block.size());
    std::uint64_t at = 0;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        std::fill(expected.begin(), expected.end(), '\0');
        for (const auto& [offset, bytes] : pieces) {
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                if (offset + i >= at && offset + i < at + got)
                    expected[offset + i - at] = bytes[i];
            }
        }
        const auto differs = std::mismatch(
            block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got), expected.begin());
        if (differs.first != block.begin() + static_cast<std::ptrdiff_t>(got))
            return ::testing::AssertionFailure()
                   << "byte " << at + static_cast<std::uint64_t>(differs.first - block.begin())
                   << " differs";
        at += got;
    }
    if (at != size)
        return ::testing::AssertionFailure() << at << " bytes, not " << size;
    return ::testing::AssertionSuccess();
}

constexpr std::uint64_t kHugeSize = 100ULL * 1024 * 1024;
constexpr std::size_t kMemoryBound = 1024 * 1024;

// A 100 MB results file and a 100 MB settings file (a valid start and a long tail): reading
// them, showing the statistics, recording (a reset too) and loading never hold more than
// 1 MiB; each recording carries the whole tail over in place.
TEST(FileStorageSizeTest, hugeFilesAreReadAndRecordedWithinTheBound)
{
    ScratchFolder scratch;
    FileStorage storage(scratch.dataPaths());
    const fs::path results = storage.paths().resultsFile;
    const fs::path settings = storage.paths().settingsFile;
    const auto tailPieces = [](const std::string& counts) {
        return Pieces{{0, ScrambleCode(counts) + "the tail starts here"},
                      {kHugeSize / 2 + 3, "the middle"},
                      {kHugeSize - 9, "its end\r\n"}};
    };
    makeSparseFile(results, kHugeSize, tailPieces("998000"));
    makeSparseFile(settings, kHugeSize, {{0, "2/1/85"}, {kHugeSize - 2, "\r\n"}});

    std::optional<std::string> read;
    EXPECT_LE(heapHeldBy([&] { read = storage.readResults(); }), kMemoryBound);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), kReadLimit);
    EXPECT_TRUE(read->starts_with(ScrambleCode("998000") + "the tail"));
    read.reset();

    std::optional<Statistics> shown;
    EXPECT_LE(heapHeldBy([&] { shown = readStatistics(storage); }), kMemoryBound);
    EXPECT_EQ(shown, (Statistics{"998", "0", "100%", "0%"}));

    Settings loaded;
    EXPECT_LE(heapHeldBy([&] { loaded = LoadSettings(storage); }), kMemoryBound);
    EXPECT_EQ(loaded, (Settings{PlayerLevel::Level2, ComputerLevel::Level1, 85}));
    EXPECT_EQ(fs::file_size(settings), kHugeSize);

    EXPECT_LE(heapHeldBy([&] { RecordResult(storage, RecordMode::CountWin, {}); }), kMemoryBound);
    EXPECT_TRUE(holdsPieces(results, kHugeSize, tailPieces("999000")));

    int messages = 0;
    EXPECT_LE(heapHeldBy([&] {
                  RecordResult(storage, RecordMode::CountLoss, [&](MessageId) { ++messages; });
              }),
              kMemoryBound);
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(holdsPieces(results, kHugeSize, tailPieces("000001")));

    EXPECT_LE(
        heapHeldBy([&] { SaveSettings(storage, PlayerLevel::Level1, ComputerLevel::Level2, 80); }),
        kMemoryBound);
    EXPECT_EQ(readBytes(settings), formatSettings(PlayerLevel::Level1, ComputerLevel::Level2, 80));
}

// ---- The lock ----------------------------------------------------------------------------

// Another instance's hold on the data folder's lock, taken as that instance takes it.
class LockHolder {
public:
    explicit LockHolder(const fs::path& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        EXPECT_EQ(::flock(m_fd, LOCK_EX), 0);
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    void release()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
    }

private:
    int m_fd;
};

// A recording waits for an instance that holds the lock for a moment, and then counts.
TEST(FileStorageLockTest, recordingWaitsForABriefHolder)
{
    ScratchFolder scratch;
    FileStorage storage(scratch.dataPaths());
    writeBytes(storage.paths().resultsFile, ScrambleCode("004005") + "\r\n");
    LockHolder holder(scratch.path());
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holder.release();
    });
    const std::vector<std::string> lines =
        stderrLinesOf([&] { RecordResult(storage, RecordMode::CountWin, {}); });
    releaser.join();
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(readBytes(storage.paths().resultsFile), ScrambleCode("005005") + "\r\n");
}

// A lock that another instance does not give up within a second is a failed write of the
// results file, reported in one line; the file keeps its counts.
TEST(FileStorageLockTest, lockNotHadWithinASecondIsAFailedWrite)
{
    ScratchFolder scratch;
    FileStorage storage(scratch.dataPaths());
    const std::string old = ScrambleCode("004005") + "\r\n";
    writeBytes(storage.paths().resultsFile, old);
    LockHolder holder(scratch.path());

    bool changed = true;
    const std::vector<std::string> lines = stderrLinesOf([&] {
        changed = storage.changeResults([](const std::optional<FileEnds>&) {
            return std::optional<Rewrite>(Rewrite{"x", 0, 0, {}});
        });
        RecordResult(storage, RecordMode::CountLoss, {});
    });
    EXPECT_FALSE(changed);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(storage.paths().resultsFile.string()), std::string::npos) << line;
        EXPECT_NE(line.find("lock"), std::string::npos) << line;
    }
    EXPECT_EQ(readBytes(storage.paths().resultsFile), old);
    EXPECT_TRUE(temporariesIn(scratch.path()).empty());
}

// Sets or unsets environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::vector<std::string> names) : m_names(std::move(names))
    {
        for (const std::string& name : m_names) {
            const char* value = std::getenv(name.c_str());
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~EnvironmentGuard()
    {
        for (std::size_t i = 0; i < m_names.size(); ++i)
            set(m_names[i], m_saved[i]);
    }
    static void set(const std::string& name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::vector<std::string> m_names;
    std::vector<std::optional<std::string>> m_saved;
};

// The XDG folders are used when they are absolute; unset, empty or relative ones fall back
// to the defaults under HOME.
TEST(ResolveDataPathsTest, followsXdgVariablesAndIgnoresUnusableOnes)
{
    struct Row {
        const char* name;
        std::optional<std::string> configHome;
        std::optional<std::string> dataHome;
        fs::path settingsFile;
        fs::path resultsFile;
    };
    const Row rows[] = {
        {"unset", std::nullopt, std::nullopt, "/home/tester/.config/tilvora/rsq.sys",
         "/home/tester/.local/share/tilvora/sys32rtn.dat"},
        {"set", "/xdg/config", "/xdg/data", "/xdg/config/tilvora/rsq.sys",
         "/xdg/data/tilvora/sys32rtn.dat"},
        {"empty", "", "", "/home/tester/.config/tilvora/rsq.sys",
         "/home/tester/.local/share/tilvora/sys32rtn.dat"},
        {"relative", "relative/config", "./data", "/home/tester/.config/tilvora/rsq.sys",
         "/home/tester/.local/share/tilvora/sys32rtn.dat"},
        {"only config set", "/xdg/config", std::nullopt, "/xdg/config/tilvora/rsq.sys",
         "/home/tester/.local/share/tilvora/sys32rtn.dat"},
    };
    EnvironmentGuard guard({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    EnvironmentGuard::set("HOME", "/home/tester");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnvironmentGuard::set("XDG_CONFIG_HOME", row.configHome);
        EnvironmentGuard::set("XDG_DATA_HOME", row.dataHome);
        const DataPaths paths = resolveDataPaths();
        EXPECT_EQ(paths.settingsFile, row.settingsFile);
        EXPECT_EQ(paths.resultsFile, row.resultsFile);
    }
}

// A data folder given by the caller holds both files, whatever the environment says.
TEST(ResolveDataPathsTest, dataDirHoldsBothFiles)
{
    EnvironmentGuard guard({"XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    EnvironmentGuard::set("XDG_CONFIG_HOME", "/xdg/config");
    EnvironmentGuard::set("XDG_DATA_HOME", "/xdg/data");
    const DataPaths paths = resolveDataPaths(fs::path("/games/tilvora"));
    EXPECT_EQ(paths.settingsFile, fs::path("/games/tilvora/rsq.sys"));
    EXPECT_EQ(paths.resultsFile, fs::path("/games/tilvora/sys32rtn.dat"));
}

// Without a usable HOME the files still get an absolute home (the account's).
TEST(ResolveDataPathsTest, missingHomeStillGivesAbsolutePaths)
{
    EnvironmentGuard guard({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    for (const std::optional<std::string>& home :
         {std::optional<std::string>(), std::optional<std::string>("relative")}) {
        EnvironmentGuard::set("HOME", home);
        EnvironmentGuard::set("XDG_CONFIG_HOME", std::nullopt);
        EnvironmentGuard::set("XDG_DATA_HOME", std::nullopt);
        const DataPaths paths = resolveDataPaths();
        EXPECT_TRUE(paths.settingsFile.is_absolute()) << paths.settingsFile;
        EXPECT_TRUE(paths.resultsFile.is_absolute()) << paths.resultsFile;
        EXPECT_EQ(paths.settingsFile.filename(), "rsq.sys");
        EXPECT_EQ(paths.settingsFile.parent_path().filename(), "tilvora");
    }
}

}  // namespace
}  // namespace tilvora
