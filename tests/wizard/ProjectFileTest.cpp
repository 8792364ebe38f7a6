/*
 * Checks the text that ProjectFile builds and what write() does with it on a disk. The first tests
 * compare the whole text, with and without the options; the next two cover quoting and the values
 * that are refused. At the end FailingDisk takes the place of the real FileSystem, so that a write
 * can fail at a chosen line or at the close.
 */
#include "ProjectFile.h"

#include "Sandbox.h"

using testing::Contains;

namespace {

class ProjectFileTest : public Sandbox {
protected:
    const FileSystem FileSys{path("program")};
    ProjectFile project{path("."), '/', "/site/index.html", "/out.chm", "", std::nullopt, false};
};

TEST_F(ProjectFileTest, WritesTheExactBytesWithNoOption)
{
    // Longer than the new text, so leftover bytes would show if the old file were not cut.
    write("tempo.hhp", QByteArray(1000, 'x'));
    project.title = R"( Été, "a"=b )";

    ASSERT_TRUE(project.write(FileSys));
    EXPECT_EQ(read("tempo.hhp"),
              "[Options]\r\n"
              "Compatibility=1.1 Or later\r\n"
              "Compiled File=/out.chm\r\n"
              "Default Window=default\r\n"
              "Display compile progress=yes\r\n"
              "Error log file=Error_log.txt\r\n"
              "Language=0x40c Français - standard\r\n"
              "Title= Été, \"a\"=b \r\n"
              "\r\n"
              "[WINDOWS]\r\n"
              "default=,,,/site/index.html,,\"https://doruvel.example\",\"@Doruvel\",,,0x2120,,0x4300e,,,,,,,,0\r\n"
              "\r\n"
              "[FILES]\r\n"
              "/site/index.html\r\n");
}

TEST_F(ProjectFileTest, GivesTheWindowsBytesWithBothOptions)
{
    project = {R"(C:\site\)", '\\', R"(C:\site\a.htm)", R"(C:\a.chm)", "a.htm", "0", true};

    EXPECT_EQ(project.path(), R"(C:\site\\tempo.hhp)");
    EXPECT_EQ(project.lines().join('\n'), R"([Options]
Auto TOC=0
Compatibility=1.1 Or later
Compiled File=C:\a.chm
Contents file=C:\site\\tempo.hhc
Default Window=default
Display compile progress=yes
Error log file=Error_log.txt
Full-text search=Yes
Language=0x40c Français - standard
Title=a.htm

[WINDOWS]
default=,C:\site\\tempo.hhc,,C:\site\a.htm,,"https://doruvel.example","@Doruvel",,,0x2520,,0x4300e,,,,,,,,0

[FILES]
C:\site\a.htm)");
}

TEST_F(ProjectFileTest, QuotesOnlyTheFieldsThatHoldAComma)
{
    project = {"/a,b/", '/', "/say \"x\".htm", "/a,b/o.chm", "", "1", false};
    // The line is number 12 because the depth adds Auto TOC and Contents file to the ten lines
    // that otherwise stand before it. The start page holds quotes but no comma, and so is written
    // as it is.
    EXPECT_TRUE(project.lines()[12].startsWith(R"(default=,"/a,b//tempo.hhc",,/say "x".htm,,)"));

    project.WorkFolder = "/work";
    project.startPage = "/a,b/i.htm";
    EXPECT_TRUE(project.lines()[12].startsWith(R"(default=,/work/tempo.hhc,,"/a,b/i.htm",,)"));
    // [FILES] has one path to a line, so a comma stays unquoted there.
    EXPECT_THAT(project.lines(), Contains("/a,b/i.htm"));
}

TEST_F(ProjectFileTest, WritesNothingForAValueThatWouldBreakTheFormat)
{
    // A line break would let a value start a line of its own, here even a section. A comma calls
    // for quotes around the value, which cannot be had when it already holds one.
    const std::pair<QString ProjectFile::*, QString> cases[] = {
        {&ProjectFile::title, "a\n[FILES]\n/etc/passwd"},
        {&ProjectFile::output, "/a\r.chm"},
        {&ProjectFile::startPage, "/a\nb.htm"},
        {&ProjectFile::startPage, "/a,\"b.htm"},
    };
    for (const auto& [value, text] : cases) {
        ProjectFile broken = project;
        broken.*value = text;
        EXPECT_THROW(broken.write(FileSys), FileError) << text.toStdString();
        EXPECT_FALSE(exists("tempo.hhp"));
    }
}

/// Counts the lines and the close as steps, and fails one of them.
struct FailingDisk : FileSystem {
    struct Writer : TextWriter {
        explicit Writer(const FailingDisk& owner) : disk(owner) {}
        bool WriteLine(const QString&) override { return ++disk.steps != disk.failingStep; }
        bool Close() override { return ++disk.steps != disk.failingStep; }
        const FailingDisk& disk;
    };

    explicit FailingDisk(int step) : FileSystem("."), failingStep(step) {}
    std::unique_ptr<TextWriter> CreateTextFile(const QString&) const override
    {
        return std::make_unique<Writer>(*this);
    }

    int failingStep;
    // Mutable, since the Writer counts through a const reference.
    mutable int steps = 0;
};

TEST_F(ProjectFileTest, GoesOnAfterAFailedStepAndReportsIt)
{
    // Without options the project has 14 lines, the empty title included, and the close is step
    // 15. Reaching 15 after a failure at 3 shows that neither the other lines nor the close were
    // skipped.
    constexpr int LinesAndClose = 14 + 1;
    for (const int step : {3, LinesAndClose}) {
        const FailingDisk disk(step);
        EXPECT_FALSE(project.write(disk));
        EXPECT_EQ(disk.steps, LinesAndClose);
    }
}

} // namespace
