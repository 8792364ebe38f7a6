/*
 * Loads language files into the real form and checks captions, tooltips, messages and the language
 * menu. A file has a line with Brovane, a line with the window's caption, lines for controls up to
 * [END CAPTION], and then the messages. Some tests load bytes directly through the fixture's
 * translator, others pick a menu entry as a user would and restart the program to see what it
 * remembers. Message boxes, pop-ups and settings end up in the platform object, where the tests
 * read them.
 */
#include "Desktop.h"
#include "Message.h"
#include "WindowTest.h"

#include <QStyleOptionButton>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const MessageBox Invalid{"The file is invalid !", MessageStyle::Plain, "Brovane"};

class LanguageTest : public WindowTest {
protected:
    // Goes straight to the translator, so neither the menu nor the remembered choice takes part.
    void load(const QByteArray& bytes)
    {
        write("program/test.lng", bytes);
        translator.LoadLanguage(*form, "test.lng");
    }

    // The start comes after the copying because the menu lists the files found by then: entry 0 is
    // English and entry 1 French.
    void installShippedFiles()
    {
        for (const QString name : {"english.lng", "FRANCAIS.LNG"})
            QFile::copy(LANGUAGE_FOLDER "/" + name, path("program/" + name));
        start();
    }

    void choose(int entry) const { get<QAction>(QString("MNlangueChoice(%1)").arg(entry)).trigger(); }

    QStringList menu() const
    {
        QStringList entries;
        for (const QAction* entry : get("MNlangue").actions())
            entries << (entry->isSeparator() ? "---" : captionOf(*entry));
        return entries;
    }

    /// Every caption and tooltip, by its key.
    std::map<QString, QString> texts() const
    {
        std::map<QString, QString> all{{"Form1.Caption", form->windowTitle()}};
        // The pattern "." matches a name of at least one character, so objects without a name,
        // which no language file could address, are left out.
        for (const QObject* control : form->findChildren<QObject*>(QRegularExpression("."))) {
            all[control->objectName() + ".Caption"] = captionOf(*control);
            if (control->isWidgetType())
                all[control->objectName() + ".ToolTipText"] = control->property("toolTip").toString();
        }
        // Without the empty texts, the keys that remain are those a complete language file has to
        // contain.
        std::erase_if(all, [](const auto& text) { return text.second.isEmpty(); });
        return all;
    }

    // Measures the texts with the fonts in use, so it has to run after a language has been
    // applied. Labels must fit on one line and inside their parent, while buttons may wrap.
    void expectNothingClipped() const
    {
        for (const Label* label : form->findChildren<Label*>()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << label->text().toStdString();
        }
        for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            // A checkable button loses 18 pixels of its width to its mark, any other 4 to its
            // border.
            const int mark = button->isCheckable() ? 18 : 4;
            const QRect room(0, 0, button->width() - mark, button->height());
            const QRect needed = button->fontMetrics().boundingRect(room, Qt::TextWordWrap, button->text());
            EXPECT_TRUE(needed.isEmpty() || room.contains(needed)) << button->text().toStdString();
        }
        const QWidget& option = get("OPsomAUTO");
        QStyleOptionButton look;
        look.initFrom(&option);
        // The option's text starts to the right of its round mark. It is measured by itself
        // because it must end before the field TXTlevel, which stands beside it.
        const int start = option.x() + option.style()->subElementRect(QStyle::SE_RadioButtonContents, &look).left();
        EXPECT_LT(start + option.fontMetrics().horizontalAdvance(caption("OPsomAUTO")), get("TXTlevel").x());
    }

    MODTranslate translator{platform, FileSys};
};

