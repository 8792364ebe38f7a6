#include "Charset.h"

#include "Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>

#include <iconv.h>

namespace {

/// Browsers must look at 1024 bytes, and do look further.
constexpr std::size_t DeclarationReach = 8192;

/// What follows `key` in a declaration, past any "=" and quote.
std::string_view valueAfter(std::string_view declaration, std::string_view key)
{
    takeThrough(declaration, key);
    skipAny(declaration, " \t\r\n=\"'");
    return takeUntil(declaration, " \t\r\n\"';/?");
}

std::string declaredCharset(std::string_view bytes)
{
    const std::string head = lowerAscii(bytes.substr(0, DeclarationReach));
    std::string_view rest = head;
    std::string_view charset;
    if (rest.starts_with("@charset"))
        charset = valueAfter(rest, "@charset");
    while (charset.empty() && !rest.empty()) {
        takeThrough(rest, "<");
        if (takeWord(rest, "!--"))
            takeThrough(rest, "-->");
        else if (takeWord(rest, "?xml"))
            charset = valueAfter(takeThrough(rest, ">"), "encoding");
        else if (takeWord(rest, "meta"))
            charset = valueAfter(takeThrough(rest, ">"), "charset");
    }
    return std::string(charset);
}

/// Nothing for a charset that iconv does not know.
std::optional<std::string> convert(std::string_view bytes, const std::string& charset)
{
    iconv_t opened = iconv_open("UTF-8", charset.c_str());
    if (reinterpret_cast<std::intptr_t>(opened) == -1)
        return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    std::string text;
    std::array<char, 4096> buffer{};
    char* in = const_cast<char*>(bytes.data()); // iconv only reads it
    for (std::size_t left = bytes.size(); left > 0;) {
        char* out = buffer.data();
        std::size_t room = buffer.size();
        const bool stuck = iconv(opened, &in, &left, &out, &room) == static_cast<std::size_t>(-1) && errno != E2BIG;
        text.append(buffer.data(), out);
        if (stuck && left > 0) {
            appendUtf8(text, ReplacementCharacter);
            ++in;
            --left;
        }
    }
    return text;
}

std::optional<std::string> repairUtf8(std::string_view bytes)
{
    if (isValidUtf8(bytes))
        return std::nullopt;
    std::string text;
    while (!bytes.empty())
        appendUtf8(text, takeCharacter(bytes));
    return text;
}

} // namespace

std::optional<std::string> transcode(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return convert(bytes, "UTF-16");

    // A declaration that could be read as ASCII is not in UTF-16, whatever it says; and Latin-1 means Windows-1252 to
    // every browser.
    constexpr std::array Latin1{"ascii", "iso-8859-1", "iso8859-1", "latin1", "us-ascii", "windows-1252"};
    const std::string charset = bytes.starts_with(Utf8Mark) ? "utf-8" : declaredCharset(bytes);
    if (charset.starts_with("utf"))
        return repairUtf8(bytes);
    if (std::ranges::count(Latin1, charset) > 0)
        return decodeWindows1252(bytes);
    if (auto text = charset.empty() ? std::nullopt : convert(bytes, charset))
        return text;
    return isValidUtf8(bytes) ? std::nullopt : std::optional(decodeWindows1252(bytes));
}
