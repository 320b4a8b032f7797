// The results file's reader and its unscrambling on any bytes: unscrambling gives digits
// that scramble back to the same code, and each recording counts exactly one game (or
// clears), keeps the characters after the counts and writes a file that reads back.

#include "require.h"
#include "storage/results.h"
#include "support/fakes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using tilvora::fuzz::require;

namespace {

bool allDigits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

int count(const std::string& text)
{
    // Checked before std::stoi, which throws on an empty text or one that starts with no number;
    // four digits at most, so up to 9999, fit an int.
    require(!text.empty() && text.size() <= 4 && allDigits(text), "a count is a small number");
    return std::stoi(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tilvora;
    const std::string content(reinterpret_cast<const char*>(data), size);

    const std::string plain = UnscrambleCode(content);
    // Two characters of code make at most one digit: five bytes of input may give two digits, not
    // three.
    require(allDigits(plain) && plain.size() <= content.size() / 2, "unscrambling gives digits");
    require(UnscrambleCode(ScrambleCode(plain)) == plain, "digits scramble and unscramble back");
    const std::string scrambled = ScrambleCode(content);
    require(allDigits(scrambled) && scrambled.size() % 2 == 0, "scrambling gives digit pairs");

    MemoryStorage before;
    before.results = content;
    const std::optional<Statistics> old = readStatistics(before);
    require(old.has_value(), "a readable file gives statistics");
    const int wins = count(old->wins);
    const int losses = count(old->loses);
    require(wins <= 999 && losses <= 999, "three digits a count");
    // Taken from the counts before the recording: 500 and 499 make 999 and reset, while 500 and
    // 498 make 998 and still take one more game.
    const bool reset = wins + losses > 998;

    for (const RecordMode mode :
         {RecordMode::ClearCounts, RecordMode::CountWin, RecordMode::CountLoss}) {
        // Each mode starts from the original bytes again, so that the recordings do not add up.
        MemoryStorage storage;
        storage.results = content;
        int messages = 0;
        RecordResult(storage, mode, [&](MessageId message) {
            require(message == MessageId::CountsReset, "the only message is the reset");
            ++messages;
        });
        require(messages == (reset ? 1 : 0),
                "the reset message exactly when 999 games are counted");

        const std::string& written = *storage.results;
        // The length is tested first: size() - 14 below would wrap around on anything shorter.
        require(written.size() >= 14 && allDigits(written.substr(0, 12))
                    && written.ends_with("\r\n"),
                "twelve code digits, the tail and a line end");
        // Twelve characters can give six digits at most, so six means that no pair failed to
        // decode.
        require(UnscrambleCode(written.substr(0, 12)).size() == 6, "every pair is a code");
        // The tail is the old one without its line end.
        const std::string_view oldTail =
            content.size() > 12 ? std::string_view(content).substr(12) : std::string_view{};
        // With an old tail of "abc\n" and a new one of "abc", the dropped part is "\n". An input
        // of twelve bytes or fewer allows only an empty new tail.
        const std::string_view newTail = std::string_view(written).substr(12, written.size() - 14);
        require(oldTail.starts_with(newTail), "the tail is carried over");
        const std::string_view dropped = oldTail.substr(newTail.size());
        require(dropped.empty() || dropped == "\r\n" || dropped == "\n" || dropped == "\r",
                "only the line end is dropped");

        // A reset comes before the game is counted: 500 wins and 499 losses followed by a win must
        // read back as 1 and 0.
        int newWins = reset ? 0 : wins;
        int newLosses = reset ? 0 : losses;
        if (mode == RecordMode::ClearCounts)
            newWins = newLosses = 0;
        else if (mode == RecordMode::CountWin)
            ++newWins;
        else
            ++newLosses;
        const std::optional<Statistics> now = readStatistics(storage);
        require(now && count(now->wins) == newWins && count(now->loses) == newLosses,
                "one game counted, or both counts cleared");
    }
    return 0;
}
