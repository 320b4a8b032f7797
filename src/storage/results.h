#pragma once

// The results file: the win and loss counts, three digits each, scrambled into twelve
// characters, then any further characters (kept in place) and CR LF.

#include "model/types.h"
#include "storage/storage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tilvora {

// Each plain digit at position p (from 1) becomes a two-digit code of table
// ((p - 1) mod 4) + 1. Plain texts have at most 20 characters; anything but a digit is
// skipped.
std::string ScrambleCode(std::string_view plain);

// The inverse; a pair that is no code of its table contributes nothing, and an odd last
// character is ignored.
std::string UnscrambleCode(std::string_view code);

// text with zeros in front to `width` characters; a longer or an empty text gives "".
std::string PadZeros(std::string_view text, std::size_t width);

// What RecordResult does to the counts.
enum class RecordMode { ClearCounts, CountWin, CountLoss };

// RecordResult: count a win or a loss, or clear both counts. With 999 or more games stored the
// counts are first zeroed and `showMessage` is called with MessageId::CountsReset before the
// file is written. When the file cannot be read nothing is recorded and nothing is shown; when
// it cannot be written it keeps its old content. The read, change and write are one
// Storage::changeResults step, so that no other instance's game is lost.
void RecordResult(Storage& storage, RecordMode mode,
                  const std::function<void(MessageId)>& showMessage);

// CheckResultsFile: write the file afresh with the scrambled "000000" when it cannot be read
// (looked at again within the step that writes it); a readable file is left as it is.
void CheckResultsFile(Storage& storage);

// What the statistics window shows.
struct Statistics {
    std::string wins;
    std::string loses;
    std::string pwins;
    std::string ploses;

    bool operator==(const Statistics&) const = default;
};

// ShowStatistics' values, or nothing when the results file cannot be read.
std::optional<Statistics> readStatistics(Storage& storage);

}  // namespace tilvora
