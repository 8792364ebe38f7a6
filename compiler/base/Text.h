#pragma once

// Text is UTF-8 throughout the compiler; other encodings exist only where files are read and written.

#include <optional>
#include <span>
#include <string>
#include <string_view>

constexpr std::string_view Blanks = " \t\r\n\f";
constexpr std::string_view HexDigits = "0123456789ABCDEFabcdef";
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

/// Unicode has no character for the halves of UTF-16's pairs.
constexpr bool isCharacter(char32_t number)
{
    return number <= 0x10FFFF && (number < 0xD800 || number > 0xDFFF);
}

constexpr bool isAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool isAsciiLetter(char c)
{
    return lowerAscii(c) >= 'a' && lowerAscii(c) <= 'z';
}

constexpr bool isAlphanumeric(char c)
{
    return isAsciiLetter(c) || isDigit(c);
}

bool isAscii(std::string_view text);
std::string lowerAscii(std::string_view text);
std::string_view trim(std::string_view text);

/// In bytes, of the parts laid end to end.
std::size_t totalSize(std::span<const std::string> parts);

/// Nothing unless all of `digits` is a number that fits.
std::optional<unsigned> parseNumber(std::string_view digits, int base = 10);

// A reader keeps what it has not read yet in a view, and these take from its front.

void skipAny(std::string_view& rest, std::string_view characters);

/// Takes `word`, which is given in lower case, if it stands there in any case.
bool takeWord(std::string_view& rest, std::string_view word);

/// Takes all before the first of `stops`, or all.
std::string_view takeUntil(std::string_view& rest, std::string_view stops);

/// Takes all up to and including `end`, or all. Returns what stood before it.
std::string_view takeThrough(std::string_view& rest, std::string_view end);

/// `rest` is not empty. An invalid byte is taken alone, as ReplacementCharacter.
char32_t takeCharacter(std::string_view& rest);

void appendUtf8(std::string& text, char32_t character);
bool isValidUtf8(std::string_view bytes);

/// Appends as a reader would see it: a run of white space is one blank, and none at the start.
void appendText(std::string& text, std::string_view characters);

char32_t fromWindows1252(unsigned char byte);
std::optional<unsigned char> toWindows1252(char32_t character);
std::string decodeWindows1252(std::string_view bytes);

/// For bytes that do not say what they are: UTF-8 if they are valid, else Windows-1252.
std::string guessText(std::string_view bytes);

/// "%C3%A9" for "é".
std::string percentEscapes(char32_t character);

/// "&#233;" for "é", "&amp;" for "&".
std::string characterReference(char32_t character);
