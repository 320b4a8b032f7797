#pragma once

// A whole number read from text that comes from outside (a command line, a typed value): the
// whole text must be the number and fit T, or there is none.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace tilvora {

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

}  // namespace tilvora
