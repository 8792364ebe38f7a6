#pragma once

#include <string>
#include <string_view>

/// The text of the log file. Each entry is one line, whatever a page or a project put into it.
class Log {
public:
    void note(std::string_view sentence) { add("", sentence); }
    void warning(std::string_view sentence);
    void error(std::string_view sentence);

    /// "0 errors, 1 warning."
    std::string totals() const;

    const std::string& text() const { return lines; }

private:
    void add(std::string_view label, std::string_view sentence);

    std::string lines;
    std::size_t warnings = 0;
    std::size_t errors = 0;
};

/// "1 page", "2 pages".
std::string counted(std::size_t count, const std::string& noun);

/// In double quotes, and cut short if it is absurdly long.
std::string inQuotes(std::string_view text);
