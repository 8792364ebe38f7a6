/*
 * Fills a Project from the text of its file and checks the result. Project::read() decodes the
 * bytes and gives them to a Reader, which remembers the current section and reads a line by the
 * rules of that section. Symbols of [MAP] and pages of [ALIAS] are collected apart and joined at
 * the end. A line that is not understood gives a warning, while validate(), to be called after
 * read(), throws where no help file can be made.
 */
#include "Project.h"

#include "Text.h"

#include <algorithm>

namespace {

/// Decimal, or hexadecimal after "0x". Other words may follow, as in "0x40c Français".
std::optional<unsigned> leadingNumber(std::string_view text)
{
    // "0x40c Français" loses its "0x", then "40c" is taken up to the blank and read in base 16 as
    // 1036. Empty text or a word such as "12px" gives nothing.
    text = trim(text);
    const int base = takeWord(text, "0x") ? 16 : 10;
    return parseNumber(takeUntil(text, Blanks), base);
}

std::optional<bool> yesOrNo(std::string_view text)
{
    const std::string answer = lowerAscii(trim(text));
    return answer == "yes" || answer == "no" ? std::optional(answer == "yes") : std::nullopt;
}

/// False when there is no value.
template <typename Setting, typename Value>
bool assign(Setting& setting, const std::optional<Value>& value)
{
    if (value)
        setting = *value;
    return value.has_value();
}

/// A field that starts with a quote may hold commas.
std::vector<std::string> splitFields(std::string_view rest)
{
    std::vector<std::string> fields;
    while (!rest.empty()) {
        // From `"a, b",c` come the fields `a, b` and `c`: the quoted part is taken first, then
        // whatever stands before the next comma is added to it. A comma at the end starts no
        // further field.
        const std::string_view quoted = takeWord(rest, "\"") ? takeThrough(rest, "\"") : "";
        fields.emplace_back(quoted).append(takeThrough(rest, ","));
    }
    return fields;
}

/// Each function that reads a line returns whether it understood it.
class Reader {
public:
    Reader(Project& target, Log& compilerLog) : project(target), log(compilerLog) {}

    void read(std::string_view text)
    {
        for (std::size_t number = 1; !text.empty(); ++number) {
            std::string_view line = takeThrough(text, "\n");
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            skipAny(line, Blanks);
            if (!line.empty() && !line.starts_with(';') && !readLine(line))
                log.warning("Line " + std::to_string(number) + " of the project is not understood: " + inQuotes(line));
        }

        // Waits for the end of the text, since [MAP] and [ALIAS] may come in either order. Symbols
        // match whatever the case of their ASCII letters.
        for (const auto& [number, symbol] : symbols) {
            if (const auto alias = aliases.find(lowerAscii(symbol)); alias != aliases.end())
                project.contexts[number] = alias->second;
            else
                log.warning("The help context " + inQuotes(symbol) + " has no page in [ALIAS].");
        }
    }

private:
    bool readLine(std::string_view line)
    {
        if (line.starts_with('[') && trim(line).ends_with(']')) {
            section = lowerAscii(trim(line));
            return true;
        }
        if (section == "[files]") {
            project.listed.push_back(project.pathOf(line));
            return true;
        }
        if (section == "[map]")
            return readDefine(line);

        // A value is not trimmed: a title or a path may well end in a blank.
        const std::string_view key = trim(takeUntil(line, "="));
        if (!takeWord(line, "="))
            return false;
        if (section == "[options]")
            return readOption(lowerAscii(key), line);
        if (section == "[windows]")
            return readWindow(key, line);
        // The first page given for a symbol stays; a second is refused and so gives a warning. A
        // setting in an unknown section ends here as well, with false.
        return section == "[alias]" && aliases.emplace(lowerAscii(key), trim(line)).second;
    }

    bool readOption(std::string_view key, std::string_view value)
    {
        // A depth of 0 also switches the contents on, since it is the presence of a value that
        // counts.
        if (key == "auto toc")
            return assign(project.contentsDepth, leadingNumber(value));
        if (key == "language")
            return assign(project.locale, leadingNumber(value));
        if (key == "full-text search")
            return assign(project.search, yesOrNo(value));
        if (key == "display compile progress")
            return assign(project.showProgress, yesOrNo(value));
        if (key == "compiled file")
            return assign(project.output, fileNamed(value));
        if (key == "contents file")
            return assign(project.contentsFile, fileNamed(value));
        if (key == "error log file")
            return assign(project.logFile, fileNamed(value));
        if (key == "default window")
            return assign(project.defaultWindow, std::optional(trim(value)));
        if (key == "title")
            return assign(project.title, std::optional(value));
        return key == "compatibility"; // there is only one format to write
    }

