/*
 * Reads and replaces the settings and results files, and changes the results file in one step. A
 * change hands the caller's function the old file's size and two ends, then builds the new content
 * from the Rewrite it returns. The base class does this on strings in memory, while FileStorage
 * takes a folder lock and gives the safe write an open descriptor to copy from.
 */
#include "storage/storage.h"

#include "storage/data_paths.h"
#include "storage/file_descriptor.h"
#include "storage/file_reading.h"
#include "storage/folder_lock.h"
#include "storage/safe_write.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace tilvora {

namespace fs = std::filesystem;

bool Storage::changeResults(const FileChange& change)
{
    const std::optional<std::string> content = readResults();
    std::optional<FileEnds> old;
    if (content) {
        // Up to kFileEndBytes both ends are the whole content; at 5000 bytes, first is bytes 0 to
        // 4095 and last is bytes 904 to 4999, so they overlap.
        const std::size_t length = std::min(content->size(), kFileEndBytes);
        old = FileEnds{content->size(), content->substr(0, length),
                       content->substr(content->size() - length)};
    }
    const std::optional<Rewrite> rewrite = change(old);
    if (!rewrite)
        return true;
    std::string next = rewrite->before;
    if (content) {
        // Capping keepTo at the size keeps the append inside the content: of "abcdef", keepFrom 2
        // and keepTo 9 carry over "cdef".
        const std::uint64_t keepTo = std::min<std::uint64_t>(rewrite->keepTo, content->size());
        if (rewrite->keepFrom < keepTo)
            next.append(*content, rewrite->keepFrom, keepTo - rewrite->keepFrom);
    }
    next += rewrite->after;
    return writeResults(next);
}

FileStorage::FileStorage(DataPaths paths) : m_paths(std::move(paths))
{
    for (const fs::path* file : {&m_paths.settingsFile, &m_paths.resultsFile}) {
        files::removeTemporariesOfGoneWriters(*file);
        // Those of a link's target lie beside the target.
        const auto resolved = files::resolveTarget(*file);
        if (const auto* target = std::get_if<files::Target>(&resolved);
            target && target->path != *file)
            files::removeTemporariesOfGoneWriters(target->path);
    }
}

std::optional<std::string> FileStorage::readSettings()
{
    return files::readStart(m_paths.settingsFile);
}

std::optional<std::string> FileStorage::readResults()
{
    return files::readStart(m_paths.resultsFile);
}

bool FileStorage::writeSettings(const std::string& content)
{
    return files::writeFile(m_paths.settingsFile, Rewrite{content, 0, 0, {}});
}

bool FileStorage::writeResults(const std::string& content)
{
    return files::writeFile(m_paths.resultsFile, Rewrite{content, 0, 0, {}});
}

bool FileStorage::changeResults(const FileChange& change)
{
    const fs::path& file = m_paths.resultsFile;
    // The folder must exist first, since the lock is taken on the folder itself.
    if (const auto reason = files::makeFolder(file.parent_path())) {
        files::reportFailure(file, *reason);
        return false;
    }
    auto lock = files::lockFolder(file.parent_path());
    if (const auto* reason = std::get_if<std::string>(&lock)) {
        files::reportFailure(file, *reason);
        return false;
    }

    // The descriptor has to stay open until writeFile has taken the kept run of old bytes from it.
    std::optional<std::pair<files::FileDescriptor, std::uint64_t>> source =
        files::openRegular(file);
    std::optional<FileEnds> old;
    if (source)
        old = files::readEnds(source->first.get(), source->second);
    const std::optional<Rewrite> rewrite = change(old);
    if (!rewrite)
        return true;
    // Nothing of an unreadable file is carried over.
    return files::writeFile(file, *rewrite, old ? source->first.get() : -1);
}

}  // namespace tilvora
