/*
 * Runs the compiler on whole project files and compares the help file with what the options asked
 * for. A test writes the project and its pages, runs the compiler, then reads single tables back
 * out of the result and looks for messages in the log. Numbers come straight from a table, while
 * texts take a second step through an offset into #STRINGS. Projects that make no sense must fail
 * with a reason in the log and leave no output.
 */
#include "CompilerTest.h"

#include <regex>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ProjectTest : public CompilerTest {
protected:
    /// The text that the number at `offset` of a table points to.
    static std::string textAt(const std::string& table, std::size_t offset)
    {
        // The number is an offset into #STRINGS, where the text runs up to its zero byte. The
        // temporary string lives until the returned copy is built, so the pointer into it stays
        // valid.
        return packed("#STRINGS").c_str() + u32At(packed(table), offset);
    }
};

TEST_F(ProjectTest, ReadsWhatTheWizardWrites)
{
    write("a, é/start page.html");
    const std::string project = R"([Options]
Auto TOC=1
Compatibility=1.1 Or later
Compiled File=HERE/out.chm
Contents file=HERE/work//tempo.hhc
Default Window=default
Display compile progress=yes
Error log file=Error_log.txt
Full-text search=Yes
Language=0x40c Français - standard
Title= Été; a="b"

[WINDOWS]
default=,HERE/work//tempo.hhc,,"HERE/a, é/start page.html",,"https://doruvel.example","@Doruvel",,,0x2520,,0x4300e,,,,,,,,0

[FILES]
HERE/a, é/start page.html
)";
    const std::string withCrLf = std::regex_replace(project, std::regex("\n"), "\r\n");
    write("work/tempo.hhp", std::regex_replace(withCrLf, std::regex("HERE"), folder.string()));
    ASSERT_TRUE(run("", "work//tempo.hhp"));

    EXPECT_THAT(readFile("work/Error_log.txt"), HasSubstr("0 errors, 0 warnings."));
    // The start page's folder is the root, so "a, é" is not part of the packed name.
    EXPECT_THAT(packedNames(), ElementsAre("start page.html", "tempo.hhc"));
    constexpr std::size_t Window = 8;
    EXPECT_EQ(textAt("#WINDOWS", Window + 0x08), "default");
    EXPECT_EQ(textAt("#WINDOWS", Window + 0x14), " \xC9t\xE9; a=\"b\"");
    EXPECT_EQ(textAt("#WINDOWS", Window + 0x60), "tempo.hhc");
    EXPECT_EQ(textAt("#WINDOWS", Window + 0x68), "start page.html");
    EXPECT_EQ(textAt("#WINDOWS", Window + 0x9C), "@Doruvel");
    EXPECT_EQ(textAt("#WINDOWS", Window + 0xA4), "https://doruvel.example");
    EXPECT_EQ(u32At(packed("#WINDOWS"), Window + 0x0C), 0x502U);
    EXPECT_EQ(u32At(packed("#WINDOWS"), Window + 0x10), 0x2520U);
    EXPECT_EQ(u32At(packed("#WINDOWS"), Window + 0x70), 0x4300EU);
    // The suffix s keeps the zero bytes, at the first of which the text would otherwise end.
    // Language 0x40c is stored low byte first, as 0C 04 00 00.
    EXPECT_THAT(packed("#SYSTEM"), HasSubstr("\4\0\x24\0\x0C\4\0\0\0\0\0\0\1\0\0\0"s)) << "French, with search";
    // The length 0x10 is 16: the 15 characters of the name and its zero byte.
    EXPECT_THAT(packed("#SYSTEM"), HasSubstr("\2\0\x10\0start page.html\0"s));
}

TEST_F(ProjectTest, MapsHelpContextsAndWarnsOfWhatItDoesNotKnow)
{
    write("site/dir/a.html");
    ASSERT_TRUE(compile("; a comment\nBinary TOC=Yes\n title = Caf\xE9\n[files]\ndir\\a.html\n"
                        "[Alias]\nIDH_A = DIR\\a.html#part\nIDH_HOME=index.html\nIDH_GONE=gone.html\n"
                        "[map]\n#define idh_a 0x10\n#define IDH_HOME 1000\n#define IDH_GONE 1\n#define IDH_NONE 2\n"));

    // Two of the four contexts are kept, which gives 4 + 2 * 8 = 20 bytes. An entry is the
    // context's number followed by the offset of its text.
    EXPECT_EQ(packed("#IVB").size(), 4U + 2 * 8);
    EXPECT_EQ(u32At(packed("#IVB"), 4), 16U);
    // The name is spelt as on disk, although the alias says DIR with a backslash.
    EXPECT_EQ(textAt("#IVB", 8), "dir/a.html#part");
    EXPECT_EQ(u32At(packed("#IVB"), 12), 1000U);
    EXPECT_EQ(textAt("#IVB", 16), "index.html");
    EXPECT_THAT(packed("#SYSTEM"), HasSubstr("Caf\xE9"));
    for (const char* culprit : {"Binary TOC", "gone.html", "IDH_NONE", "3 warnings"})
        EXPECT_THAT(log(), HasSubstr(culprit));
}

TEST_F(ProjectTest, ASenselessProjectIsAnErrorInTheLog)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "no \"Compiled File\""},
        {"[OPTIONS]\0"s, "not a text file"},
        {"[OPTIONS]\nCompiled File=o.chm", "no start page"},
        {"[OPTIONS]\nCompiled File=o.chm\n[FILES]\ngone.html", "gone.html\" was not found"},
        {"[OPTIONS]\nCompiled File=o.chm\nAuto TOC=1\n[FILES]\nindex.html", "no \"Contents file\""},
        {"[OPTIONS]\nCompiled File=no/o.chm\n[FILES]\nindex.html", "Cannot write"},
    };
    for (const auto& [project, reason] : cases) {
        write("site/p.hhp", project);
        EXPECT_FALSE(run());
        EXPECT_THAT(log(), testing::ContainsRegex("\nError: .*"s + reason));
    }
    EXPECT_FALSE(run("", "site/missing.hhp"));
    EXPECT_THAT(log(), HasSubstr("Error: Cannot read"));
    EXPECT_FALSE(fs::exists("site/o.chm"));
}

} // namespace
