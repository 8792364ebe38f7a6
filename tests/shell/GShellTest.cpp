/*
 * Checks how GShell turns its arguments into a request and the platform's result into success or
 * failure, and which number and text a ShellError carries. FakePlatform records the requests and
 * returns shellResult, so nothing is opened.
 */
#include "mShellExecute.h"

#include "FakePlatform.h"
#include "Sandbox.h"

namespace {

class GShellTest : public testing::Test {
protected:
    const FileSystem FileSys{"."};
    FakePlatform platform{FileSys};
    mShellExecute shell{platform};
};

TEST_F(GShellTest, OnlyZeroToThirtyTwoAreFailures)
{
    // -1 is a success, so a test for "below 33" alone would be wrong.
    for (const auto& [result, success] : {std::pair{-1, true}, {0, false}, {32, false}, {33, true}}) {
        platform.shellResult = result;
        EXPECT_EQ(shell.GShell("a.txt"), success) << result;
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(GShellTest, TheShowCommandCountsOnlyWithParametersOrAFolder)
{
    shell.GShell("a.EXE", 10);
    shell.GShell("notes.exe.txt", 10, "-x");
    shell.GShell("a.txt", 3, "", "/folder", "print");

    // The 10 becomes 1 without parameters or folder, but 0 with "-x"; the 3 passes unchanged with
    // a folder.
    EXPECT_THAT(platform.opened, testing::ElementsAre(ShellRequest{nullptr, "open", "a.EXE", "", "", 1},
                                                      ShellRequest{nullptr, "open", "notes.exe.txt", "-x", "", 0},
                                                      ShellRequest{nullptr, "print", "a.txt", "", "/folder", 3}));
}

TEST_F(GShellTest, AFailureHasANumberOfItsOwnOrAComputedOne)
{
    // Results 1 and 11 follow result - 2147220456, while 0 and 32 have numbers of their own.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 7, "Out of memory"},
        {1, -2147220455, "An error occurred occurred whilst trying to open or print the selected file."},
        {11, -2147220445, "The executable file is invalid or corrupt"},
        {32, 48, "The specified dynamic-link library was not found."},
    };
    for (const auto& [result, number, description] : cases) {
        const ShellError error(result);
        EXPECT_EQ(error.number, number);
        EXPECT_STREQ(error.description, description);
        EXPECT_EQ(error.source, "wizard_tests.GShell");
    }
}

} // namespace
