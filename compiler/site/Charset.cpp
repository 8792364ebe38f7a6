#include "Charset.h"

#include "HtmlParser.h"
#include "Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>

#include <iconv.h>

namespace {

const std::string Utf8 = "utf-8";
const std::string Utf16 = "utf-16";
const std::string Windows1252 = "windows-1252";

/// Browsers must look at 1024 bytes, and do look further.
constexpr std::size_t DeclarationReach = 8192;

/// Labels by which every browser means a larger charset than iconv does, or that iconv lacks.
constexpr std::pair<std::string_view, std::string_view> Supersets[] = {
    {"ascii", "windows-1252"},
    {"us-ascii", "windows-1252"},
    {"latin1", "windows-1252"},
    {"iso-8859-1", "windows-1252"},
    {"iso8859-1", "windows-1252"},
    {"iso_8859-1", "windows-1252"},
    {"cp1252", "windows-1252"},
    {"iso-8859-9", "cp1254"},
    {"iso-8859-8-i", "iso-8859-8"},
    {"tis-620", "cp874"},
    {"gb2312", "gb18030"},
    {"gbk", "gb18030"},
    {"big5", "big5-hkscs"},
    {"euc-kr", "cp949"},
    {"ks_c_5601-1987", "cp949"},
    {"shift_jis", "cp932"},
    {"shift-jis", "cp932"},
    {"sjis", "cp932"},
    {"x-sjis", "cp932"},
    {"euc-jp", "euc-jp-ms"},
};

/// Takes what cannot be converted from the front of `rest`, and returns what stands for it.
using StandIn = std::string (*)(std::string_view& rest);

std::string replaceByte(std::string_view& rest)
{
    rest.remove_prefix(1);
    return "\uFFFD";
}

/// Only a replaced byte has no way back. It becomes one that few charsets have a use for.
std::string replaceCharacter(std::string_view& rest)
{
    takeCharacter(rest);
    return "\xFF";
}

/// Nothing for a charset that iconv does not know.
std::optional<std::string> convert(std::string_view rest, const std::string& from, const std::string& to,
                                   StandIn standIn)
{
    iconv_t opened = iconv_open(to.c_str(), from.c_str());
    if (reinterpret_cast<std::intptr_t>(opened) == -1)
        return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    std::string converted;
    std::array<char, 4096> buffer{};
    for (bool ended = false; !ended;) {
        ended = rest.empty();                      // one more call brings out what iconv holds back
        char* in = const_cast<char*>(rest.data()); // iconv only reads it
        char* out = buffer.data();
        std::size_t left = rest.size();
        std::size_t room = buffer.size();
        const std::size_t result = iconv(opened, ended ? nullptr : &in, &left, &out, &room);
        const bool stuck = result == static_cast<std::size_t>(-1) && errno != E2BIG;
        converted.append(buffer.data(), out);
        rest.remove_prefix(rest.size() - left);
        if (stuck && !rest.empty())
            converted += standIn(rest);
    }
    return converted;
}

/// What follows `key` in a declaration, past any "=" and quote.
std::string labelAfter(std::string_view key, std::string_view declaration)
{
    const std::string lowered = lowerAscii(declaration);
    std::string_view rest = lowered;
    takeThrough(rest, key);
    skipAny(rest, " \t\r\n=\"'");
    return std::string(takeUntil(rest, " \t\r\n\"';/?"));
}

/// Empty for a label that cannot be right. One that was read as ASCII does not stand in UTF-16, whatever it says.
std::string charsetOf(const std::string& label)
{
    if (label.starts_with("utf"))
        return Utf8;
    const auto* superset = std::ranges::find(Supersets, label, [](const auto& entry) { return entry.first; });
    if (superset != std::end(Supersets))
        return std::string(superset->second);
    constexpr std::string_view Sample = "<meta charset=\"&#1;\">";
    return !label.empty() && convert(Sample, label, Utf8, replaceByte) == Sample ? label : "";
}

struct MetaReader final : HtmlHandler {
    void open(const Tag& tag) override
    {
        if (tag.name != "meta" || !charset.empty())
            return;
        if (const Attribute* label = tag.find("charset"))
            charset = charsetOf(labelAfter("", label->value));
        else if (tag.find("http-equiv"))
            charset = charsetOf(labelAfter("charset", tag.valueOf("content")));
    }

    std::string charset;
};

/// Empty when there is none.
std::string declaredCharset(std::string_view bytes)
{
    if (takeWord(bytes, "@charset"))
        return charsetOf(labelAfter("", takeUntil(bytes, ";")));
    MetaReader reader;
    parseHtml(bytes, reader);
    skipAny(bytes, Blanks);
    if (reader.charset.empty() && takeWord(bytes, "<?xml"))
        return charsetOf(labelAfter("encoding", takeUntil(bytes, ">")));
    return reader.charset;
}

/// Browsers count the first bytes of a character that is cut short as one fault, not as several.
std::size_t sizeOfFault(std::string_view rest)
{
    for (const std::size_t size : {3, 2})
        for (const char* missing : {"\x80", "\x80\x80"})
            if (rest.size() >= size && isValidUtf8(std::string(rest.substr(0, size)) + missing))
                return size;
    return 1;
}

std::string repairUtf8(std::string_view bytes)
{
    std::string text;
    while (!bytes.empty()) {
        const std::string_view before = bytes;
        const char32_t character = takeCharacter(bytes);
        if (character == ReplacementCharacter && !before.starts_with("\uFFFD"))
            bytes = before.substr(sizeOfFault(before));
        appendUtf8(text, character);
    }
    return text;
}

} // namespace

bool hasByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with(Utf8Mark) || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

Charset::Charset(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, DeclarationReach);
    if (hasByteOrderMark(bytes)) {
        name = bytes.starts_with(Utf8Mark) ? Utf8 : Utf16;
        onlyMarked = declaredCharset(decode(head).value_or("")) != Utf8;
        return;
    }
    name = declaredCharset(head);
    if (name.empty())
        name = isValidUtf8(bytes) ? Utf8 : declaredCharset(bytes); // a late declaration is better than a guess
    if (name.empty())
        name = Windows1252;
}

std::optional<std::string> Charset::decode(std::string_view bytes) const
{
    if (name == Windows1252) // iconv refuses the five bytes that it leaves unassigned
        return decodeWindows1252(bytes);
    if (name != Utf8)
        return convert(bytes, name, Utf8, replaceByte);
    if (takeWord(bytes, Utf8Mark) || !isValidUtf8(bytes))
        return repairUtf8(bytes);
    return std::nullopt;
}

std::string Charset::encode(std::string text) const
{
    if (name == Utf8 || name == Utf16)
        return text;
    if (name != Windows1252)
        return convert(text, Utf8, name, replaceCharacter).value();

    std::string bytes;
    for (std::string_view rest = text; !rest.empty();)
        bytes += static_cast<char>(toWindows1252(takeCharacter(rest)).value());
    return bytes;
}
