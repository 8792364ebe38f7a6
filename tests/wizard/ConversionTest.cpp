/*
 * Carries out whole conversions through the window, with shell scripts as the compiler, and checks
 * the final page, the messages and the files left behind. A test usually reaches the options page,
 * calls convert, and uses prepareAnother for a further round in the same window. What the scripts
 * do to index.html.chm, and how they end, decides whether the page says "ready".
 */
#include "WindowTest.h"

#include <QGuiApplication>
#include <QWindow>

#include <csignal>

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ConversionTest : public WindowTest {
protected:
    /// Presses "Terminer", checks that the final page agrees with itself, and returns whether it says "ready".
    bool convert() const
    {
        click("BTend");
        const bool ready = get("BTviewResult").isVisible();
        EXPECT_EQ(caption("LBLend"), ready ? "Le fichier CHM est prêt !" : "Conversion impossible !");
        EXPECT_TRUE(get("BTconvertOther").isVisible());
        // The wait cursor has to be gone after a failure as well as after a success.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        return ready;
    }

    // The files page comes back with its paths still filled in, so a single Next passes its check
    // and reaches the options.
    void prepareAnother() const
    {
        click("BTconvertOther");
        click("BTnext");
    }

    static MessageBox notFoundIn(const QString& place)
    {
        return {"Désolé mais je n'ai pas trouvé le compilateur HHC.EXE dans\r" + place
                    + "\rPouvez vous m'indiquez où il se trouve ?",
                MessageStyle::CriticalOkCancel};
    }
};

TEST_F(ConversionTest, HandsTheChoicesToTheCompilerAndOpensWhatItLeft)
{
    reachOptions();
    click("OPsomAUTO");
    click("CHKrecherche");

    EXPECT_TRUE(convert());
    EXPECT_EQ(state(), "3");
    EXPECT_THAT(platform.messages, IsEmpty());
    // path() does not clean up names, so the double slash is compared exactly as the program wrote
    // it.
    EXPECT_THAT(platform.commands,
                ElementsAre(QStringList{R"(c:\Program Files\HTML Help Workshop\hhc.exe)", path("site//tempo.hhp")}));
    for (const char* line : {"Auto TOC=1\r\n", "Full-text search=Yes\r\n", "Title=index.html\r\n"})
        EXPECT_THAT(read("site/tempo.hhp").toStdString(), HasSubstr(line));

    click("BTlog");
    click("BTviewResult");
    EXPECT_THAT(platform.opened, ElementsAre(ShellRequest{nullptr, "open", path("site//Error_log.txt"), "", "", 1},
                                             ShellRequest{nullptr, "open", path("site/index.html.chm"), "", "", 1}));
}

TEST_F(ConversionTest, IsReadyOnlyWhenTheCompilerEndedByItselfAndMadeTheFile)
{
    // The exit code does not matter, as the first case shows. The second keeps size and time
    // through cp -p, so only the file's identity tells that it is new. An untouched, deleted or
    // empty file is no result, and neither is a good one from a compiler that was killed.
    const std::pair<QByteArray, bool> cases[] = {
        {"echo new > index.html.chm; exit 1", true},
        {"cp -p index.html.chm copy; mv copy index.html.chm", true},
        {"exit 0", false},
        {"rm index.html.chm", false},
        {": > index.html.chm", false},
        {"echo new > index.html.chm; kill -KILL $$", false},
    };
    reachOptions();
    for (const auto& [commands, ready] : cases) {
        QFile earlier(write("site/index.html.chm", "old\n"));
        ASSERT_TRUE(earlier.open(QFile::ReadWrite));
        // setFileTime needs an open file, and ReadWrite opens it without truncating. The old time
        // matters because "new" and "old" with their line ends are both four bytes long, so the
        // size alone would not show a rewrite.
        earlier.setFileTime(QDateTime::fromSecsSinceEpoch(1000), QFile::FileModificationTime);
        // Stops at once if the earlier file is gone or changed. The program must therefore leave
        // it in place until the compiler runs, or the first two cases fail.
        setCompiler("grep -q old index.html.chm || exit\n" + commands);

        EXPECT_EQ(convert(), ready) << commands.toStdString();
        prepareAnother();
    }
}