TEST_F(LanguageTest, AppliesCaptionsAndTooltipsAsPlainText)
{
    // Keys ignore case, a value runs from the first equals sign to the end of the line, and the
    // end marker may stand anywhere in its line. A blank before the sign or a missing index makes
    // a key that fits no control. Such lines are passed over without an error.
    load("a Brovane file\r\n"
         "Form1.Caption=[*] HTML => CHM [*][*]\r\n"
         "btnext.CAPTION=R&D=1\r\n"
         "BTnext.ToolTipText=<b>Next</b>\r\n"
         "BTlast.Caption =blank before the sign\r\n"
         "BTend.Caption=\r\n"
         "Frame(1).Caption=Two\r\n"
         "Frame.Caption=no index\r\n"
         "TXTtitre.Caption=has none\r\n"
         "TXTtitre.ToolTipText=Title\r\n"
         "LBLversion.Caption=<i>A much longer version</i>\r\n"
         "here: [END CAPTION]");

    EXPECT_THAT(platform.messages, IsEmpty());
    // Qt takes [*] in a title as the place of its mark for unsaved changes, so the title is read
    // from the native window, where it shows what the user sees.
    EXPECT_EQ(form->windowHandle()->title(), "[*] HTML => CHM [*][*]");
    EXPECT_EQ(caption("BTnext"), "R&D=1");
    EXPECT_TRUE(get<Button>("BTnext").shortcut().isEmpty());
    EXPECT_TRUE(get("BTnext").toolTip().contains("&lt;b&gt;Next"));
    EXPECT_EQ(caption("BTlast"), "< Précédent");
    EXPECT_EQ(caption("BTend"), "");
    EXPECT_EQ(caption("Frame(0)"), "Etape 01");
    EXPECT_EQ(caption("Frame(1)"), "Two");
    EXPECT_EQ(text("TXTtitre"), "");
    EXPECT_EQ(get("TXTtitre").toolTip(), "Title");
    EXPECT_GE(get("LBLversion").width(), form->fontMetrics().horizontalAdvance("<i>A much longer version</i>"));
}

TEST_F(LanguageTest, ControlsKeepEarlierTextsButMessagesDoNot)
{
    load("Brovane\nA\nBTnext.Caption=Next\n[END CAPTION]\n\nno sign\nLe fichier =first\nLE FICHIER =second\nPRÊT=a=b");
    // The blank at the end belongs to the key. Of two keys that differ only in case the first one
    // counts, and a text without a translation comes back as it is.
    EXPECT_EQ(translator.TranslateText("Le fichier "), "first");
    EXPECT_EQ(translator.TranslateText("Le fichier"), "Le fichier");
    EXPECT_EQ(translator.TranslateText("prêt"), "a=b");

    load("Brovane\nB\n[END CAPTION]\n");
    // The second file does not mention BTnext, so its caption stays, while the messages are
    // replaced as a whole.
    EXPECT_EQ(caption("BTnext"), "Next");
    EXPECT_EQ(translator.TranslateText("Le fichier "), "Le fichier ");
}

TEST_F(LanguageTest, AnInvalidFileChangesAtMostTheWindowsCaption)
{
    // The window's caption is taken from the second line before the rest is checked, so it changes
    // even when the file then fails. The other captions must wait until the end marker has been
    // found. "Brovane" and the marker must match in case. A blank line before the marker or a key
    // given twice also makes the file invalid.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "Before"},
        {"BROVANE\nNew\n[END CAPTION]", "Before"},
        {"Brovane\n", "Before"},
        {"Brovane\n\n", " "}, // without the blank, the title bar would show the program's name
        {"Brovane\n[END CAPTION]\n", "[END CAPTION]"},
        {"Brovane\nNew\nBTnext.Caption=x\n\n[END CAPTION]", "New"},
        {"Brovane\nNew\nBTnext.Caption=x\n[end caption]", "New"},
        {"Brovane\nNew\nBTnext.Caption=x\nbtnext.caption=y\n[END CAPTION]", "New"},
    };
    for (const auto& [bytes, title] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        // The messages pile up over the cases, so they are cleared for ElementsAre to see just
        // one.
        platform.messages.clear();
        load("Brovane\nBefore\n[END CAPTION]\nkey=kept");
        load(bytes);
        EXPECT_THAT(platform.messages, ElementsAre(Invalid));
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(caption("BTnext"), "Suivant >");
        EXPECT_EQ(translator.TranslateText("key"), "kept");
    }
}

TEST_F(LanguageTest, TheMenuOpensUnderItsButtonAndListsTheFiles)
{
    // The slash makes folder.lng a folder, which must not be listed, and neither must the hidden
    // file. The caption in each file is the file's own name, so the window's title tells which one
    // was loaded.
    for (const QString name : {"R&D.lng", "b.LNG", "A.lng", ".hidden.lng", "folder.lng/x", "notes.txt"})
        write("program/" + name, "Brovane\n" + name.toUtf8() + "\n[END CAPTION]");
    start();

    click("BTtranslate", Qt::MiddleButton);
    // The division gives the point (242, 275) inside the form.
    EXPECT_THAT(platform.popUps, ElementsAre(form->mapToGlobal(QPoint(3630 / 15, 4125 / 15))));
    EXPECT_EQ(focus(), "PIC");
    EXPECT_THAT(menu(), ElementsAre("A.lng", "b.LNG", "R&D.lng", "---", "Other ..."));
    choose(2);
    EXPECT_EQ(form->windowTitle(), "R&D.lng");

    // The first entry now bears the caption b.LNG, and choosing it loads that file instead of
    // A.lng. An entry's caption is thus also the name of the file it opens.
    load("Brovane\n\nMNlangueChoice(0).Caption=b.LNG\n[END CAPTION]");
    choose(0);
    EXPECT_EQ(form->windowTitle(), "b.LNG");
}

