/*
 * Reads hand out copies of the stored strings, so a later write never alters what a caller already
 * holds.
 */
#include "storage/memory_storage.h"

namespace tilvora {

std::optional<std::string> MemoryStorage::readSettings()
{
    return settings;
}

std::optional<std::string> MemoryStorage::readResults()
{
    return results;
}

bool MemoryStorage::writeSettings(const std::string& content)
{
    if (writable)
        settings = content;
    return writable;
}

bool MemoryStorage::writeResults(const std::string& content)
{
    if (!writable)
        return false;
    results = content;
    // Counts accepted results writes only; settings writes leave it alone.
    ++resultsWrites;
    return true;
}

}  // namespace tilvora
