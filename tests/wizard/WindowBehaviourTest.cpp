/*
 * Drives the real form with simulated mouse, keys and timer ticks, and checks focus, help, links
 * and animations. The platform object records what the form asks of the system, such as help
 * pages, dialogs, messages and opened addresses, and the tests read or clear these records between
 * steps. Several tests walk through the pages in a fixed order, so a click often depends on the
 * page that the one before it led to.
 */
#include "WindowTest.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

namespace {

class WindowBehaviourTest : public WindowTest {
protected:
    /// The controls that Tab visits after PIC, until it comes back there.
    QString tabStops() const
    {
        get("PIC").setFocus();
        QStringList names;
        // The first press comes before the test, so PIC itself is not listed. The limit of 50 ends
        // the loop if the focus never comes back.
        for (press(Qt::Key_Tab); focus() != "PIC" && names.size() < 50; press(Qt::Key_Tab))
            names << focus();
        return names.join(' ');
    }

    Picture shown() const { return static_cast<PictureBox&>(get("PIC")).picture(); }
    Picture stored(const QString& name) const { return static_cast<Image&>(get(name)).picture(); }
};

TEST_F(WindowBehaviourTest, TabVisitsEachPageInOrder)
{
    EXPECT_EQ(focus(), "BThelp");
    // PIC has tab index 25, so the round goes on with 44 and 45 and then wraps to 2, 4 and 5.
    // BTend (1) and BTlast (3) are disabled and passed over.
    EXPECT_EQ(tabStops(), "FileLNG BTtranslate BThelp BTnext BTcancel");
    reachOptions();
    click("OPsomAUTO");
    // Tab stops only at the checked option of a group, which is why OPsomNO is missing.
    EXPECT_EQ(tabStops(), "FileLNG BTend BThelp BTlast BTcancel OPsomAUTO VSlevel TXTlevel CHKrecherche");
    click("BTlast");
    EXPECT_EQ(tabStops(), "FileLNG BTend BThelp BTlast BTnext BTcancel BTsource TXTsource TXTcible BTcible TXTtitre");
    click("BTend");
    EXPECT_EQ(tabStops(), "FileLNG BTlog BThelp BTnext BTcancel BTviewResult BTconvertOther");
}

TEST_F(WindowBehaviourTest, HelpOpensAtTheContextOfTheFocus)
{
    click("BTnext");
    for (const auto& [box, context] : {std::pair{"TXTsource", 2000}, {"TXTcible", 3000}, {"TXTtitre", 1000}}) {
        platform.helps.clear();
        click(box);
        press(Qt::Key_F1);
        // A click on BThelp leaves the focus in the box, so F1 and both mouse buttons ask for the
        // same context.
        click("BThelp");
        click("BThelp", Qt::RightButton);
        const auto page = Pair(path("program/Brovane.chm"), context);
        EXPECT_THAT(platform.helps, ElementsAre(page, page, page));
    }
}

TEST_F(WindowBehaviourTest, KeysDoNotStandInForAPressOfTheMouse)
{
    for (const char* button : {"BThelp", "BTtranslate"}) {
        get(button).setFocus();
        press(Qt::Key_Space);
    }
    get("BTnext").setFocus();
    press(Qt::Key_Return);
    press(Qt::Key_Escape);

    EXPECT_THAT(platform.helps, IsEmpty());
    EXPECT_THAT(platform.popUps, IsEmpty());
    EXPECT_EQ(state(), "0 next");
}

TEST_F(WindowBehaviourTest, TheMouseHandsTheFocusToThePictureAndTheKeyboardDoesNot)
{
    reachOptions();
    click("BTend");
    for (const char* button : {"BTlog", "BTviewResult", "BTconvertOther", "BTsource", "BTcible"}) {
        // Right comes before left, because a left click on BTconvertOther leaves the final page.
        // It leads to the page with BTsource and BTcible, which therefore stand last in the list.
        for (const Qt::MouseButton mouse : {Qt::RightButton, Qt::LeftButton}) {
            get("BThelp").setFocus();
            click(button, mouse);
            EXPECT_EQ(focus(), "PIC") << button;
        }
    }

    // The clicks above opened dialogs too; from here on only the one from the Space key may count.
    platform.dialogs.clear();
    get("BTsource").setFocus();
    press(Qt::Key_Space);
    EXPECT_EQ(platform.dialogs.size(), 1U);
    EXPECT_EQ(focus(), "BTsource");
}

TEST_F(WindowBehaviourTest, AButtonThatIsDisabledOrHiddenLeavesTheFocusToThePicture)
{
    const auto focusAfter = [&](const QString& button) {
        get(button).setFocus();
        press(Qt::Key_Space);
        return focus();
    };
    EXPECT_EQ(focusAfter("BTnext"), "BTnext");
    chooseStartPage("site/index.html");
    // Each press moves the form on: to the options, to the final page, back to the files and then
    // to the first page. On arrival the button just pressed is disabled or hidden, so the order of
    // the list matters.
    for (const char* button : {"BTnext", "BTend", "BTconvertOther", "BTlast"})
        EXPECT_EQ(focusAfter(button), "PIC") << button;
    EXPECT_EQ(state(), "0 next");
}

TEST_F(WindowBehaviourTest, OptionsTakeAClickBesideTheirText)
{
    reachOptions();
    // OPsomNO starts out checked, so OPsomAUTO goes first; otherwise the click on OPsomNO would
    // prove nothing.
    for (const char* name : {"OPsomAUTO", "OPsomNO", "CHKrecherche"}) {
        const auto& option = get<QAbstractButton>(name);
        const QPoint corner = option.mapTo(form.get(), option.rect().bottomRight());
        // Sent to the window rather than the option, so that Qt itself has to find the control
        // under the point.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, corner);
        EXPECT_TRUE(option.isChecked()) << name;
    }
}

TEST_F(WindowBehaviourTest, LinksOpenTheirAddressesWhateverTheyShow)
{
    setCaption(get("LBLsite"), "elsewhere");
    platform.shellResult = ShellResult::NoAssociation;
    click("LBLsite");
    QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, centreOf("LBLmail"));
    // Counted before the release: the right button opens the mail link as soon as it goes down.
    EXPECT_EQ(platform.opened.size(), 2U);
    QTest::mouseRelease(form->windowHandle(), Qt::RightButton, {}, centreOf("LBLmail"));
    // The first question is answered with no and the second with yes, so two questions lead to one
    // download.
    platform.answers = {false, true};
    click("Label5");
    click("Label5");

