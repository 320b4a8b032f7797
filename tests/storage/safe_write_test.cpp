#include "storage/safe_write.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <set>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// While set, fchmod fails as it does on a file system that keeps no modes.
std::atomic<bool> g_fchmodFails{false};

}  // namespace

// The program's own fchmod, which the storage code calls in place of the C library's.
extern "C" int fchmod(int fd, mode_t mode)
{
    if (g_fchmodFails.load()) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

namespace tilvora {
namespace {

using testing::entriesOf;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

// A new file that cannot take the old one's mode fails the write, with the reason on one line,
// whether it is new through and through or carries a run of the old file over: the old file
// keeps its bytes and no temporary file stays.
TEST(SafeWriteTest, modeThatCannotBeKeptFailsTheWriteAndKeepsTheOldFile)
{
    struct Row {
        const char* name;
        Rewrite rewrite;
    };
    const Row rows[] = {
        {"whole new content", Rewrite{"new", 0, 0, {}}},
        {"a run of the old one carried over", Rewrite{"new ", 4, 9, " after"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder scratch;
        const std::filesystem::path file = scratch.path() / "sys32rtn.dat";
        const std::string old = "old: the tail";
        writeBytes(file, old);
        const int source = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(source, 0);

        ::testing::internal::CaptureStderr();
        g_fchmodFails = true;
        const bool written = files::writeFile(file, row.rewrite, source);
        g_fchmodFails = false;
        const std::string printed = ::testing::internal::GetCapturedStderr();
        ::close(source);

        EXPECT_FALSE(written);
        EXPECT_EQ(printed, "tilvora: cannot write " + file.string() + ": cannot keep the mode: "
                               + std::generic_category().message(EIO) + "\n");
        EXPECT_EQ(readBytes(file), old);
        EXPECT_EQ(entriesOf(scratch.path()), std::set<std::string>{"sys32rtn.dat"});
    }
}

}  // namespace
}  // namespace tilvora
