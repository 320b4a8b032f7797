#pragma once

// The player's language. Every text of the system is an English message id, marked N_("...")
// where it is defined so that xgettext finds it (see po/README.md); a front end that speaks
// another language hands the core a Catalogue that looks each id up. Without one, or for an id
// it lacks, the core speaks English, to the character.
//
// A text built around numbers is one whole sentence with numbered placeholders, {1} to {9}, so
// that a translation can put each number where its language wants it.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a message id for xgettext (--keyword=N_) and leaves it as it is.
#ifndef N_
#define N_(text) text
#endif

// Marks the two English forms of a text that depends on a count (--keyword=NP_:1,2) and leaves
// them as they are, for a PluralText.
#ifndef NP_
#define NP_(singular, plural) singular, plural
#endif

namespace tilvora {

class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The translation of msgid, or msgid itself when there is none. The view lives as long as
    // the catalogue.
    virtual std::string_view translate(std::string_view msgid) const = 0;
    // The form of a text that the count n takes in this language, as gettext's ngettext: the
    // English singular or plural when there is no translation.
    virtual std::string_view translatePlural(std::string_view singular, std::string_view plural,
                                             unsigned long n) const = 0;
};

// A text that depends on a count: its English forms for one and for any other count.
struct PluralText {
    std::string_view singular;
    std::string_view plural;
};

// Hands the core the catalogue to speak with from now on; nullptr goes back to English. A front
// end does it once, before it makes a controller: the texts already written stay as written.
// The catalogue must outlive its use.
void useCatalogue(const Catalogue* catalogue);

namespace texts {

// msgid in the player's language.
std::string_view tr(std::string_view msgid);

// The form of text for the count n in the player's language; in English the singular when n is
// 1, else the plural.
std::string_view tr(PluralText text, unsigned long n);

// Appends pattern to out with each placeholder {n} replaced by values[n - 1]; any other brace
// is copied as it is.
void appendFormatted(std::string& out, std::string_view pattern,
                     std::initializer_list<std::string_view> values);

// pattern with its placeholders replaced, as appendFormatted.
std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace texts

}  // namespace tilvora
