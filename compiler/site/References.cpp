#include "References.h"

#include "Text.h"

#include <algorithm>

namespace {

struct NamedReference {
    std::string_view name; // with its semicolon; the oldest names are also listed without
    std::string_view text;
};

constexpr NamedReference NamedReferences[] = {
#include "NamedReferences.inc"
};

constexpr std::size_t LongestName =
    std::ranges::max(NamedReferences, {}, [](const NamedReference& entry) { return entry.name.size(); }).name.size();

/// The longest name that `rest` starts with.
const NamedReference* findName(std::string_view rest)
{
    rest = rest.substr(0, LongestName);
    const std::size_t letters = std::ranges::find_if_not(rest, isAlphanumeric) - rest.begin();
    for (std::string_view name = rest.substr(0, letters + 1); !name.empty(); name.remove_suffix(1)) {
        const auto* found = std::ranges::lower_bound(NamedReferences, name, {}, &NamedReference::name);
        if (found != std::end(NamedReferences) && found->name == name)
            return found;
    }
    return nullptr;
}

std::optional<std::string> takeNamed(std::string_view& rest, Within place)
{
    const NamedReference* found = findName(rest);
    if (!found)
        return std::nullopt;
    const std::string_view after = rest.substr(found->name.size());
    const bool runsOn = !found->name.ends_with(';') && !after.empty() && (after[0] == '=' || isAlphanumeric(after[0]));
    if (runsOn && place == Within::Attribute)
        return std::nullopt;
    rest = after;
    return std::string(found->text);
}

std::optional<std::string> takeNumeric(std::string_view& rest)
{
    std::string_view after = rest.substr(1);
    const bool hex = takeWord(after, "x");
    const std::string_view digits = after.substr(0, after.find_first_not_of(hex ? HexDigits : HexDigits.substr(0, 10)));
    if (digits.empty())
        return std::nullopt;
    rest = after.substr(digits.size());
    takeWord(rest, ";");

    // Browsers read the numbers from 128 to 159 as Windows-1252.
    const char32_t number = parseNumber(digits, hex ? 16 : 10).value_or(0);
    std::string text;
    appendUtf8(text, number == 0 || !isCharacter(number) ? ReplacementCharacter
                     : number <= 0xFF                    ? fromWindows1252(number)
                                                         : number);
    return text;
}

/// What the "&" just before `rest` stands for, together with what is taken.
std::string takeReference(std::string_view& rest, Within place)
{
    return (rest.starts_with('#') ? takeNumeric(rest) : takeNamed(rest, place)).value_or("&");
}

} // namespace

std::string undoReferences(std::string_view source, Within place)
{
    std::string text;
    for (std::size_t mark = 0; (mark = source.find('&')) != std::string_view::npos;) {
        text += source.substr(0, mark);
        source.remove_prefix(mark + 1);
        text += takeReference(source, place);
    }
    text += source;
    return text;
}

std::string_view ValueTracer::trace(std::size_t start, std::size_t size)
{
    const char* first = advanceTo(start);
    return {first, advanceTo(start + size)};
}

const char* ValueTracer::advanceTo(std::size_t offset)
{
    while (passed < offset) {
        const bool isReference = rest.front() == '&';
        rest.remove_prefix(1);
        passed += isReference ? takeReference(rest, Within::Attribute).size() : 1;
    }
    return rest.data();
}
