#pragma once

// The player's language for the two front ends, from GNU gettext's catalogue "tilvora"
// (po/, installed as share/locale/LANG/LC_MESSAGES/tilvora.mo). It sits beside the core, not
// in it: the C library's locale and gettext are not C++'s.
//
// The C library's dgettext is used rather than a reader of .mo files of our own: it already
// chooses the language as every other program does (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), with
// its fallbacks (id_ID to id), and it maps the file once for the whole process.

#include "model/catalogue.h"

#include <string>
#include <string_view>

namespace tilvora::language {

inline constexpr const char* kDomain = "tilvora";

// Where the catalogues are: $TILVORA_LOCALEDIR when set (a build tree, the tests), else the
// installed folder as seen from the running program's folder (a package installs under its
// own prefix), else the installed folder the build was configured for.
std::string localeDir();

// The desktop game: the locale from the environment, as the C library reads it. LANGUAGE is
// honoured when no locale is set at all (gettext alone would ignore it in the "C" locale that
// this leaves), by taking the messages' category to C.UTF-8: `LANGUAGE=id tilvora` speaks
// Indonesian. A locale named in LC_ALL, LC_MESSAGES or LANG that is not generated on this
// system still chooses its language (through LANGUAGE, which the programs started from the game
// inherit); one that names "C" itself keeps the game in English.
void followEnvironment();

// tilvora-cli's --lang CODE: speak CODE (or English, when no catalogue of CODE is installed),
// whatever the environment says.
void speak(const std::string& code);

// Whether text is a language code as gettext names its catalogues: "id", "id_ID", "pt_BR",
// "sr@latin", letters first.
bool isLanguageCode(std::string_view text);

// The catalogue "tilvora" in the language that the C library's locale chooses.
class GettextCatalogue : public Catalogue {
public:
    explicit GettextCatalogue(const std::string& localeDir);
    GettextCatalogue(const GettextCatalogue&) = delete;  // it binds the process's domain
    GettextCatalogue& operator=(const GettextCatalogue&) = delete;

    std::string_view translate(std::string_view msgid) const override;
    std::string_view translatePlural(std::string_view singular, std::string_view plural,
                                     unsigned long n) const override;
};

}  // namespace tilvora::language
