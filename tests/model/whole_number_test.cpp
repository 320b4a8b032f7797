// Numbers read from text: the leading digits of a file's field.

#include "model/whole_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tilvora {
namespace {

// The numeric conversion takes the leading digits only.
TEST(LeadingNumberTest, takesLeadingDigits)
{
    struct Row {
        std::string text;
        int value;
    };
    const Row rows[] = {
        {"85", 85},     {"7\r", 7}, {"", 0},
        {"x9", 0},      {" 8", 0},  {"007", 7},
        {"12ab34", 12}, {"-5", 0},  {"99999999999999999999", INT_MAX},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(leadingNumber(row.text), row.value);
    }
}

}  // namespace
}  // namespace tilvora
