/*
 * Looks texts up through one process-wide catalogue pointer and fills their numbered placeholders.
 * Both tr overloads read the pointer at every call, so a change affects later lookups only. The
 * pointer is borrowed and not deleted here.
 */
#include "model/catalogue.h"

namespace tilvora {

namespace {

// One per process, like the C library's locale that a front end usually reads it from.
const Catalogue* current = nullptr;

}  // namespace

void useCatalogue(const Catalogue* catalogue)
{
    current = catalogue;
}

namespace texts {

std::string_view tr(std::string_view msgid)
{
    return current ? current->translate(msgid) : msgid;
}

std::string_view tr(PluralText text, unsigned long n)
{
    if (current)
        return current->translatePlural(text.singular, text.plural, n);
    return n == 1 ? text.singular : text.plural;
}

void appendFormatted(std::string& out, std::string_view pattern,
                     std::initializer_list<std::string_view> values)
{
    std::size_t from = 0;
    while (from < pattern.size()) {
        const std::size_t open = pattern.find('{', from);
        // No room is left for a digit and a closing brace, here or at any later brace.
        if (open == std::string_view::npos || open + 2 >= pattern.size()) {
            out += pattern.substr(from);
            return;
        }
        const char digit = pattern[open + 1];
        const std::size_t index = static_cast<std::size_t>(digit - '1');
        if (digit < '1' || digit > '9' || pattern[open + 2] != '}' || index >= values.size()) {
            // Copies just past this brace and resumes there, so "{{1}" with the value 7 still
            // becomes "{7".
            out += pattern.substr(from, open + 1 - from);
            from = open + 1;
            continue;
        }
        out += pattern.substr(from, open - from);
        // The inserted value is not scanned again, so braces inside it stay literal.
        out += values.begin()[index];
        from = open + 3;
    }
}

std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    appendFormatted(text, pattern, values);
    return text;
}

}  // namespace texts

}  // namespace tilvora
