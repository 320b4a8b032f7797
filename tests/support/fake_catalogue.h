#pragma once

// A catalogue of a few words for the tests: every other id is its own translation.

#include "model/catalogue.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace tilvora::testing {

// Its language has three forms of a counted text, as some have: for 1, for 2, and for any other
// count. A counted text it does not know takes the English singular for 1, else the plural.
class FakeCatalogue : public Catalogue {
public:
    using CountedForms = std::array<std::string, 3>;

    explicit FakeCatalogue(std::map<std::string, std::string> words,
                           std::map<std::string, CountedForms> counted = {})
        : m_words(std::move(words)), m_counted(std::move(counted))
    {
    }

    std::string_view translate(std::string_view msgid) const override
    {
        const auto found = m_words.find(std::string(msgid));
        return found == m_words.end() ? msgid : std::string_view(found->second);
    }

    std::string_view translatePlural(std::string_view singular, std::string_view plural,
                                     unsigned long n) const override
    {
        const auto found = m_counted.find(std::string(singular));
        if (found == m_counted.end())
            return n == 1 ? singular : plural;
        return found->second[n == 1 ? 0 : n == 2 ? 1 : 2];
    }

private:
    std::map<std::string, std::string> m_words;
    std::map<std::string, CountedForms> m_counted;
};

}  // namespace tilvora::testing