    const auto opens = [](const QString& address) { return Field(&ShellRequest::document, address); };
    EXPECT_THAT(platform.opened, ElementsAre(opens("https://doruvel.example"), opens("mailto:hi@doruvel.example"),
                                             opens(DownloadAddress)));
    const MessageBox question{"Voulez vous téléchager cette utilitaire depuis :\r\n" + DownloadAddress,
                              MessageStyle::QuestionYesNo};
    // Only the questions are listed, so the failed openings brought no message.
    EXPECT_THAT(platform.messages, ElementsAre(question, question));
}

TEST_F(WindowBehaviourTest, ADoubleClickOpensALinkOnce)
{
    for (const char* link : {"LBLsite", "LBLmail"}) {
        platform.opened.clear();
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, centreOf(link));
        EXPECT_EQ(platform.opened.size(), 1U) << link;
    }
}

TEST_F(WindowBehaviourTest, TheStripRunsFromTheStartAndLoopsWithoutAJump)
{
    const Form1 fresh(platform, FileSys); // its timer has had no time to tick
    QWidget& strip = *fresh.findChild<QWidget*>("ICOie");
    ASSERT_EQ(strip.y(), 16);
    EXPECT_TRUE(fresh.findChild<QTimer*>("Timer")->isActive());
    // Tick 0 jumps from 16 to -44, tick 15 is back at 16, and tick 16 jumps again.
    for (int step = 0; step <= 16; ++step) {
        QMetaObject::invokeMethod(fresh.findChild<QTimer*>("Timer"), "timeout");
        EXPECT_EQ(strip.y(), -44 + 4 * (step % 16));
    }

    const auto sceneAt = [&](int top) {
        strip.move(strip.x(), top);
        return strip.parentWidget()->grab().toImage();
    };
    // Shows that the comparison can tell two scenes apart, without which the next check would mean
    // little.
    EXPECT_TRUE(sceneAt(16) != sceneAt(-44));
    // From 16 to -48 is 64 pixels, one full cycle of 16 steps of 4.
    EXPECT_TRUE(sceneAt(16) == sceneAt(-44 - 4)) << "the last scene must look like the one before the first";
}

TEST_F(WindowBehaviourTest, TheFlagWavesOnTheFinalPageOnly)
{
    reachOptions();
    get<QTimer>("TimerEND").setInterval(std::chrono::hours(1)); // only the test makes it tick
    click("BTend");
    EXPECT_FALSE(get("ICOie").isVisible() || get("ICOouvert").isVisible() || get<QTimer>("Timer").isActive());
    EXPECT_TRUE(get("ICOfermer").isVisible());
    EXPECT_EQ(shown(), stored("IMstep(2)"));
    tick("TimerEND");
    EXPECT_EQ(shown(), stored("ImageEND(1)"));

    click("BTconvertOther");
    EXPECT_TRUE(get("ICOie").isVisible() && get("ICOouvert").isVisible() && get<QTimer>("Timer").isActive());
    EXPECT_FALSE(get<QTimer>("TimerEND").isActive());

    click("BTnext");
    click("BTend");
    tick("TimerEND");
    // The tick count carries over from the first conversion: the second tick makes it 2, which is
    // even and picks ImageEND(0).
    EXPECT_EQ(shown(), stored("ImageEND(0)"));
}

} // namespace
