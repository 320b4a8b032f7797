#include "storage/results.h"

#include "storage/settings.h"

#include <algorithm>
#include <array>

namespace tilvora {

namespace {

using CodeTable = std::array<int, 10>;  // the code of digit d at index d

// Changing a code makes every existing results file unreadable.
constexpr std::array<CodeTable, 4> kCodeTables{{
    {47, 83, 12, 65, 90, 28, 71, 34, 59, 16},
    {38, 61, 95, 20, 74, 43, 17, 86, 52, 29},
    {84, 15, 39, 72, 26, 93, 58, 41, 67, 10},
    {23, 56, 80, 14, 69, 37, 92, 45, 11, 78},
}};

// Two-digit codes from 10 up, so that no code reads as another one with a leading zero.
constexpr bool tablesAreSound()
{
    for (const CodeTable& table : kCodeTables) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i] < 10 || table[i] > 99)
                return false;
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                if (table[i] == table[j])
                    return false;
            }
        }
    }
    return true;
}
static_assert(tablesAreSound());

constexpr std::size_t kCountsFieldLength = 12;
constexpr std::size_t kCountWidth = 3;  // digits of one count

struct StoredCounts {
    int wins = 0;
    int losses = 0;
};

// Each count from its own three pairs, taken as the digits found: a pair that is no code
// drops its digit and never shifts a digit of the other count into it.
StoredCounts readCounts(std::string_view content)
{
    const std::string_view field = content.substr(0, kCountsFieldLength);
    const std::string wins = UnscrambleCode(field.substr(0, kCountsFieldLength / 2));
    const std::string both = UnscrambleCode(field);
    return {leadingNumber(wins), leadingNumber(std::string_view(both).substr(wins.size()))};
}

// What follows the counts field, without the line end.
std::string tailOf(std::string_view content)
{
    std::string_view tail = content.size() > kCountsFieldLength
        ? content.substr(kCountsFieldLength) : std::string_view{};
    if (tail.ends_with("\r\n"))
        tail.remove_suffix(2);
    else if (tail.ends_with('\n') || tail.ends_with('\r'))
        tail.remove_suffix(1);
    return std::string(tail);
}

std::string countText(int count)
{
    return PadZeros(std::to_string(count), kCountWidth);
}

std::string percentOf(int part, int total)
{
    return std::to_string(total == 0 ? 0 : part * 100 / total) + "%";
}

}  // namespace

std::string ScrambleCode(std::string_view plain)
{
    std::string code;
    std::size_t position = 0;
    for (const char character : plain) {
        if (character < '0' || character > '9')
            continue;
        const int value = kCodeTables[position % kCodeTables.size()][character - '0'];
        code += static_cast<char>('0' + value / 10);
        code += static_cast<char>('0' + value % 10);
        ++position;
    }
    return code;
}

std::string UnscrambleCode(std::string_view code)
{
    std::string plain;
    for (std::size_t i = 0; i < code.size() / 2; ++i) {
        const int value = leadingNumber(code.substr(2 * i, 2));
        const CodeTable& table = kCodeTables[i % kCodeTables.size()];
        const auto found = std::find(table.begin(), table.end(), value);
        if (found != table.end())
            plain += static_cast<char>('0' + (found - table.begin()));
    }
    return plain;
}

std::string PadZeros(std::string_view text, std::size_t width)
{
    if (text.empty() || text.size() > width)
        return {};
    return std::string(width - text.size(), '0') + std::string(text);
}

void RecordResult(Storage& storage, RecordMode mode,
                  const std::function<void(MessageId)>& showMessage)
{
    const std::optional<std::string> content = storage.readResults();
    if (!content)
        return;

    StoredCounts counts = readCounts(*content);
    if (counts.wins + counts.losses > 998) {
        counts = {};
        if (showMessage)
            showMessage(MessageId::CountsReset);
    }

    // Both counts are written with three digits, so that a field that unscrambled short
    // still gives a file that reads back.
    std::string plain = "000000";
    if (mode == RecordMode::CountWin)
        plain = countText(counts.wins + 1) + countText(counts.losses);
    else if (mode == RecordMode::CountLoss)
        plain = countText(counts.wins) + countText(counts.losses + 1);

    storage.writeResults(ScrambleCode(plain) + tailOf(*content) + "\r\n");
}

void CheckResultsFile(Storage& storage)
{
    if (!storage.readResults())
        storage.writeResults(ScrambleCode("000000") + "\r\n");
}

std::optional<Statistics> readStatistics(Storage& storage)
{
    const std::optional<std::string> content = storage.readResults();
    if (!content)
        return std::nullopt;
    const StoredCounts counts = readCounts(*content);
    const int total = counts.wins + counts.losses;
    return Statistics{std::to_string(counts.wins), std::to_string(counts.losses),
                      percentOf(counts.wins, total), percentOf(counts.losses, total)};
}

}  // namespace tilvora
