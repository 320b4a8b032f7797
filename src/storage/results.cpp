#include "storage/results.h"

#include "model/whole_number.h"

#include "model/texts.h"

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

// The new counts field followed by what followed the old one, without its line end, and
// CR LF: the run between is carried over from the old file as it is.
Rewrite withTailOf(const FileEnds& old, std::string countsField)
{
    Rewrite rewrite{std::move(countsField), kCountsFieldLength, old.size, "\r\n"};
    if (old.size <= kCountsFieldLength)
        return rewrite;
    const std::uint64_t tailLength = old.size - kCountsFieldLength;
    const std::string_view last = old.last;
    if (tailLength >= 2 && last.ends_with("\r\n"))
        rewrite.keepTo -= 2;
    else if (last.ends_with('\n') || last.ends_with('\r'))
        rewrite.keepTo -= 1;
    return rewrite;
}

std::string countText(int count)
{
    return PadZeros(std::to_string(count), kCountWidth);
}

std::string percentOf(int part, int total)
{
    return texts::formatted(texts::tr(texts::kShare),
                            {std::to_string(total == 0 ? 0 : part * 100 / total)});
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
    // The reset message is shown between two steps, never inside one: a message box left
    // open must not hold up other instances. After it the step reads the file afresh.
    bool resetShown = !showMessage;
    for (;;) {
        bool resetDue = false;
        storage.changeResults([&](const std::optional<FileEnds>& old) -> std::optional<Rewrite> {
            if (!old)
                return std::nullopt;
            StoredCounts counts = readCounts(old->first);
            if (counts.wins + counts.losses > 998) {
                if (!resetShown) {
                    resetDue = true;
                    return std::nullopt;
                }
                counts = {};
            }
            // Both counts are written with three digits, so that a field that unscrambled
            // short still gives a file that reads back.
            std::string plain = "000000";
            if (mode == RecordMode::CountWin)
                plain = countText(counts.wins + 1) + countText(counts.losses);
            else if (mode == RecordMode::CountLoss)
                plain = countText(counts.wins) + countText(counts.losses + 1);
            return withTailOf(*old, ScrambleCode(plain));
        });
        if (!resetDue)
            return;
        showMessage(MessageId::CountsReset);
        resetShown = true;
    }
}

void CheckResultsFile(Storage& storage)
{
    if (storage.readResults())
        return;
    // Looked at again inside the step: another instance may have written it meanwhile.
    storage.changeResults([](const std::optional<FileEnds>& old) -> std::optional<Rewrite> {
        if (old)
            return std::nullopt;
        return Rewrite{ScrambleCode("000000") + "\r\n", 0, 0, {}};
    });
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
