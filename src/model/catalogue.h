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

namespace tilvora {

class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The translation of msgid, or msgid itself when there is none. The view lives as long as
    // the catalogue.
    virtual std::string_view translate(std::string_view msgid) const = 0;
};

// Hands the core the catalogue to speak with from now on; nullptr goes back to English. A front
// end does it once, before it makes a controller: the texts already written stay as written.
// The catalogue must outlive its use.
void useCatalogue(const Catalogue* catalogue);

namespace texts {

// msgid in the player's language.
std::string_view tr(std::string_view msgid);

// Appends pattern to out with each placeholder {n} replaced by values[n - 1]; any other brace
// is copied as it is.
void appendFormatted(std::string& out, std::string_view pattern,
                     std::initializer_list<std::string_view> values);

// pattern with its placeholders replaced, as appendFormatted.
std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace texts

}  // namespace tilvora