TEST_F(ConversionTest, ACompilerThatCannotBeWatchedOrStartedIsAFailure)
{
    reachOptions();
    const auto handler = std::signal(SIGCHLD, SIG_IGN); // the system then reaps children unseen
    EXPECT_FALSE(convert());
    std::signal(SIGCHLD, handler);
    // Succeeds only if the script did run and make its file, so the failure above came from the
    // unknown ending. It also clears the way for the next round.
    EXPECT_TRUE(QFile::remove(path("site/index.html.chm")));

    prepareAnother();
    // Without the execute permission the script cannot be started at all.
    QFile::setPermissions(path("program/hhc.exe"), QFile::ReadOwner);
    EXPECT_FALSE(convert());
    EXPECT_THAT(platform.messages, IsEmpty());
}

TEST_F(ConversionTest, DropsAllInputWhileTheCompilerWorks)
{
    // Waits for a file that the hook below writes only after TimerEND has ticked. The conversion
    // can thus end only if timers keep running while input is dropped.
    setCompiler("until [ -e go ]; do sleep 0.01; done; echo help > index.html.chm");
    reachOptions();
    click("BTlast"); // leaves "Suivant >" enabled
    int flagTicks = 0;
    QObject::connect(&get<QTimer>("TimerEND"), &QTimer::timeout, [&] { ++flagTicks; });

    platform.whileAsleep = [&] {
        EXPECT_EQ(caption("LBLend"), "Conversion en cours ...");
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_TRUE(form->isEnabled()) << "the window must not turn grey";
        // Once is enough for direct clicks and keys, which reach the window immediately; posted
        // events are repeated in each sleep.
        if (platform.sleeps.size() == 1) {
            for (const char* button : {"BTcancel", "BTnext", "BThelp", "BTlog"})
                click(button);
            press(Qt::Key_F1);
        }
        // These wait in the queue, the last of them until the compiler has ended.
        QCoreApplication::postEvent(form->windowHandle(), new QCloseEvent);
        QCoreApplication::postEvent(form->windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, {}));
        if (flagTicks > 0)
            write("site/go");
    };
    EXPECT_TRUE(convert());
    // Delivers whatever is still queued. A close that got through would hide the form, and a stray
    // F1 would show in helps.
    QCoreApplication::processEvents();

    EXPECT_EQ(state(), "3 next");
    // Quitting deletes the project file from the current folder, so its presence shows that no
    // close took effect.
    EXPECT_TRUE(exists("site/tempo.hhp"));
    EXPECT_THAT(platform.helps, IsEmpty());
    EXPECT_THAT(platform.opened, IsEmpty());
    EXPECT_THAT(platform.sleeps, Each(100ms));
    // Input counts again once the conversion is over.
    click("BTcancel");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ConversionTest, AStartPageThatVanishedChangesNothing)
{
    reachOptions();
    // Removed only now, because the files page would not have let a missing page through.
    QFile::remove(path("site/index.html"));
    click("BTend");

    EXPECT_THAT(platform.messages, ElementsAre(critical("Le fichier " + path("site/index.html") + " n'existe plus")));
    EXPECT_EQ(state(), "2 last end");
}

TEST_F(ConversionTest, AProjectThatCannotBeMadeIsReportedWithItsReason)
{
    reachOptions();
    ASSERT_TRUE(convert());

    prepareAnother();
    // The first conversion left this project file; made read-only, it cannot be written again,
    // which gives the EACCES text below.
    QFile::setPermissions(path("site/tempo.hhp"), QFile::ReadOwner);
    EXPECT_FALSE(convert());

    click("BTconvertOther");
    // This page is in the same folder, where tempo.hhp is still read-only. That the line break is
    // reported, and not EACCES, shows that the contents are checked before the file is opened.
    chooseStartPage(write("site/two\nlines.html"));
    click("BTnext");
    EXPECT_FALSE(convert());

    const QString text = "Impossible de créer le fichier : \r\n" + path("site//tempo.hhp");
    EXPECT_THAT(platform.messages, ElementsAre(MessageBox{text, MessageStyle::Critical, qt_error_string(EACCES)},
                                               MessageBox{text, MessageStyle::Critical,
                                                          "Un chemin ou le titre contient un saut de ligne"}));
    // Only the first conversion got as far as starting the compiler.
    EXPECT_EQ(platform.commands.size(), 1U);
}

