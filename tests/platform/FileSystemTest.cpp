/*
 * Checks on real files how FileSys replaces, refuses and decodes text, with the sandbox giving
 * each test a fresh folder.
 */
#include "FileSystem.h"

#include "Sandbox.h"

using testing::ElementsAre;

namespace {

class FileSystemTest : public Sandbox {
protected:
    const FileSystem FileSys{path("program")};
};

TEST_F(FileSystemTest, ReplacesALinkInsteadOfWritingThroughIt)
{
    write("precious", "kept");
    // The second target does not exist, so its link dangles: a write that followed the link would
    // create the file, and the last check would see it.
    for (const QString target : {"precious", "missing"}) {
        QFile::remove(path("link"));
        ASSERT_TRUE(QFile::link(path(target), path("link")));
        EXPECT_TRUE(FileSys.CreateTextFile(path("link"))->WriteLine("new"));
        EXPECT_EQ(read("link"), "new\r\n");
    }
    EXPECT_EQ(read("precious"), "kept");
    EXPECT_FALSE(exists("missing"));
}

TEST_F(FileSystemTest, RefusesAReadOnlyFileAFolderAndAMissingFolder)
{
    QFile::setPermissions(write("folder/locked", "kept"), QFile::ReadOwner);
    for (const QString name : {"folder/locked", "folder", "missing/file"}) {
        EXPECT_THROW(FileSys.CreateTextFile(path(name)), FileError) << name.toStdString();
        FileSys.DeleteFile(path(name));
    }
    EXPECT_EQ(read("folder/locked"), "kept");
}

TEST_F(FileSystemTest, ReadsUtf8OrElseWindows1252)
{
    EXPECT_THAT(FileSys.readLines(write("a", "\xEF\xBB\xBFœuf\r\n\nprêt")), ElementsAre("œuf", "", "prêt"));
    // Byte 9C cannot start a UTF-8 character, so the fallback decides. Latin-1 would give a
    // control character here instead of œ.
    EXPECT_THAT(FileSys.readLines(write("b", "\x9Cuf\r\npr\xEAt\r\n")), ElementsAre("œuf", "prêt"));
    EXPECT_THAT(FileSys.readLines(write("c", "caf\xE9")), ElementsAre("café"));
}

} // namespace
