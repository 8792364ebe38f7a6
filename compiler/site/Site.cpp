#include "Site.h"

#include "Parallel.h"
#include "StyleSheet.h"
#include "Text.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <unordered_set>
#include <utility>

namespace {

/// Files read at once: enough for all cores, and few enough that their links take little memory.
constexpr std::size_t BatchSize = 256;

/// Symbolic links to folders can give one file names without end.
constexpr int MostNamesForOneFile = 16;

/// No name in a help file is as long as this, and a base is copied into every link of its page.
constexpr std::size_t LongestBase = 1024;

enum class Kind {
    Page,
    Start, // is read as a page whatever it is, but not edited
    StyleSheet,
    Other,
};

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

/// A link that can be respelled.
struct Mention {
    std::size_t reference; // its index
    Span span;
    bool isPlain;
    bool isEmbedded;
};

struct Loaded {
    SiteFile file;
    std::vector<Reference> references; // each once, in the file's order
    std::vector<Mention> mentions;
    std::optional<std::string> foreignBase;
    std::optional<std::string> failure;
};

[[noreturn]] void failAsTooLarge(const std::string& when, std::uintmax_t limit)
{
    throw Failure("The site is too large: " + when + " it passes " + std::to_string(limit >> 20)
                  + " MiB, which is all that can be compiled here.");
}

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
    const bool looksLikeHtml = takeWord(bytes, "<!doctype html") || takeWord(bytes, "<html")
                               || (pending.expected == Kind::Start && takeWord(bytes, "<"));
    return looksLikeHtml && extension != ".txt" ? Kind::Page : pending.expected;
}

Span spanIn(std::string_view text, std::string_view part)
{
    const std::size_t start = part.data() - text.data();
    return {start, start + part.size()};
}

void resolveAll(const Target& base, const std::vector<Link>& links, std::string_view text, Loaded& loaded)
{
    const std::optional<Adaptation>& adaptation = loaded.file.adaptation;
    std::unordered_map<std::string, std::size_t> indexes;
    for (const Link& link : links) {
        Target target = resolve(base, link.url);
        if (target.kind == Target::Elsewhere)
            continue;
        const auto [index, isNew] = indexes.try_emplace(target.path, indexes.size());
        if (isNew)
            loaded.references.push_back({std::move(target), link.isStyleSheet ? Kind::StyleSheet : Kind::Other});
        if (adaptation && !link.source.empty()) {
            const bool needsBase = adaptation->hasBase && !link.url.starts_with('/');
            loaded.mentions.push_back(
                {index->second, spanIn(text, link.source), isPlain(link.url) && !needsBase, link.isEmbedded});
        }
    }
}

Adaptation planAdaptation(const ScannedPage& scanned, std::string_view text, const Charset& charset, bool hasBase)
{
    Adaptation adaptation{charset, {}, {}, hasBase};
    for (const std::string_view part : scanned.verbatim)
        adaptation.verbatim.push_back(spanIn(text, part));
    const bool needsCharset = scanned.lendsCharset || !scanned.verbatim.empty();
    if (needsCharset && charset.restsOnMark() && scanned.headStart)
        adaptation.declareAt = scanned.headStart - text.data();
    return adaptation;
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
    const Charset charset(file.bytes);
    const std::optional<std::string> decoded = charset.decode(file.bytes);
    const std::string_view text = decoded ? *decoded : file.bytes;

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
        if (base.kind == Target::Elsewhere)
            loaded.foreignBase = scanned.base;
        if (kind == Kind::Page)
            file.adaptation = planAdaptation(scanned, text, charset, folderOf(base.path) != folderOf(file.name));
    }
    resolveAll(base, links, text, loaded);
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
        if (const auto refusal = admit({{Target::InSite, startPage.filename()}, Kind::Start}))
            throw Failure("The start page " + inQuotes(startPage.native()) + " " + *refusal + ".");
        for (const fs::path& listed : std::span(rules.listed).subspan(1))
            follow({{Target::InSite, listed.lexically_relative(startPage.parent_path())}, Kind::Other}, "the project");

        while (!queue.empty())
            readBatch();

        // Only now is it known which files could be read.
        for (SiteFile& file : files)
            if (file.adaptation)
                std::erase_if(file.adaptation->respellings, [&](auto& link) { return !takenIn.contains(link.name); });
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
            takenIn.insert(loaded.file.name);
            followLinks(loaded);
            files.push_back(std::move(loaded.file));
        }
    }

    void followLinks(Loaded& loaded)
    {
        const std::string referrer = inQuotes(loaded.file.name);
        if (loaded.foreignBase)
            log.warning("The links of " + referrer + " are not followed: its base " + inQuotes(*loaded.foreignBase)
                        + " is not in the site.");

        std::vector<const std::string*> names; // of each reference
        std::vector<bool> spellsName;          // viewers forgive the case of ASCII letters, and nothing else
        for (const Reference& reference : loaded.references) {
            follow(reference, referrer);
            names.push_back(&namesOfPaths[reference.target.path]);
            spellsName.push_back(lowerAscii(*names.back()) == lowerAscii(reference.target.path));
        }
        for (const auto& [index, span, isPlain, isEmbedded] : loaded.mentions)
            if (!isPlain || !spellsName[index])
                loaded.file.adaptation->respellings.push_back({span, *names[index], isEmbedded});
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
        const auto [met, isNew] = namesOfPaths.try_emplace(reference.target.path);
        if (!isNew)
            return std::nullopt;
        if (reference.target.kind == Target::OnDisk)
            return "is a place on a disk, not in the site";

        const Location file = root.locate(reference.target.path);
        met->second = file.name;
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
            failAsTooLarge("with " + inQuotes(file.name), rules.sizeLimit);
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

    std::unordered_map<std::string, std::string> namesOfPaths; // as links spell them -> as the disk does
    std::unordered_set<std::string> metNames;
    std::unordered_set<std::string> takenIn;
    std::unordered_map<std::string, int> namesOfFile;
    std::uintmax_t admittedSize = 0;
    std::deque<Pending> queue;
    std::vector<SiteFile> files;
};

} // namespace

Site::Site(const SiteRules& rules, Log& log)
    : sizeLimit(rules.sizeLimit), startFolder(rules.listed.front().parent_path()), root(startFolder)
{
    files = Crawler(rules, root, log).crawl();
}

void Site::adaptPages()
{
    std::atomic<std::uintmax_t> size = 0;
    parallelFor(files.size(), [&](std::size_t index) {
        SiteFile& file = files[index];
        if (const auto adaptation = std::exchange(file.adaptation, std::nullopt))
            adaptPage(file.bytes, file.name, *adaptation);
        if ((size += file.bytes.size()) > sizeLimit)
            failAsTooLarge("with its text written as character references", sizeLimit);
    });
}

std::optional<std::string> Site::nameOf(const fs::path& file)
{
    const std::string name = root.locate(file.lexically_relative(startFolder).native()).name;
    return std::ranges::find(files, name, &SiteFile::name) != files.end() ? std::optional(name) : std::nullopt;
}
