/*
 * Follows the links of small sites and checks which files end up in the help file, under which
 * names, and how the contents file lists them. The compiler starts at index.html and the files
 * that the project lists, and goes on through pages and stylesheets. The tests read the packed
 * names, the log and a shortened form of the contents, in which nesting shows as brackets.
 */
#include "CompilerTest.h"

#include <regex>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SiteTest : public CompilerTest {
protected:
    /// The contents file in short: "(" and ")" for its lists, "name>target " for an entry.
    static std::string outline(const std::string& contents)
    {
        // The first two alternatives have no groups, so the loop tells the matches apart by their
        // whole text. An entry named Home for index.html becomes "Home>index.html ".
        const std::regex part(R"re(<UL>|</UL>|"Name" value="([^"]*)"><param name="Local" value="([^"]*)")re");
        std::string text;
        for (std::sregex_iterator found(contents.begin(), contents.end(), part), end; found != end; ++found)
            text += found->str() == "<UL>" ? "(" : found->str() == "</UL>" ? ")" : found->format("$1>$2 ");
        return text;
    }
};

TEST_F(SiteTest, TakesInAllThatIsReachedAndNothingElse)
{
    // Links differ from the disk in case, even in É for é, and in backslashes, and name folders or
    // the single byte %E9. What a file is depends on its use or content: style.php is read as a
    // stylesheet because a page links it as one, page.asp is a page by its doctype, and back.txt
    // is not searched despite its html tag.
    writeSite({
        {"index.html", R"(<link rel=stylesheet href=style.php><a href="DOCS\%C3%89t%C3%A9.HTM#x"><a href=docs>
                          <a href=other/><a href=../site/back.txt><a href=caf%E9.txt>
                          <a href=https://host/unused.txt>)"},
        {"style.php", "@import 'css/more.css';"},
        {"css/more.css", "p { background: url(../img/a.png) }"},
        {"Docs/été.htm", "<a href=/><base href=../img/><img src=b.png><a href=/page.asp>"},
        {"Docs/Index.htm", "<base href=https://host/><a href=/unused.txt>"},
        {"other/index.html", "<a href=../index.html>"},
        {"other/index.htm", ""},
        {"page.asp", "\n<!DOCTYPE HTML><img src=img/c.png>"},
        {"back.txt", "<html><a href=unused.txt>"},
        {"caf\xE9.txt", ""},
        {"img/a.png", "a"},
        {"img/b.png", "b"},
        {"img/c.png", "c"},
        {"listed.html", ""},
        {"unused.txt", ""},
    });
    ASSERT_TRUE(compile("[FILES]\nlisted.html"));

    EXPECT_THAT(packedNames(), ElementsAre("Docs/Index.htm", "Docs/été.htm", "back.txt", "café.txt", "css/more.css",
                                           "img/a.png", "img/b.png", "img/c.png", "index.html", "listed.html",
                                           "other/index.html", "page.asp", "style.php"));
    EXPECT_THAT(log(), HasSubstr("6 pages and 7 other files"));
    EXPECT_THAT(log(), HasSubstr(R"(The links of "Docs/Index.htm" are not followed: its base "https://host/")"));
    EXPECT_THAT(log(), HasSubstr("0 errors, 1 warning."));
}

TEST_F(SiteTest, ReportsEachBrokenLinkOnceWithAPageThatNamesIt)
{
    writeSite({{"index.html", "<a href=a.html><a href=gone.html#1><a href=gone.html#2><a href=two%0Alines>"},
               {"a.html", "<a href=/gone.html>"}});
    ASSERT_TRUE(compile());

    // Three links in two pages lead to gone.html, yet they give one warning. Their fragments do
    // not count as part of the name.
    EXPECT_THAT(log(), HasSubstr("\nWarning: \"gone.html\", named in \"index.html\", was not found.\n"));
    // The decoded line feed is replaced, as it could otherwise start a line of its own in the log.
    EXPECT_THAT(log(), HasSubstr("two\uFFFDlines"));
    EXPECT_THAT(log(), HasSubstr("0 errors, 2 warnings."));
}

TEST_F(SiteTest, ListsHeadingsNestedAndPagesAsLinksReachThem)
{
    writeSite({
        {"index.html", "<title>Home</title><h2>Early</h2><h1 id=a>A</h1><h3>Skips</h3><h2 id=b>B</h2><h4>Deep</h4>"
                       "<a href=z.html><a href=dir/untitled.html>"},
        {"z.html", "<title>Z</title><h4>Deep</h4><a href=last.html>"},
        {"dir/untitled.html", ""},
        {"last.html", "<title>Last</title><h1 id=first>End</h1>"},
    });
    ASSERT_TRUE(compile("Auto TOC=3\nContents file=../elsewhere.hhc"));
    // Skips is an h3 but sits just one list below A, beside the h2 that follows it. Headings of
    // level 4 are beyond the 3 asked for, so z.html falls back on its title, and a page without
    // one on its file name. last.html comes last because index.html does not link to it directly.
    EXPECT_EQ(outline(packed("elsewhere.hhc")), "(Early>index.html A>index.html#a (Skips>index.html B>index.html#b )"
                                                "Z>z.html untitled.html>dir/untitled.html End>last.html )");
    EXPECT_EQ(readFile("elsewhere.hhc"), packed("elsewhere.hhc"));

    ASSERT_TRUE(compile("Auto TOC=0\nContents file=toc.hhc"));
    EXPECT_EQ(outline(packed("toc.hhc")), "(Home>index.html Z>z.html untitled.html>dir/untitled.html Last>last.html )");
}

TEST_F(SiteTest, WhatDoesNotFitWindows1252HasAStandIn)
{
    writeSite({{"index.html", "<title>Œuf Ω</title><h1>é Ω &lt;\"&amp;</h1><a href='é Ω%23%25.html'>"},
               {"é Ω#%.html", "<title>Ω</title>"}});
    ASSERT_TRUE(compile("Auto TOC=1\nContents file=toc.hhc"));

    // Ω is U+03A9, which is 937 in decimal. In a file name it becomes its UTF-8 bytes CE A9 in
    // percent form, and in #STRINGS a question mark.
    EXPECT_EQ(outline(packed("toc.hhc")), "(\xE9 &#937; &lt;&quot;&amp;>index.html &#937;>\xE9 %CE%A9%23%25.html )");
    EXPECT_THAT(packed("#STRINGS"), HasSubstr("\x8Cuf ?"));
    EXPECT_THAT(packed("#URLSTR"), HasSubstr("\xE9 %CE%A9%23%25.html"));
    EXPECT_THAT(log(), HasSubstr("0 errors, 1 warning."));
}

} // namespace
