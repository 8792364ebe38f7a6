#pragma once

#include <optional>
#include <string>
#include <string_view>

bool hasByteOrderMark(std::string_view bytes);

/// How a page or a style sheet is encoded.
class Charset {
public:
    /// From its byte-order mark, else from its declaration, else UTF-8 if it is valid, else Windows-1252.
    explicit Charset(std::string_view bytes);

    /// The bytes as valid UTF-8 without a mark; nothing if they already are, which spares most files a copy.
    std::optional<std::string> decode(std::string_view bytes) const;

    /// The way back, but with no mark, and so to UTF-8 for whatever had one.
    std::string encode(std::string text) const;

    /// Whether a browser would choose another charset once the mark is gone.
    bool restsOnMark() const { return onlyMarked; }

private:
    std::string name; // as iconv knows it
    bool onlyMarked = false;
};
