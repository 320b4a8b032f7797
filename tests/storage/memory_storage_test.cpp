// The files kept in memory: what self-play, the driver and the tests read and write.

#include "storage/memory_storage.h"

#include <gtest/gtest.h>

namespace tilvora {
namespace {

// A missing file reads as unreadable; a write makes it, and the next read gives it back.
TEST(MemoryStorageTest, keepsWhatWasWritten)
{
    MemoryStorage storage;
    EXPECT_EQ(storage.readSettings(), std::nullopt);
    EXPECT_EQ(storage.readResults(), std::nullopt);
    EXPECT_TRUE(storage.writeSettings("1/2/85\r\n"));
    EXPECT_TRUE(storage.writeResults("a\r\n"));
    EXPECT_TRUE(storage.writeResults("b\r\n"));
    EXPECT_EQ(storage.readSettings(), "1/2/85\r\n");
    EXPECT_EQ(storage.readResults(), "b\r\n");
    EXPECT_EQ(storage.resultsWrites, 2u);
}

// While not writable every write fails, leaves the old content and is not counted.
TEST(MemoryStorageTest, refusedWritesLeaveTheFilesAsTheyWere)
{
    MemoryStorage storage;
    storage.settings = "2/2/99\r\n";
    storage.writable = false;
    EXPECT_FALSE(storage.writeSettings("1/1/99\r\n"));
    EXPECT_FALSE(storage.writeResults("a\r\n"));
    EXPECT_EQ(storage.readSettings(), "2/2/99\r\n");
    EXPECT_EQ(storage.readResults(), std::nullopt);
    EXPECT_EQ(storage.resultsWrites, 0u);
}

}  // namespace
}  // namespace tilvora
