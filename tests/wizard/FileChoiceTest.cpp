/*
 * Checks how the boxes for paths and title, and the current folder, follow the answers given to
 * the file dialogs. The fixture's constructor clicks Next, so each test begins on the files page.
 */
#include "WindowTest.h"

using testing::ElementsAre;

namespace {

class FileChoiceTest : public WindowTest {
protected:
    FileChoiceTest() { click("BTnext"); }

    QStringList boxes() const { return {text("TXTsource"), text("TXTcible"), text("TXTtitre")}; }
};

TEST_F(FileChoiceTest, AStartPageFillsTheRestAndACancelEmptiesThePaths)
{
    // The folder's name contains the page's, so cutting the path at the first "index.html" would
    // give the wrong folder.
    const QString page = write("index.html.old/index.html");
    type("TXTtitre", "Mine");

    chooseStartPage(page);
    EXPECT_THAT(boxes(), ElementsAre(page, page + ".chm", "index.html"));
    EXPECT_EQ(QDir::currentPath(), path("index.html.old"));

    // Nothing is queued, so this is a cancel: both paths go, the title stays.
    click("BTsource");
    EXPECT_THAT(boxes(), ElementsAre("", "", "index.html"));

    // A folder that does not exist fills the boxes all the same, but the current directory stays
    // where it was, without a message.
    chooseStartPage("nowhere/a.htm");
    EXPECT_THAT(boxes(), ElementsAre(path("nowhere/a.htm"), path("nowhere/a.htm.chm"), "a.htm"));
    EXPECT_EQ(QDir::currentPath(), path("index.html.old"));
    EXPECT_THAT(platform.messages, ElementsAre());
}

TEST_F(FileChoiceTest, TheSaveDialogInheritsWhatEarlierDialogsLeft)
{
    platform.choices = {"/out/first"};
    click("BTcible");
    type("TXTcible", "typed");
    click("BTcible"); // cancelled, which is no failure yet
    EXPECT_EQ(text("TXTcible"), "/out/first");

    chooseStartPage("site/index.html");
    // This cancel empties the box, while the one before the open dialog brought back the last
    // chosen name. The dialog also takes over the open dialog's title and file name.
    click("BTcible");
    EXPECT_EQ(text("TXTcible"), "");

    const QString title = "Selectionner un fichier HTML";
    const QString chm = "Fichiers CHM |*.chm";
    EXPECT_THAT(
        platform.dialogs,
        ElementsAre(FileDialog{FileDialog::Save, "", chm, ""}, FileDialog{FileDialog::Save, "", chm, "/out/first"},
                    FileDialog{FileDialog::Open, title, "Fichiers HTML |*.html;*.HTM|Tous les fichiers|*.*", ""},
                    FileDialog{FileDialog::Save, title, chm, path("site/index.html")}));
}

} // namespace
