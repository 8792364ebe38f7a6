/*
 * Exercises the real desktop functions: starting programs, opening documents, storing settings and
 * showing dialogs. Small shell scripts in the folder tools stand for the compiler, the opener and
 * the help viewer, and PATH is set to that folder so that no installed program can answer. A
 * script leaves its arguments in a file for the test to read. Dialogs block their caller, so a
 * test has to register the user's actions before it makes the call that opens one.
 */
#include "Desktop.h"

#include "InputBlocker.h"
#include "Sandbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

constexpr int Patience = 60'000; // milliseconds; only a failing test waits that long

class DesktopTest : public Sandbox {
protected:
    // Members are initialised before this body runs, so searchPath already holds the old value
    // that the destructor puts back.
    DesktopTest() { qputenv("PATH", path("tools").toUtf8()); }
    ~DesktopTest() override { qputenv("PATH", searchPath); }

    /// A tool that writes down its arguments, each in brackets.
    void installTool(const QString& name) const
    {
        // printf repeats its format for each argument, so "a b" and "c" give [a b][c]. A name that
        // was split at its blanks would show at once.
        writeScript("tools/" + name, "printf '[%s]' \"$@\" > '" + path("arguments").toUtf8() + "'");
    }

    /// Waits for the next run of such a tool.
    QString arguments() const
    {
        // The file exists before the tool has written to it, hence the wait for the closing
        // bracket.
        EXPECT_TRUE(QTest::qWaitFor([&] { return read("arguments").endsWith(']'); }, Patience));
        QString written = read("arguments");
        // Without this, the next call would return the arguments of the earlier run.
        QFile::remove(path("arguments"));
        return written;
    }

    int open(const QString& document) { return desktop.shellExecute({nullptr, "open", document, "", "", 1}); }

    static Process::State waitFor(Process& process)
    {
        // The wait keeps Qt's events going. If it runs out, the state returned is still Running
        // and the caller's comparison fails as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() != Process::State::Running; }, Patience));
        return process.state();
    }

    /// Has `user` act on the next dialog once it is open.
    template <typename Dialog>
    static void inNext(const std::function<void(Dialog&)>& user)
    {
        // The timer fires once an event loop runs, which is the dialog's own when the caller opens
        // it next. The cast to a reference throws if another kind of dialog is open.
        QTimer::singleShot(0, [user] { user(dynamic_cast<Dialog&>(*QApplication::activeModalWidget())); });
    }

    const QByteArray searchPath = qgetenv("PATH");
    const FileSystem FileSys{path("tools")};
    Desktop desktop{FileSys};
};

TEST_F(DesktopTest, StartsItsOwnCompilerWithOneUntouchedArgument)
{
    installTool("hhc.exe");
    // Blanks, quotes, a semicolon and $(x) would be changed by a shell. They must arrive as they
    // are, in one pair of brackets.
    const auto compiler = desktop.start(DefaultCompilerPath, "/a b/$(x); \"c\"//tempo.hhp");
    ASSERT_TRUE(compiler);
    EXPECT_EQ(waitFor(*compiler), Process::State::Ended);
    EXPECT_EQ(arguments(), "[/a b/$(x); \"c\"//tempo.hhp]");
}

TEST_F(DesktopTest, TellsHowAProcessFares)
{
    // The script runs until the file "go" appears, so the state can be checked without a race. It
    // calls sleep by its full path because PATH holds just the tools. The exit code 3 still counts
    // as an ordinary end.
    const auto slow = desktop.start(writeScript("slow", "until [ -e go ]; do /bin/sleep 0.01; done; exit 3"), "");
    EXPECT_EQ(slow->state(), Process::State::Running);
    write("go");
    EXPECT_EQ(waitFor(*slow), Process::State::Ended);

    // Death by a signal is told apart from an exit. The limit of 0 keeps the crash from leaving a
    // core file.
    EXPECT_EQ(waitFor(*desktop.start(writeScript("crash", "ulimit -c 0; kill -SEGV $$"), "")), Process::State::Lost);
    EXPECT_FALSE(desktop.start(write("not executable"), ""));
}

TEST_F(DesktopTest, OpensAddressesAndFilesButNeverAnOption)
{
    write("--help $(x).chm");
    EXPECT_EQ(open("--help $(x).chm"), ShellResult::NoAssociation);

    installTool("xdg-open");
    EXPECT_EQ(open("--help $(x).chm"), ShellResult::Opened);
    // The file is passed by its full path, which starts with a slash, so its leading dashes cannot
    // be read as an option of the opener.
    EXPECT_EQ(arguments(), '[' + path("--help $(x).chm") + ']');
    EXPECT_EQ(open("mailto:a@b.example"), ShellResult::Opened);
    EXPECT_EQ(arguments(), "[mailto:a@b.example]");
    EXPECT_EQ(open("missing"), ShellResult::FileNotFound);
    EXPECT_EQ(open("missing/file"), ShellResult::PathNotFound);
}

TEST_F(DesktopTest, ShowsHelpInTheViewerOrElseThroughTheOpener)
{
    installTool("xdg-open");
    desktop.showHelp("-a.chm", 2000);
    EXPECT_EQ(arguments(), '[' + path("-a.chm") + ']');

    // The viewer is found although it was installed after the first call, so the search is made
    // anew each time. It takes precedence over the opener and is also given the context number.
    installTool("xchm");
    desktop.showHelp("-a.chm", 2000);
    EXPECT_EQ(arguments(), "[--contextid=2000][" + path("-a.chm") + ']');
}

