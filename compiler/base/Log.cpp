/*
 * Builds the log as one growing text and counts warnings and errors for totals().
 */
#include "Log.h"

#include "Text.h"

void Log::warning(std::string_view sentence)
{
    ++warnings;
    add("Warning: ", sentence);
}

void Log::error(std::string_view sentence)
{
    ++errors;
    add("Error: ", sentence);
}

std::string Log::totals() const
{
    return counted(errors, "error") + ", " + counted(warnings, "warning") + ".";
}

void Log::add(std::string_view label, std::string_view sentence)
{
    lines += label;
    while (!sentence.empty()) {
        const char32_t character = takeCharacter(sentence);
        // A broken byte and a line break inside a sentence both become ReplacementCharacter, so an
        // entry cannot spill into a second line.
        appendUtf8(lines, character < ' ' ? ReplacementCharacter : character);
    }
    lines += '\n';
}

std::string counted(std::size_t count, const std::string& noun)
{
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

std::string inQuotes(std::string_view text)
{
    constexpr std::size_t Longest = 1000;
    // 1000 bytes stay whole; with 1001 the last is dropped and "..." follows.
    return '"' + std::string(text.substr(0, Longest)) + (text.size() > Longest ? "...\"" : "\"");
}
