#include "Contents.h"

namespace {

class Sitemap {
public:
    explicit Sitemap(TableText& encoder) : text(encoder)
    {
        writeLine(R"(<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">)");
        writeLine("<HTML>");
        writeLine("<BODY>");
    }

    /// `nesting` counts from 1, and is at most one more than that of the entry before.
    void add(std::size_t nesting, const std::string& name, const Address& target)
    {
        nestTo(nesting);
        writeLine(R"(<LI><OBJECT type="text/sitemap"><param name="Name" value=")" + text.attribute(name)
                  + R"("><param name="Local" value=")" + text.attribute(target) + R"("></OBJECT>)");
    }

    std::string finish()
    {
        nestTo(0);
        writeLine("</BODY>");
        writeLine("</HTML>");
        return std::move(html);
    }

private:
    void writeLine(std::string_view line) { html.append(openLists, '\t').append(line).append("\r\n"); }

    void nestTo(std::size_t nesting)
    {
        for (; openLists < nesting; ++openLists)
            writeLine("<UL>");
        while (openLists > nesting) {
            --openLists;
            writeLine("</UL>");
        }
    }

    TableText& text;
    std::string html;
    std::size_t openLists = 0;
};

void listPage(Sitemap& sitemap, const std::string& name, const Page& page, unsigned depth)
{
    std::vector<unsigned> levels; // of the last heading and of those that it stands under; a page may skip some
    for (const Heading& heading : page.headings) {
        if (heading.level > depth)
            continue;
        // Some viewers find a page in the contents only by its bare name.
        const std::string anchor = levels.empty() ? "" : heading.anchor;
        std::erase_if(levels, [&](unsigned level) { return level >= heading.level; });
        levels.push_back(heading.level);
        sitemap.add(levels.size(), heading.text, {name, anchor});
    }
    if (levels.empty())
        sitemap.add(1, page.title.empty() ? fs::path(name).filename().string() : page.title, {name});
}

} // namespace

std::string writeContents(const std::vector<SiteFile>& files, unsigned depth, TableText& text)
{
    Sitemap sitemap(text);
    for (const SiteFile& file : files)
        if (file.page)
            listPage(sitemap, file.name, *file.page, depth);
    return sitemap.finish();
}
