#include "language/gettext_catalogue.h"

#include "tilvora/build_settings.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

// gettext's count of catalogue changes: raised, it forgets the translations it has looked up
// (the way its manual gives for a program that changes LANGUAGE as it runs).
extern "C" int _nl_msg_cat_cntr;

namespace tilvora::language {

namespace {

// gettext ignores LANGUAGE in this locale; C.UTF-8 is the same locale with UTF-8 texts.
bool isPlainC(const char* locale)
{
    return locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

void messagesInUtf8C()
{
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8"))
        std::setlocale(LC_MESSAGES, "C.utf8");
}

}  // namespace

std::string localeDir()
{
    const char* dir = std::getenv("TILVORA_LOCALEDIR");
    if (dir && *dir)
        return dir;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = program.parent_path() / kLocaleDirFromPrograms;
        if (std::filesystem::is_directory(beside, error))
            return beside.lexically_normal().string();
    }
    return kLocaleDir;
}

void followEnvironment()
{
    std::setlocale(LC_ALL, "");
    if (!isPlainC(std::setlocale(LC_MESSAGES, nullptr)))
        return;  // gettext reads LANGUAGE and the locale itself
    // The messages' locale as the environment names it, the first of these that is set.
    const char* named = nullptr;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        named = std::getenv(variable);
        if (named && *named)
            break;
    }
    const bool nameGiven = named && *named;
    if (nameGiven && (isPlainC(named) || std::strncmp(named, "C.", 2) == 0))
        return;  // "C" asked for by name: English, as gettext has it
    const char* languages = std::getenv("LANGUAGE");
    if (!languages || !*languages) {
        if (!nameGiven)
            return;  // nothing asked for
        // A locale named but not generated here (LANG=id_ID.UTF-8 without it) leaves the C
        // library in "C"; its language is still the one the user asked for.
        ::setenv("LANGUAGE", named, 1);
    }
    messagesInUtf8C();
}

void speak(const std::string& code)
{
    ::setenv("LANGUAGE", code.c_str(), 1);
    messagesInUtf8C();
    ++_nl_msg_cat_cntr;
}

bool isLanguageCode(std::string_view text)
{
    if (text.empty() || text.size() > 32)
        return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(text.front()))
        return false;
    for (const char c : text) {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '@' && c != '-' && c != '.')
            return false;
    }
    return true;
}

GettextCatalogue::GettextCatalogue(const std::string& localeDir)
{
    ::bindtextdomain(kDomain, localeDir.c_str());
    ::bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string_view GettextCatalogue::translate(std::string_view msgid) const
{
    if (msgid.empty())
        return msgid;  // "" would give the catalogue's header
    const std::string key(msgid);
    const char* found = ::dgettext(kDomain, key.c_str());
    // Untranslated, dgettext answers with the key itself, which dies here.
    return found == key.c_str() ? msgid : std::string_view(found);
}

std::string_view GettextCatalogue::translatePlural(std::string_view singular,
                                                   std::string_view plural, unsigned long n) const
{
    const std::string one(singular);
    const std::string many(plural);
    const char* found = ::dngettext(kDomain, one.c_str(), many.c_str(), n);
    // Untranslated, dngettext answers with one of the keys, which die here.
    if (found == one.c_str())
        return singular;
    if (found == many.c_str())
        return plural;
    return found;
}

}  // namespace tilvora::language
