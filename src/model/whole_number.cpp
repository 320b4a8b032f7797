/*
 * Builds the number digit by digit, so "12ab" gives 12.
 */
#include "model/whole_number.h"

#include <climits>

namespace tilvora {

int leadingNumber(std::string_view text)
{
    long long value = 0;
    for (const char character : text) {
        if (character < '0' || character > '9')
            break;
        value = value * 10 + (character - '0');
        // Tested after each digit, before the long long could overflow.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

}  // namespace tilvora
