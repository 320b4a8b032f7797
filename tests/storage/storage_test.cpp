#include "storage/storage.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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
