#include "storage/storage.h"

#include "engine/controller.h"
#include "model/random.h"
#include "storage/results.h"
#include "storage/settings.h"
#include "support/fakes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <spawn.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tilvora {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::entriesOf;
using testing::readBytes;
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
    return {folder / "config" / "tilvora" / "rsq.sys", folder / "data" / "tilvora" / "sys32rtn.dat"};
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
            // A file-size limit makes write() fail with EFBIG instead of killing the process.
            std::signal(SIGXFSZ, SIG_IGN);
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
// disk (write() then fails with EFBIG instead of the signal ending the process).
bool enterFault(Fault fault)
{
    if (fault == Fault::FullDisk) {
        std::signal(SIGXFSZ, SIG_IGN);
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

// A process killed at any moment while it writes both files, a thousand times over: each
// file is always a whole old or new one that the next start reads as it is.
TEST(FileStorageFaultTest, killAtAnyMomentLeavesWholeFiles)
{
    ScratchFolder scratch;
    const DataPaths paths = scratch.dataPaths();
    // A long tail, carried over by every recording, makes each write take a while.
    const std::string tail(256 * 1024, 't');
    writeBytes(paths.resultsFile, ScrambleCode("000000") + tail + "\r\n");
    writeBytes(paths.settingsFile, formatSettings(PlayerLevel::Level1, ComputerLevel::Level1, 70));

    std::mt19937 draw(20261218);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    int leftovers = 0;
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A program of its own (spawned, not forked: cheap under the sanitizers), killed
        // at a random moment once it has started writing.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        const std::string folder = scratch.path().string();
        char* const argv[] = {const_cast<char*>(BUSY_WRITER), const_cast<char*>(folder.c_str()),
                              nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, BUSY_WRITER, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        ASSERT_EQ(spawned, 0);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        ASSERT_TRUE(started);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(draw)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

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

        // A killed writer cannot tidy up; its temporary file is no part of the data.
        for (const std::string& name : entriesOf(scratch.path())) {
            if (name != kSettingsFileName && name != kResultsFileName) {
                fs::remove(scratch.path() / name);
                ++leftovers;
            }
        }
    }
    // Proof that kills landed in the middle of writes, not only between them.
    EXPECT_GT(leftovers, 0);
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
    for (const std::optional<std::string>& home : {std::optional<std::string>(), std::optional<std::string>("relative")}) {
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