TEST_F(DesktopTest, KeepsSettingsInTheUsersConfigurationFolder)
{
    const Setting setting{"Path/test", "default"};
    EXPECT_EQ(desktop.read(setting), "default");
    desktop.store(setting, R"(/été, a\b)");
    EXPECT_EQ(desktop.read(setting), R"(/été, a\b)");
    EXPECT_TRUE(read(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Brovane.conf").contains("[Path]\ntest="));
}

TEST_F(DesktopTest, ASettingWrittenByHandKeepsItsCommas)
{
    const Setting setting{"Path/hhc", "default"};
    for (const QString compiler : {"/opt/a,b/hhc.exe", "/opt/été, c++ (1) ,2/hhc.exe"}) {
        write(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Brovane.conf", "[Path]\nhhc=" + compiler.toUtf8() + '\n');
        // The value has no quotes in the file, and its commas must not split it into a list or
        // lose the blanks beside them.
        EXPECT_EQ(desktop.read(setting), compiler);
        // Storing another setting must carry this one over unchanged, so it is read again
        // afterwards.
        desktop.store({"option/langue", ""}, "english.lng"); // which rewrites the whole file
        EXPECT_EQ(desktop.read(setting), compiler);
    }
}

TEST_F(DesktopTest, AMessageIsPlainTextAndCanBeAnsweredOverABlockedWindow)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const InputBlocker noInput(window);

    // The box has to take keys while its parent is blocked. Return means OK or Yes and gives true,
    // and Escape gives false for both styles. A lone CR and a CR LF each become one line feed.
    for (const auto style : {MessageStyle::CriticalOkCancel, MessageStyle::QuestionYesNo}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            inNext<QMessageBox>([key](QMessageBox& box) {
                EXPECT_EQ(box.textFormat(), Qt::PlainText);
                EXPECT_EQ(box.text(), "<b>\none\ntwo");
                QTest::keyClick(&box, key);
            });
            EXPECT_EQ(desktop.showMessage({"<b>\rone\r\ntwo", style}), key == Qt::Key_Return);
        }
    }
}

TEST_F(DesktopTest, DialogsBelongToTheWindowEvenWhileItIsNotActive)
{
    QWidget window;
    window.show();
    // There is no wait for activation here, so no window is active yet, as the helper checks. The
    // dialog has to find its parent in another way.
    const auto expectItAsNextParent = [&] {
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
        inNext<QDialog>([&](QDialog& dialog) {
            EXPECT_EQ(dialog.parentWidget(), &window);
            dialog.reject();
        });
    };
    expectItAsNextParent();
    desktop.showMessage({"Where is it?"});
    expectItAsNextParent();
    desktop.chooseFile({FileDialog::Open, "", "All|*.*", ""});
}

TEST_F(DesktopTest, FileDialogsReturnTheNameAsItIsGiven)
{
    const QString page = write("site/index.html");
    const QString quoted = write(R"(my "best" site/index.html)");
    // The folder v2 really exists, so a dialog that took the quoted part of Guide "v2".chm for a
    // name of its own would find it.
    write("site/v2/index.html");
    const struct {
        QStringList typed; // each followed by Return
        QString chosen;
    } cases[] = {
        {{""}, page},
        {{"missing"}, path("site/missing")},
        {{R"(Guide "v2".chm)"}, path(R"(site/Guide "v2".chm)")},
        {{R"(~/5" disk.chm)"}, QDir::home().filePath(R"(5" disk.chm)")},
        {{quoted}, quoted},
        {{R"(../my "best" site)", "index.html"}, quoted},
    };
    for (const auto kind : {FileDialog::Open, FileDialog::Save}) {
        for (const auto& entry : cases) {
            inNext<QFileDialog>([&](QFileDialog& dialog) {
                auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                // Keys typed before the field has the focus could be lost.
                EXPECT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, Patience));
                name->selectAll();
                for (const QString& line : entry.typed) {
                    QTest::keyClicks(name, line);
                    QTest::keyClick(name, Qt::Key_Return);
                }
                // If the entry did not close the dialog, this does, and the result "cancelled"
                // fails the comparison instead of leaving the test stuck.
                if (dialog.isVisible())
                    dialog.reject();
            });
            EXPECT_EQ(desktop.chooseFile({kind, "", "Help |*.chm", page}).value_or("cancelled"), entry.chosen);
        }
    }
}

TEST_F(DesktopTest, PatternsIgnoreCaseAndStarDotStarIsEverything)
{
    for (const QString name : {"a.HTML", "b.htm", "README"})
        write("site/" + name);
    inNext<QFileDialog>([](QFileDialog& dialog) {
        const auto* list = dialog.findChild<QListView*>("listView");
        const auto lists = [&](int count) {
            // The dialog's model reads the folder in the background, so the count is waited for.
            return QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == count; }, Patience);
        };
        EXPECT_TRUE(lists(2));
        // The key moves on to the second filter, under which README, a name without a dot, has to
        // appear too.
        QTest::keyClick(dialog.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
        EXPECT_TRUE(lists(3));
        dialog.reject();
    });
    EXPECT_FALSE(desktop.chooseFile({FileDialog::Open, "", "Pages |*.html;*.HTM|All|*.*", path("site/new")}));
}

} // namespace
