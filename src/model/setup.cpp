/*
 * Judges a web address by its scheme, first host character and bytes, and picks the credit line,
 * translating only the default.
 */
#include "model/setup.h"

#include "model/texts.h"

#include <algorithm>
#include <cctype>

namespace tilvora {

bool isWebAddress(const std::string& address)
{
    const auto startsWith = [&](std::string_view scheme) {
        return address.size() >= scheme.size()
               && std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
                      // Only the address is lowered, so schemes passed in must be lower case.
                      return a == std::tolower(static_cast<unsigned char>(b));
                  });
    };
    std::size_t hostStart = 0;
    if (startsWith("https://"))
        hostStart = 8;
    else if (startsWith("http://"))
        hostStart = 7;
    else
        return false;
    // A host must follow, and nothing in the address may be blank or a control character.
    if (hostStart == address.size()
        || std::string_view("/?#:@").find(address[hostStart]) != std::string_view::npos)
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Unsigned, bytes from 0x80 up pass; as negative chars they would be refused.
        return u <= 0x20 || u == 0x7F;
    });
}

std::string creditLine(const AppInfo& app)
{
    if (!app.creditLine.empty())
        return app.creditLine;
    return std::string(texts::tr(texts::kDefaultCreditLine));
}

}  // namespace tilvora
