#include "Site.h"

#include "Charset.h"
#include "Parallel.h"
#include "StyleSheet.h"
#include "Text.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace {

/// Files read at once: enough for all cores, and few enough that their links take little memory.
constexpr std::size_t BatchSize = 256;

/// Symbolic links to folders can give one file names without end.
constexpr int MostNamesForOneFile = 16;

/// No name in a help file is as long as this, and a base is copied into every link of its page.
constexpr std::size_t LongestBase = 1024;

enum class Kind { Page, StyleSheet, Other };

/// A file that has been admitted, and waits to be read.
struct Pending {
    std::string name;
    std::string realPath;
    Kind expected; // from the way it was reached; counts when its name and content say nothing
};

struct Reference {
    Target target;
    Kind expected;
};

struct Loaded {
    SiteFile file;
    std::vector<Reference> references; // each once, in the file's order
    std::optional<std::string> failure;
};

Kind kindOf(const Pending& pending, std::string_view bytes)
{
    const std::string extension = lowerAscii(fs::path(pending.name).extension().native());
    if (extension == ".html" || extension == ".htm" || extension == ".xhtml" || extension == ".shtml")
        return Kind::Page;
    if (extension == ".css")
        return Kind::StyleSheet;

    // Mirrored sites keep names like "page.php".
    takeWord(bytes, Utf8Mark);
    skipAny(bytes, Blanks);
    const bool looksLikeHtml = takeWord(bytes, "<!doctype html") || takeWord(bytes, "<html");
    return looksLikeHtml && extension != ".txt" ? Kind::Page : pending.expected;
}

std::vector<Reference> resolveAll(const Target& base, const std::vector<Link>& links)
{
    std::vector<Reference> references;
    std::unordered_set<std::string> seen;
    for (const Link& link : links) {
        Target target = resolve(base, link.url);
        if (target.kind != Target::Elsewhere && seen.insert(target.path).second)
            references.push_back({std::move(target), link.isStyleSheet ? Kind::StyleSheet : Kind::Other});
    }
    return references;
}

/// Touches nothing shared, so that it can run on any core.
Loaded load(const Pending& pending)
{
    Loaded loaded;
    SiteFile& file = loaded.file;
    file.name = pending.name;
    try {
        file.bytes = readFile(pending.realPath);
    } catch (const Failure& failure) {
        loaded.failure = failure.what();
        return loaded;
    }

    const Kind kind = kindOf(pending, file.bytes);
    if (kind == Kind::Other)
        return loaded;
    const std::optional<std::string> transcoded = transcode(file.bytes);
    const std::string_view text = transcoded ? *transcoded : file.bytes;

    Target base{Target::InSite, file.name};
    std::vector<Link> links;
    if (kind == Kind::StyleSheet) {
        findStyleLinks(text, links);
    } else {
        ScannedPage scanned = scanPage(text);
        file.page = std::move(scanned.page);
        links = std::move(scanned.links);
        base = resolve(base, scanned.base.value_or(""));
        base.path.resize(std::min(base.path.size(), LongestBase));
    }
    loaded.references = resolveAll(base, links);
    return loaded;
}

/// Goes through the site breadth first. Files are read in parallel, but admitted and reported in the queue's order, so
/// that the result does not depend on the cores.
class Crawler {
public:
    Crawler(const SiteRules& siteRules, Root& siteRoot, Log& compilerLog)
        : rules(siteRules), root(siteRoot), log(compilerLog), outputEntry(entryOf(rules.output))
    {
        std::ranges::transform(rules.workingFiles, std::back_inserter(workingEntries), entryOf);
    }

