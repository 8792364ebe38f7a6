/*
 * Checks what the compiler refuses to read, pack or overwrite, and what is left on disk when a run
 * fails. The tests lay out a site, run the compiler on it and compare the packed names, the number
 * of warnings and the files that remain. A refused link is a warning and the run still succeeds,
 * whereas an output that would replace a file of the site, or a limit that is hit, makes it fail.
 */
#include "CompilerTest.h"

#include "Page.h"
#include "Text.h"

#include <sys/stat.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SafetyTest = CompilerTest;

TEST_F(SafetyTest, TakesInNothingFromOutsideTheRootAndOnlyRegularFiles)
{
    write("secret");
    // The folder's name begins with that of the root, so comparing paths as plain text would take
    // it for a part of the site.
    write("site-2/secret");
    write("site/inside");
    fs::create_symlink("../secret", "site/file-link");
    fs::create_symlink("..", "site/folder-link");
    fs::create_symlink("inside", "site/good-link");
    fs::create_symlink("p.hhp", "site/project-link");
    // Opening a FIFO for reading blocks until something writes to it, so the compiler has to find
    // out the kind of file before it opens one.
    ASSERT_EQ(mkfifo("site/fifo.html", 0600), 0);

    const std::string secret = folder / "secret";
    const std::vector<std::string> refused{"../secret", "%2E%2E%2Fsite-2/secret", "file://" + secret, secret,
                                           "file-link", "folder-link/secret",     "fifo.html",        "inside%00.png",
                                           "p.hhp",     "project-link",           "Error_log.txt",    "toc.hhc"};
    std::string page = "<a href=good-link>";
    for (const std::string& link : refused)
        page += "<a href='" + link + "'>";
    writeSite({{"index.html", page}, {"Error_log.txt", "old"}, {"toc.hhc", "old"}});
    ASSERT_TRUE(compile("Auto TOC=0\nContents file=toc.hhc"));

    // A link that stays inside the root is packed under its own name, not that of its target. The
    // toc.hhc in the list is the generated contents file, as the next check shows, and not the old
    // one that the page links to.
    EXPECT_THAT(packedNames(), ElementsAre("good-link", "index.html", "toc.hhc"));
    EXPECT_NE(packed("toc.hhc"), "old");
    EXPECT_THAT(log(), HasSubstr("0 errors, " + std::to_string(refused.size()) + " warnings."));
}

TEST_F(SafetyTest, LinkedFoldersThatLoopComeToAnEnd)
{
    // Both links lead back to the site, so index.html is found again under a/, b/, a/a/, a/b/ and
    // so on, with twice as many names at each level. Without a bound on such names the search
    // would not end.
    write("site/index.html", "<a href=a/index.html><a href=b/index.html>");
    fs::create_symlink(".", "site/a");
    fs::create_symlink(".", "site/b");
    ASSERT_TRUE(compile());
    EXPECT_THAT(log(), HasSubstr("too many other names"));
}

TEST_F(SafetyTest, LeavesOutNamesThatTheFormatCannotHold)
{
    const std::string folders = std::string(250, 'a') + '/' + std::string(250, 'b') + '/';
    // The two folders and their slashes take 502 bytes, so nine more make a name of 511, which is
    // still packed. The same name with one more c is refused.
    const std::string longest = folders + std::string(511 - folders.size(), 'c');
    std::string page = "<a href=a.txt><a href=A.txt><a href=%23system><a href=$WWKeywordLinks/BTree>";
    page += "<a href=" + longest + "><a href=" + longest + "c>";
    writeSite({{"index.html", page}, {"a.txt", "first"}, {longest, ""}, {longest + 'c', ""}});
    writeSite({{"A.txt", ""}, {"#system", ""}, {"$WWKeywordLinks/BTree", ""}});
    ASSERT_TRUE(compile());

    EXPECT_THAT(packedNames(), ElementsAre("a.txt", longest, "index.html"));
    EXPECT_EQ(packed("a.txt"), "first");
    EXPECT_THAT(log(), HasSubstr("0 errors, 4 warnings."));
}

TEST_F(SafetyTest, NeverReplacesAFileOfTheSiteOrTheProject)
{
    // The page reaches aliased.chm through a symbolic link and above.chm outside the root. Both
    // must be kept from being replaced, just like a file that is linked by its own name.
    const FileMap site{{"index.html", "<a href=linked.chm><a href=alias><a href=../above.chm>"},
                       {"linked.chm", "not help"},
                       {"aliased.chm", "not help"},
                       {"../above.chm", "not help"}};
    writeSite(site);
    fs::create_symlink("aliased.chm", "site/alias");

    for (const char* option :
         {"Compiled File=index.html", "Compiled File=../site//linked.chm", "Compiled File=aliased.chm",
          "Compiled File=../above.chm", "Compiled File=p.hhp", "Compiled File=Error_log.txt",
          "Error log file=index.html", "Auto TOC=1\nContents file=index.html"}) {
        EXPECT_FALSE(compile(option)) << option;
        // One of the cases names index.html as the log, and that page must keep its bytes, so the
        // message is looked for in "errors" instead.
        EXPECT_THAT(readFile("errors"), HasSubstr("would replace"));
        for (const auto& [name, bytes] : site)
            EXPECT_EQ(readFile("site/" + name), bytes) << option;
    }
}