TEST_F(ConversionTest, TypedPathsAreMadeAbsoluteAndLeaveTheWorkFolderAlone)
{
    click("BTnext");
    // Typing, unlike the dialog, does not make site/ the work folder. The project lands in the
    // temporary folder, from where relative names would lead elsewhere.
    type("TXTsource", "site/index.html");
    type("TXTcible", "site/index.html.chm");
    click("BTnext");

    EXPECT_TRUE(convert());
    const QString project = FileSys.temporaryFolder() + "/tempo.hhp";
    EXPECT_EQ(platform.commands.at(0)[1], project);
    EXPECT_THAT(FileSys.readLines(project),
                testing::IsSupersetOf({"Compiled File=" + path("site/index.html.chm"), path("site/index.html")}));
}

TEST_F(ConversionTest, AsksForTheCompilerUntilItHasOneOrTheUserGivesUp)
{
    // The name has to contain hhc.exe in any letter case: compile.exe is refused although it
    // exists and can be run, while myHhc.Exe.sh is accepted.
    const QString misnamed = writeScript("tools/compile.exe", "");
    const QString compiler = writeScript("tools/myHhc.Exe.sh", "echo help > index.html.chm");
    // A stored empty path hides the default compiler, which setCompiler has put in place.
    platform.settings["Path/hhc"] = "";
    start();
    reachOptions();

    EXPECT_FALSE(convert());
    // The one dialog is that of the start page, opened by reachOptions.
    EXPECT_THAT(platform.dialogs, testing::SizeIs(1)) << "Cancel must not open the dialog";

    prepareAnother();
    // The first OK leads to the misnamed file, which brings the question back with that path in
    // it; the second OK leads to a dialog that is cancelled, which ends the conversion.
    platform.answers = {true, true};
    platform.choices = {misnamed, ""};
    EXPECT_FALSE(convert());
    EXPECT_EQ(platform.settings["Path/hhc"], misnamed);

    prepareAnother();
    platform.answers = {true};
    platform.choices = {compiler};
    // The compiler just chosen must be used even when the setting cannot be stored.
    platform.canStore = false;
    EXPECT_TRUE(convert());

    EXPECT_THAT(platform.messages,
                ElementsAre(notFoundIn(""), notFoundIn(""), notFoundIn(misnamed), notFoundIn(misnamed)));
    EXPECT_EQ(platform.dialogs.back(),
              (FileDialog{FileDialog::Open, "Emplacement de HHC.EXE", "HHC.EXE|*.exe", "hhc.exe"}));
}

TEST_F(ConversionTest, QuittingCleansOnlyTheCurrentFolder)
{
    for (const QString name : {"index.html", "index.html.chm", "tempo.hhp", "tempo.hhc", "Error_log.txt"})
        write("other/" + name);
    // The folder's permissions would still allow a deletion on Unix, so this file survives only
    // because read-only files are spared.
    QFile::setPermissions(path("other/tempo.hhp"), QFile::ReadOwner);
    reachOptions();
    convert();
    click("BTconvertOther");
    // Choosing a page here makes other/ the current folder, so closing no longer touches site/.
    chooseStartPage("other/index.html");

    form->windowHandle()->close();
    EXPECT_THAT(QDir(path("other")).entryList(QDir::Files), ElementsAre("index.html", "index.html.chm", "tempo.hhp"));
    EXPECT_TRUE(exists("site/tempo.hhp"));
}

} // namespace
