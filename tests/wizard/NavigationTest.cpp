/*
 * Walks through the wizard's pages and checks which buttons each step leaves enabled, using the
 * short text from state(). Leaving the files page runs a check of both paths; once passed, it
 * enables "end", which stays so until a path changes or another conversion is begun. The last test
 * covers the depth control on the options page.
 */
#include "WindowTest.h"

using testing::ElementsAre;

namespace {

using NavigationTest = WindowTest;

TEST_F(NavigationTest, WalksForwardAndBack)
{
    // Compares the picture on show with the hidden store it should have come from.
    const auto showsPictureOf = [&](const QString& store) {
        return static_cast<PictureBox&>(get("PIC")).picture() == static_cast<Image&>(get(store)).picture();
    };
    EXPECT_EQ(state(), "0 next");
    EXPECT_TRUE(showsPictureOf("IMstep(0)"));

    reachOptions();
    EXPECT_TRUE(showsPictureOf("IMstep(2)"));
    click("BTlast");
    EXPECT_EQ(state(), "1 last next end");
    EXPECT_TRUE(showsPictureOf("IMstep(1)"));
    click("BTlast");
    EXPECT_EQ(state(), "0 next end");
}

TEST_F(NavigationTest, ChecksBothFilesBeforeLeavingTheirPage)
{
    const QString noPage = "Le fichier HTML choisi n'existe pas !";
    const QString noChm = "Vous devez choisir un fichier CHM";
    write("x.chm/page.html");
    // Writing the output through this link would overwrite the start page itself.
    QFile::link(path("site/index.html"), path("link.chm"));
    // ".chm" may stand anywhere in the output path and in any letter case, so the folder x.chm is
    // enough in the last row. An output that is the start page is refused even when spelled with a
    // double slash or reached through a link. A folder is no start page.
    const struct {
        QString source, output, refusal;
    } cases[] = {
        {"", "", noPage},
        {"site", "a.chm", noPage},
        {"site/index.html", "", noChm},
        {"site/index.html", "a.c hm", noChm},
        {"x.chm/page.html", path("x.chm//page.html"), noChm},
        {"site/index.html", "link.chm", noChm},
        {"site/index.html", "a.Chm", ""},
        {"site/index.html", "x.chm/page.html", ""},
    };

    click("BTnext");
    for (const auto& [source, output, refusal] : cases) {
        SCOPED_TRACE((source + " -> " + output).toStdString());
        platform.messages.clear();
        type("TXTsource", source);
        type("TXTcible", output);
        click("BTnext");
        if (refusal.isEmpty()) {
            EXPECT_EQ(state(), "2 last end");
            click("BTlast");
        } else {
            EXPECT_EQ(state(), "1 last next");
            EXPECT_THAT(platform.messages, ElementsAre(critical(refusal)));
        }
    }
}

TEST_F(NavigationTest, AChangeToEitherPathUndoesTheCheck)
{
    reachOptions();
    click("BTlast");
    // The title is not part of the check, so "end" stays enabled.
    type("TXTtitre", "Title");
    EXPECT_EQ(state(), "1 last next end");

    // The relative index.html is found because choosing the start page made site/ the current
    // folder. Next and back repeat the check and restore "end" for the following round.
    for (const auto& [box, value] : {std::pair{"TXTsource", "index.html"}, {"TXTcible", "other.chm"}}) {
        type(box, value);
        EXPECT_EQ(state(), "1 last next");
        click("BTnext");
        click("BTlast");
        EXPECT_EQ(state(), "1 last next end");
    }
}

TEST_F(NavigationTest, TheFinalPageIsLeftOnlyToConvertAnotherFile)
{
    reachOptions();
    click("BTlast");
    click("BTend");
    // Next was enabled on the files page and is carried over; clicking it here changes no page and
    // only disables it.
    EXPECT_EQ(state(), "3 next");
    click("BTnext");
    EXPECT_EQ(state(), "3");

    click("BTconvertOther");
    EXPECT_EQ(state(), "1 last next");
    EXPECT_EQ(text("TXTsource"), path("site/index.html"));
    EXPECT_TRUE(get("BTconvertOther").isHidden() && get("BTviewResult").isHidden());
}

TEST_F(NavigationTest, TheDepthFollowsItsArrowsAndOutlivesBeingHidden)
{
    const auto clickArrow = [&](int direction, int times) {
        // y grows downwards, so +1 aims 7 pixels above the centre, at the upper arrow, and -1 as
        // far below it.
        while (times-- > 0)
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, centreOf("VSlevel") - QPoint(0, 7 * direction));
        return text("TXTlevel");
    };
    reachOptions();
    EXPECT_FALSE(get("TXTlevel").isVisible() || get("VSlevel").isVisible());

    click("OPsomAUTO");
    type("TXTlevel", "5");
    // The box takes no typing; 1 is the depth it starts with.
    EXPECT_EQ(text("TXTlevel"), "1");
    // Three steps down from 1 stop at 0, and twelve up stop at 9. One step down then gives 8, so
    // clicks beyond a limit are not saved up.
    EXPECT_EQ(clickArrow(-1, 3), "0");
    EXPECT_EQ(clickArrow(+1, 12), "9");
    EXPECT_EQ(clickArrow(-1, 1), "8");

    click("OPsomNO");
    EXPECT_FALSE(get("TXTlevel").isVisible() || get("VSlevel").isVisible());
    click("OPsomAUTO");
    EXPECT_EQ(text("TXTlevel"), "8");
}

} // namespace