    std::vector<SiteFile> crawl()
    {
        const fs::path& startPage = rules.listed.front();
        if (const auto refusal = admit({{Target::InSite, startPage.filename()}, Kind::Page}))
            throw Failure("The start page " + inQuotes(startPage.native()) + " " + *refusal + ".");
        for (const fs::path& listed : std::span(rules.listed).subspan(1))
            follow({{Target::InSite, listed.lexically_relative(startPage.parent_path())}, Kind::Other}, "the project");

        while (!queue.empty())
            readBatch();
        return std::move(files);
    }

private:
    void readBatch()
    {
        std::vector<Loaded> batch(std::min(queue.size(), BatchSize));
        parallelFor(batch.size(), [&](std::size_t index) { batch[index] = load(queue[index]); });

        for (Loaded& loaded : batch) {
            queue.pop_front();
            if (loaded.failure && files.empty())
                throw Failure(*loaded.failure);
            if (loaded.failure) {
                log.warning(*loaded.failure);
                continue;
            }
            const std::string referrer = inQuotes(loaded.file.name);
            for (const Reference& reference : loaded.references)
                follow(reference, referrer);
            files.push_back(std::move(loaded.file));
        }
    }

    void follow(const Reference& reference, const std::string& referrer)
    {
        if (const auto refusal = admit(reference)) {
            const std::string& path = reference.target.path;
            log.warning(inQuotes(path.empty() ? "/" : path) + ", named in " + referrer + ", " + *refusal + ".");
        }
    }

    /// Queues the file, or returns why it is left out. Says nothing of a target that it has met before.
    std::optional<std::string> admit(const Reference& reference)
    {
        if (!metPaths.insert(reference.target.path).second)
            return std::nullopt;
        if (reference.target.kind == Target::OnDisk)
            return "is a place on a disk, not in the site";

        const Location file = root.locate(reference.target.path);
        if (!metNames.insert(file.name).second)
            return std::nullopt;
        if (auto refusal = objectTo(file))
            return refusal;
        if (++namesOfFile[file.real] > MostNamesForOneFile)
            return "has too many other names, through symbolic links";
        if (auto refusal = rules.claimName(file.name))
            return refusal;

        admittedSize += fs::file_size(file.real);
        if (admittedSize > rules.sizeLimit)
            throw Failure("The site is too large: with " + inQuotes(file.name) + " it passes "
                          + std::to_string(rules.sizeLimit >> 20) + " MiB, which is all that can be compiled here.");
        queue.push_back({file.name, file.real, reference.expected});
        return std::nullopt;
    }

    std::optional<std::string> objectTo(const Location& file) const
    {
        const auto liesAt = [&](const fs::path& entry) { return file.entry == entry || file.real == entry; };
        if (std::ranges::any_of(workingEntries, liesAt))
            return "is one of the compiler's working files";
        if (liesAt(outputEntry) && !file.real.empty()) {
            if (!fs::is_regular_file(file.real) || readFile(file.real, 4) != "ITSF")
                throw Failure("The help file would replace " + inQuotes(file.name) + ", which belongs to the site.");
            return "is an earlier version of the help file";
        }
        if (!file.inside)
            return "lies outside the site's folder";
        if (file.real.empty())
            return "was not found";
        if (!fs::is_regular_file(file.real))
            return "is not a regular file";
        return std::nullopt;
    }

    const SiteRules& rules;
    Root& root;
    Log& log;
    const fs::path outputEntry;
    std::vector<fs::path> workingEntries;

    std::unordered_set<std::string> metPaths; // as links spell them
    std::unordered_set<std::string> metNames; // as the disk does
    std::unordered_map<std::string, int> namesOfFile;
    std::uintmax_t admittedSize = 0;
    std::deque<Pending> queue;
    std::vector<SiteFile> files;
};

} // namespace

Site::Site(const SiteRules& rules, Log& log) : startFolder(rules.listed.front().parent_path()), root(startFolder)
{
    files = Crawler(rules, root, log).crawl();
}

std::optional<std::string> Site::nameOf(const fs::path& file)
{
    const std::string name = root.locate(file.lexically_relative(startFolder).native()).name;
    return std::ranges::find(files, name, &SiteFile::name) != files.end() ? std::optional(name) : std::nullopt;
}