    std::optional<fs::path> fileNamed(std::string_view value) const
    {
        skipAny(value, Blanks);
        return value.empty() ? std::nullopt : std::optional(project.pathOf(value));
    }

    bool readWindow(std::string_view name, std::string_view definition)
    {
        enum Field { Caption, Contents, Topic = 3, Home, JumpTarget, JumpText, Properties = 9, Buttons = 11, Count };
        std::vector<std::string> fields = splitFields(definition);
        // Missing fields become empty and surplus ones are dropped, so that the indexes below are
        // in range.
        fields.resize(Count);
        // An empty field counts as 0, but one that holds no number gives nothing, and the line is
        // refused.
        const auto flags = [&](Field field) { return fields[field].empty() ? 0 : leadingNumber(fields[field]); };
        const auto properties = flags(Properties);
        const auto buttons = flags(Buttons);
        if (!properties || !buttons)
            return false;
        project.windows.push_back({std::string(name), fields[Caption], fields[Contents], fields[Topic], fields[Home],
                                   fields[JumpTarget], fields[JumpText], *properties, *buttons});
        return true;
    }

    /// "#define SYMBOL 1000"
    bool readDefine(std::string_view line)
    {
        if (!takeWord(line, "#define"))
            return false;
        skipAny(line, Blanks);
        const std::string_view symbol = takeUntil(line, Blanks);
        const auto number = leadingNumber(line);
        // The number is the key: a second symbol for the same number is refused, and the first
        // stays.
        return number && symbols.emplace(*number, symbol).second;
    }

    Project& project;
    Log& log;
    std::string section;
    std::map<std::string, std::string> aliases; // symbol in lower case -> page
    std::map<std::uint32_t, std::string> symbols;
};

} // namespace

// `file` has to be declared before `logFile`, as members are initialised in that order and
// pathOf() reads `file`.
Project::Project(const fs::path& path) : file(fs::absolute(path)), logFile(pathOf("Error_log.txt")) {}

void Project::read(std::string_view bytes, Log& log)
{
    if (bytes.find('\0') != std::string_view::npos)
        throw Failure("The project is not a text file.");
    takeWord(bytes, Utf8Mark);
    // The decoded text lives only until this statement ends, so Reader copies what it keeps.
    Reader(*this, log).read(guessText(bytes));

    if (!contentsDepth && !contentsFile.empty()) {
        log.warning(R"("Contents file" is passed over, since only "Auto TOC" can make one.)");
        contentsFile.clear();
    }
}

void Project::validate() const
{
    if (output.empty())
        throw Failure(R"(The project has no "Compiled File" in [OPTIONS].)");
    if (listed.empty())
        throw Failure("The project has no start page in [FILES].");
    if (contentsDepth && contentsFile.empty())
        throw Failure(R"(The project has "Auto TOC" but no "Contents file" in [OPTIONS].)");

    std::vector<fs::path> taken;
    for (const fs::path& written : {output, logFile, contentsFile}) {
        if (written.empty())
            continue;
        // Compares directory entries, so "a.chm" and "sub/../a.chm" count as the same file when
        // `sub` is a plain folder.
        if (isInput(written) || std::ranges::count(taken, entryOf(written)) > 0)
            throw Failure("Writing " + inQuotes(written.native()) + " would replace another of the project's files.");
        taken.push_back(entryOf(written));
    }
}

bool Project::isInput(const fs::path& written) const
{
    const fs::path entry = entryOf(written);
    const auto liesThere = [&](const fs::path& input) {
        std::error_code ignored;
        // An input that is a symbolic link has two entries to protect, the link and the file
        // behind it. For a missing input canonical() gives an empty path, which does not match.
        return entryOf(input) == entry || fs::canonical(input, ignored) == entry;
    };
    return liesThere(file) || std::ranges::any_of(listed, liesThere);
}

fs::path Project::pathOf(std::string_view written) const
{
    std::string path(written);
    if (!path.starts_with('/')) // a full path is one of this host, where a backslash is a letter like any other
        std::ranges::replace(path, '\\', '/');
    // With the project in "/p", "html\a.htm" becomes "/p/html/a.htm"; a full path on the right
    // replaces the folder.
    return file.parent_path() / path;
}
