#pragma once

// Whole numbers read from text: strictly from text that comes from outside (a command line, a
// typed value), leniently from the game's own files.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace tilvora {

// The whole text must be the number and fit T, or there is none.
template <typename T>
std::optional<T> wholeNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// A numeric conversion as the game's files are read: the leading digits as a number, 0 when
// there are none (saturating at the largest int).
int leadingNumber(std::string_view text);

}  // namespace tilvora
