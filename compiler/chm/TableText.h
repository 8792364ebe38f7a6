#pragma once

#include <string>
#include <string_view>

/// A place inside a help file; or, with a name that is a whole address, on the web.
struct Address {
    std::string name;
    std::string anchor{};
    bool external = false;
};

/// Turns UTF-8 into the Windows-1252 of a help file's tables. Each use has its own stand-in for what does not fit.
class TableText {
public:
    /// "?"
    std::string title(std::string_view text);

    /// Percent escapes of the UTF-8.
    std::string url(const Address& address);

    /// A character reference; for the value of an attribute in the contents file.
    std::string attribute(std::string_view text);
    std::string attribute(const Address& address);

    bool usedStandIns() const { return substituted; }

private:
    using Escape = std::string (*)(char32_t);

    /// Escapes what does not fit, control characters, and those of `reserved`.
    std::string encode(std::string_view text, Escape escape, std::string_view reserved = "");

    bool substituted = false;
};