TEST_F(LanguageTest, TheRealMenuPopsUpAndTakesOnlyTheLeftButton)
{
    auto& MNlangue = get<QMenu>("MNlangue");
    const QPoint corner(100, 120);
    Desktop(FileSys).popUp(MNlangue, corner);
    ASSERT_TRUE(MNlangue.isVisible());
    EXPECT_EQ(MNlangue.pos(), corner);

    const QPoint entry = MNlangue.actionGeometry(MNlangue.actions().first()).center();
    // The left button comes last because it closes the menu, which the other two must leave open.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QTest::mouseClick(&MNlangue, button, {}, entry);
        EXPECT_EQ(platform.settings.contains("option/langue"), button == Qt::LeftButton);
        EXPECT_EQ(MNlangue.isVisible(), button != Qt::LeftButton);
    }
}

TEST_F(LanguageTest, AChoiceIsRememberedEvenWhenItIsInvalid)
{
    EXPECT_THAT(menu(), ElementsAre("#", "---", "Other ..."));
    choose(0);
    EXPECT_EQ(platform.settings["option/langue"], "#");
    start();
    // The first message comes from the choice and the second from the restart, which tries the
    // remembered "#" again.
    EXPECT_THAT(platform.messages, ElementsAre(Invalid, Invalid));
}

TEST_F(LanguageTest, TheFrenchFileIsReadFromTheMenuButNotAtStartUp)
{
    // Only the first of the messages has a translation here, so the box below starts with "One"
    // and goes on in the original French.
    write("program/FRANCAIS.LNG", "Brovane\nFrom the file\n[END CAPTION]\n" + Message::ToTranslate.toUtf8() + "=One");
    start();
    choose(0);
    EXPECT_EQ(form->windowTitle(), "From the file");

    get<QAction>("MNlangueOther").trigger();
    EXPECT_THAT(
        platform.messages,
        ElementsAre(MessageBox{"One\r\n"
                               "ouvrez un fichier .LNG (du répertoire de l'application) avec un editeur de texte,\r\n"
                               "traduisez les lignes du fichier et enregistrez le sous un autre nom.\r\n"
                               "La version francaise est de hi@doruvel.example",
                               MessageStyle::Information}));

    start();
    // The restart shows the built-in French caption, although the file chosen before has another
    // one.
    EXPECT_EQ(form->windowTitle(), "Brovane : Assistant Conversion HTMLs => CHM");
}

TEST_F(LanguageTest, TheShippedFilesAreComplete)
{
    installShippedFiles();
    // The site, the mail address and the menu's entries need no translation, so their captions may
    // be missing from a file.
    const QRegularExpression withoutWords(R"(^(LBLsite|LBLmail|MNlangue|MNlangueChoice\(.\))\.Caption)");
    for (const QString name : {"english.lng", "FRANCAIS.LNG"}) {
        const QByteArray file = read("program/" + name);
        QStringList keys(Message::All.begin(), Message::All.end());
        for (const auto& [key, text] : texts())
            if (!key.contains(withoutWords))
                keys << key;
        for (const QString& key : keys)
            EXPECT_TRUE(file.contains('\n' + key.toUtf8() + '=')) << (name + " lacks " + key).toStdString();
    }
}

TEST_F(LanguageTest, EnglishOutlivesARestartFitsAndLeadsBackToFrench)
{
    installShippedFiles();
    const auto french = texts();
    expectNothingClipped();

    choose(0);
    start();
    expectNothingClipped();
    // Two steps without a chosen page bring up an error, which shows that the messages are English
    // after the restart too.
    click("BTnext");
    click("BTnext");
    EXPECT_THAT(platform.messages, ElementsAre(critical("The chosen HTML file does not exist!")));

    choose(1);
    // Controls keep the texts that a file does not mention, so the two maps agree only if the
    // French file sets back all that the English one changed.
    EXPECT_EQ(texts(), french);
    translator.LoadLanguage(*form, "FRANCAIS.LNG");
    for (const QString& message : Message::All)
        EXPECT_EQ(translator.Messages.find(message), message);
}

} // namespace
