/*
 * Turns a project file into a compiled help file and a log. compile() reads and checks the
 * settings, lets a Compilation do the work, and turns an exception from either into a message and
 * a false result. The passes of Compilation share `help`, `packed` and `text`: the site is
 * described first, then indexed and listed in the contents, and at last its bytes move into
 * `packed`, which is compressed and written. Later passes empty what earlier ones read, so the
 * order in run() matters.
 */
#include "Compile.h"

#include "Contents.h"
#include "Directory.h"
#include "Parallel.h"
#include "Project.h"
#include "SearchIndex.h"
#include "Tables.h"
#include "Text.h"

#include <algorithm>
#include <utility>

#include <unistd.h>

namespace {

/// The files and their compressed form are both held in memory, which takes over twice their size when they do not
/// compress; and the system needs its share. Better an error than to be killed without a word.
std::uintmax_t largestSite()
{
    // A third leaves room for the files, their compressed form and the system: 6 GiB of physical
    // memory allows a site of 2 GiB, unless LargestContent is less.
    const auto memory = static_cast<std::uintmax_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    return std::min<std::uintmax_t>(LargestContent, memory / 3);
}

// Good for a single run, since the passes move their results out of the members.
class Compilation {
public:
    Compilation(const Project& validProject, Log& compilerLog, std::ostream& progressStream)
        : project(validProject), log(compilerLog), progress(progressStream)
    {
    }

    void run()
    {
        // Finds out before the long work what replaceFile() would refuse after it.
        requireReplaceable(project.output);
        Site site = readSite();
        site.adaptPages();
        // Comes before makeContents(), which adds its own topic behind those of the pages; the
        // index counts pages by their place among the topics.
        describeHelp(site);
        if (project.search)
            indexWords(site);
        if (project.contentsDepth)
            makeContents(site);
        gatherFiles(site);
        writeHelpFile();
    }

private:
    void announce(std::string_view pass) const
    {
        if (project.showProgress)
            progress << pass << std::endl;
    }

    std::string contentsName() const { return project.contentsFile.filename(); }

    Site readSite()
    {
        announce("Reading the site...");
        DirectoryNames names;
        // `claimName` refers to the local `names`, so it may be called only until this method
        // returns. The project's file is given by its own path and by its resolved one, which
        // differ when it is reached through a symbolic link.
        SiteRules rules{
            .listed = project.listed,
            .workingFiles = {project.file, fs::canonical(project.file), project.logFile},
            .output = project.output,
            .sizeLimit = largestSite(),
            .claimName = [&](const std::string& name) { return names.claim(name); },
        };
        if (project.contentsDepth) {
            rules.workingFiles.push_back(project.contentsFile);
            // The contents file claims its name before the site is read, so it comes first in a
            // clash with a site file.
            if (const auto refusal = names.claim(contentsName()))
                throw Failure("The contents file " + *refusal + ".");
        }
        return {rules, log};
    }

    void describeHelp(Site& site)
    {
        help.fileName = project.output.stem();
        help.title = project.title;
        help.locale = project.locale;
        // Stands unless the default window has a topic of its own.
        help.defaultTopic = {site.files.front().name};

        for (const WindowDefinition& window : project.windows) {
            const Window& added = help.windows.emplace_back(
                Window{window.name, window.caption, addressOf(window.contents, site), addressOf(window.topic, site),
                       addressOf(window.home, site), addressOf(window.jumpTarget, site), window.jumpText,
                       window.properties, window.buttons});
            // Names match whatever the case of their ASCII letters; of two windows that match, the
            // later one wins.
            if (lowerAscii(window.name) != lowerAscii(project.defaultWindow))
                continue;
            help.defaultWindow = window.name;
            if (!added.topic.name.empty())
                help.defaultTopic = added.topic;
        }
        if (help.defaultWindow.empty() && !project.defaultWindow.empty())
            log.warning("The default window " + inQuotes(project.defaultWindow) + " is not in [WINDOWS].");

        for (const auto& [number, page] : project.contexts)
            if (Address address = addressOf(page, site); !address.name.empty())
                help.contexts[number] = std::move(address);
        for (const SiteFile& file : site.files)
            if (file.page)
                help.topics.push_back({file.name, file.page->title});
    }

