#include "options/gnu_options.h"

#include <getopt.h>

namespace tilvora::options {

namespace {

// getopt_long's codes for the long options: above every character, so that none is taken for
// a one-letter option.
constexpr int kFirstLongCode = 256;

// What getopt_long returns for an argument that is not an option (asked for by the leading
// '-' of the letters), and for an option whose value is missing (by the ':').
constexpr int kNotAnOption = 1;
constexpr int kMissingValue = ':';
constexpr int kRefused = '?';

std::string longForm(const Option& option)
{
    return "--" + option.name;
}

// An unknown or ambiguous long option, as the user wrote it: "--s" of "--s=3".
Reason refusedLongOption(const std::vector<Option>& table, std::string_view written)
{
    const std::string_view name = written.substr(0, written.find('='));
    std::vector<std::string> candidates;
    for (const Option& option : table) {
        if (name.size() > 2 && longForm(option).starts_with(name))
            candidates.push_back(longForm(option));
    }
    if (candidates.size() < 2)
        return "unknown option " + quoteInput(name);
    Reason reason = "ambiguous option " + quoteInput(name) + ": ";
    for (std::size_t i = 0; i < candidates.size(); ++i)
        reason += (i == 0 ? "" : i + 1 == candidates.size() ? " or " : ", ") + candidates[i];
    return reason;
}

}  // namespace

std::optional<Reason> parse(const std::vector<Option>& table, const std::vector<std::string>& args)
{
    std::vector<option> longs;
    // '-': every argument that is not an option comes back in its place, so that the first
    // fault is the first one on the line; ':': a missing value is told apart from an unknown
    // option.
    std::string letters = "-:";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Option& entry = table[i];
        longs.push_back({entry.name.c_str(), entry.takesValue() ? required_argument : no_argument,
                         nullptr, kFirstLongCode + static_cast<int>(i)});
        if (entry.letter != 0)
            letters += std::string(1, entry.letter) + (entry.takesValue() ? ":" : "");
    }
    longs.push_back({nullptr, 0, nullptr, 0});

    // getopt_long wants writable strings and a program name in front.
    std::vector<std::string> words = {"program"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    const auto entryOf = [&table](int code) -> const Option* {
        if (code >= kFirstLongCode && code < kFirstLongCode + static_cast<int>(table.size()))
            return &table[static_cast<std::size_t>(code - kFirstLongCode)];
        for (const Option& entry : table) {
            if (entry.letter != 0 && entry.letter == code)
                return &entry;
        }
        return nullptr;
    };

    std::vector<int> timesGiven(table.size(), 0);
    opterr = 0;  // the reasons are worded here, not by the C library
    optind = 0;  // start afresh: a program or a test may read more than one command line
    for (int code;
         (code = getopt_long(argc, argv.data(), letters.c_str(), longs.data(), nullptr)) != -1;) {
        if (code == kNotAnOption)
            return "unexpected argument " + quoteInput(optarg);
        if (code == kMissingValue)
            return longForm(*entryOf(optopt)) + " needs a value";
        if (code == kRefused) {
            if (const Option* entry = entryOf(optopt); entry && optopt >= kFirstLongCode)
                return longForm(*entry) + " takes no value";
            if (optopt != 0)
                return "unknown option " + quoteInput(std::string{'-', static_cast<char>(optopt)});
            return refusedLongOption(table, argv[static_cast<std::size_t>(optind - 1)]);
        }
        const Option* entry = entryOf(code);
        int& times = timesGiven[static_cast<std::size_t>(entry - table.data())];
        if (entry->once && ++times > 1)
            return longForm(*entry) + " given twice";
        const std::string value = entry->takesValue() ? optarg : "";
        if (!entry->take(value))
            return longForm(*entry) + " needs " + entry->needs + ", not " + quoteInput(value);
    }
    // After "--" nothing is an option, and these programs take nothing else.
    if (optind < argc)
        return "unexpected argument " + quoteInput(argv[static_cast<std::size_t>(optind)]);
    return std::nullopt;
}

Reason required(std::string_view option)
{
    return std::string(option) + " is required";
}

std::string usageError(std::string_view usage, std::string_view reason)
{
    return std::string(usage) + "  (" + std::string(reason) + ")\n";
}

std::string quoteInput(std::string_view text)
{
    // Text echoed back must not put raw bytes on a terminal or a bot's line parser.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string result = "'";
    for (const char character : text.substr(0, kMaxQuoted)) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x20 && byte <= 0x7e && byte != '\\') {
            result += character;
        } else {
            result += "\\x";
            result += kHex[byte >> 4];
            result += kHex[byte & 0xf];
        }
    }
    result += '\'';
    if (text.size() > kMaxQuoted)
        result += "...";
    return result;
}

}  // namespace tilvora::options