TEST_F(SafetyTest, LeavesOutAnEarlierOutputThatThePagesLinkTo)
{
    write("site/index.html", "<a href=help.chm>");
    ASSERT_TRUE(compile("Compiled File=help.chm"));
    const std::string first = readFile("site/help.chm");
    // The page's link now finds the output of the first run. Packing it would make the second file
    // differ from the first, and unlike linked.chm in the test above it must not stop the run.
    ASSERT_TRUE(run());
    EXPECT_EQ(readFile("site/help.chm"), first);
}

TEST_F(SafetyTest, WritesThroughNoSymbolicLink)
{
    write("precious", "kept");
    for (const char* link : {"out.chm", "site/Error_log.txt", "site/toc.hhc"})
        fs::create_symlink(folder / "precious", link);
    ASSERT_TRUE(compile("Auto TOC=1\nContents file=toc.hhc"));

    EXPECT_EQ(readFile("precious"), "kept");
    EXPECT_THAT(log(), HasSubstr("0 errors, 0 warnings."));
}

TEST_F(SafetyTest, AReplacedHelpFileKeepsItsMode)
{
    write("out.chm", "earlier");
    // With two modes, neither a fixed mode for new files nor the one that the umask gives could
    // pass by chance.
    for (const auto mode : {fs::perms(0600), fs::perms(0664)}) {
        fs::permissions("out.chm", mode);
        ASSERT_TRUE(compile());
        EXPECT_EQ(fs::status("out.chm").permissions(), mode);
    }
}

TEST_F(SafetyTest, AnEarlierHelpFileOutlivesEveryFailure)
{
    const auto expectFailure = [&](const std::string& limits, const char* reason) {
        EXPECT_FALSE(run(limits));
        EXPECT_THAT(log(), HasSubstr(reason));
        EXPECT_EQ(readFile("out.chm"), "earlier");
        // The exact listing of the folder also proves that a failed run leaves no temporary file
        // behind.
        EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator("."), {}),
                    testing::UnorderedElementsAre("./errors", "./out.chm", "./site"));
    };
    write("out.chm", "earlier");
    // The noise must not shrink below the limit of 20 blocks, which is at most 20,480 bytes, or
    // the write would succeed.
    writeSite({{"index.html", "<a href=big>"}, {"big", noise(100'000)}});
    writeProject();
    expectFailure("ulimit -f 20;", "Error: Cannot write"); // as a full disk would

    // This is 5 GiB, more than 32 bits can count. The wide type is needed because the shift would
    // overflow an int.
    fs::resize_file("site/big", std::uintmax_t{5} << 30);
    expectFailure("", "Error: The site is too large");

#ifndef __SANITIZE_ADDRESS__ // which needs terabytes of addresses for itself
    fs::resize_file("site/big", 900 << 20);
    expectFailure("ulimit -v 500000;", "too large for the memory");

    // The page itself fits, but not its accents as references.
    write("site/big", "<html><img alt='" + std::string(30 << 20, '\xE9'));
    // The assignment has no semicolon after it, so it applies to the command that follows. A
    // single thread keeps the stacks of others from using up the address space.
    expectFailure("ulimit -v 250000; OMP_NUM_THREADS=1", "too large for the memory");
#endif

    // Under AddressSanitizer site/big still has its 5 GiB here, and even then the read-only file
    // must be named as a reason.
    fs::permissions("out.chm", fs::perms::owner_read);
    expectFailure("", "it is read-only");
}

TEST_F(SafetyTest, AnyBytesWillDoForAPage)
{
    writeSite({{"index.html", "<a href=empty.html><a href=binary.html><a href=binary.css><a href=cut.html>"},
               {"empty.html", ""},
               {"binary.html", noise(200'000)},
               {"binary.css", noise(200'000)},
               {"cut.html", "<title>" + std::string(10'000, 'x') + "</title><h1>a<a href='\xC3"}});
    // Contents and search make the compiler look into the headings and words of the pages, so the
    // broken bytes pass through its scanner and are not merely copied.
    ASSERT_TRUE(compile("Auto TOC=9\nContents file=toc.hhc\nFull-text search=Yes"));
    EXPECT_EQ(packed("binary.css"), noise(200'000));
    const auto textOf = [](const std::string& bytes) { return scanPage(decodeWindows1252(bytes)).page.text; };
    // The stylesheet is packed byte for byte, but a page may be rewritten, so only its decoded
    // text has to agree. Comparing inside EXPECT_TRUE keeps a failure from printing both texts.
    EXPECT_TRUE(textOf(packed("binary.html")) == textOf(noise(200'000)));
}

} // namespace