    /// Turns a place that the project names into one inside the help file. Empty when there is none.
    Address addressOf(const std::string& written, Site& site)
    {
        if (written.empty())
            return {};
        if (schemeOf(written).value_or("").size() > 1) // one letter is a drive
            return {.name = written, .external = true};
        // The contents file is made in a later pass, so it is recognised by its directory entry
        // and not looked up in the site.
        if (project.contentsDepth && entryOf(project.pathOf(written)) == entryOf(project.contentsFile))
            return {contentsName()};
        if (const auto name = site.nameOf(project.pathOf(written)))
            return {*name};
        // Tried second, since a file name may itself hold a `#`. "a#b.htm#c" is split at the last
        // one, into the page "a#b.htm" and the anchor "c".
        if (const std::size_t mark = written.rfind('#'); mark != std::string::npos)
            if (const auto name = site.nameOf(project.pathOf(written.substr(0, mark))))
                return {*name, written.substr(mark + 1)};
        log.warning(inQuotes(written) + ", named in the project, is not in the help file.");
        return {};
    }

    void indexWords(Site& site)
    {
        announce("Indexing the text...");
        std::vector<Page*> pages; // in the order of the topics
        for (SiteFile& file : site.files)
            if (file.page)
                pages.push_back(&*file.page);

        std::vector<PageWords> words(pages.size());
        parallelFor(pages.size(), [&](std::size_t topic) {
            const std::string body = std::move(pages[topic]->text); // its memory is needed for the index
            words[topic] = collectWords(pages[topic]->title, body);
        });
        help.searchIndex = writeSearchIndex(words, project.locale);
    }

    void makeContents(const Site& site)
    {
        announce("Writing the contents...");
        std::string contents = writeContents(site.files, *project.contentsDepth, text);
        try {
            replaceFile(project.contentsFile, {&contents, 1});
        } catch (const Failure& failure) { // the help file has its own copy
            log.warning(failure.what());
        }
        help.topics.push_back({contentsName(), ""});
        // Moved only now, since replaceFile() above still had to read it.
        packed.push_back({'/' + contentsName(), std::move(contents)});
    }

    void gatherFiles(Site& site)
    {
        const std::size_t count = site.files.size();
        std::size_t pages = 0;
        std::size_t size = 0;
        // Taking the list out of the site frees what is left of the files when the loop ends,
        // before the tables are built.
        for (SiteFile& file : std::exchange(site.files, {})) {
            pages += file.page.has_value();
            size += file.bytes.size();
            packed.push_back({'/' + file.name, std::move(file.bytes)});
        }
        std::ranges::move(writeTables(std::move(help), text), std::back_inserter(packed));

        // Asked only here, once both the contents and the tables have gone through `text`.
        if (text.usedStandIns())
            log.warning("Some titles or names do not fit in Windows-1252. What does not is written as \"?\" in titles, "
                        "as a character reference in the contents, and with percent escapes in addresses.");
        log.note("Took in " + counted(pages, "page") + " and " + counted(count - pages, "other file") + ", "
                 + counted(size, "byte") + ".");
    }

    void writeHelpFile()
    {
        announce("Compressing...");
        // The parts are written one after another; joining them would take their size in memory
        // again.
        const std::vector<std::string> parts = writeContainer(packed, project.locale);
        replaceFile(project.output, parts);

        const std::string result =
            "Made " + inQuotes(project.output.native()) + ", " + counted(totalSize(parts), "byte") + ".";
        log.note(result);
        announce(result);
    }

    const Project& project;
    Log& log;
    std::ostream& progress;

    TableText text;
    HelpDescription help{};
    std::vector<PackedFile> packed;
};

void saveLog(const Project& project, const Log& log, std::ostream& errors)
{
    try {
        // validate() tests this too, but a failure may have come before it or from it, and the log
        // is still to be written then.
        if (project.isInput(project.logFile) || entryOf(project.logFile) == entryOf(project.output))
            throw Failure("The log is not written, since it would replace another of the project's files.");
        replaceFile(project.logFile, {&log.text(), 1});
    } catch (const Failure& failure) {
        errors << failure.what() << '\n' << log.text();
    }
}

} // namespace

bool compile(const fs::path& projectFile, std::ostream& progress, std::ostream& errors)
{
    // Made outside the try block, since saveLog() needs the log's path even when reading fails.
    Project project(projectFile);
    Log log;
    log.note("Compiling " + inQuotes(project.file.native()) + ".");

    std::optional<std::string> failure;
    try {
        project.read(readFile(project.file), log);
        project.validate();
        Compilation(project, log, progress).run();
    } catch (const std::bad_alloc&) {
        failure = "The site is too large for the memory of this machine.";
    } catch (const std::exception& error) {
        failure = error.what();
    }

    if (failure) {
        errors << *failure << '\n';
        log.error(*failure);
        log.note("No help file was made.");
    }
    // Comes after error(), so that the failure is counted.
    log.note(log.totals());
    saveLog(project, log, errors);
    return !failure;
}
