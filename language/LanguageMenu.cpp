#include "LanguageMenu.h"

#include "Captions.h"
#include "Message.h"

#include <QListWidget>
#include <QMenu>

namespace {

// At start-up, exactly this default means the built-in texts. From the menu it is a file like any other.
const Setting LanguageSetting{"option/langue", "FRANCAIS.LNG"};

QString entryName(int index)
{
    return QString("MNlangueChoice(%1)").arg(index);
}

} // namespace

LanguageMenu::LanguageMenu(QWidget& form, MODTranslate& reader, Platform& host, const FileSystem& files)
    : window(form), translator(reader), platform(host), FileSys(files)
{
}

void LanguageMenu::fill()
{
    auto* FileLNG = window.findChild<QListWidget*>("FileLNG");
    auto* MNlangue = window.findChild<QMenu*>("MNlangue");
    auto* MNlangueSep = window.findChild<QAction*>("MNlangueSep");

    // The first entry is there from the start, and stays as "#" when there is no file.
    auto* entry = window.findChild<QAction*>(entryName(0));
    offer(*entry);

    FileLNG->addItems(FileSys.listFiles(FileSys.programFolder(), "*.lng"));
    for (int index = 0; index < FileLNG->count(); ++index) {
        if (index > 0) {
            entry = new QAction(MNlangue);
            entry->setObjectName(entryName(index));
            MNlangue->insertAction(MNlangueSep, entry);
            offer(*entry);
        }
        setCaption(*entry, FileLNG->item(index)->text());
    }
}

void LanguageMenu::popUp()
{
    const auto* BTtranslate = window.findChild<QWidget*>("BTtranslate");
    platform.popUp(*window.findChild<QMenu*>("MNlangue"), BTtranslate->mapToGlobal(QPoint(0, BTtranslate->height())));
}

void LanguageMenu::restoreChoice()
{
    const QString LanguageFile = platform.read(LanguageSetting);
    if (LanguageFile != LanguageSetting.defaultValue)
        translator.LoadLanguage(window, LanguageFile);
}

void LanguageMenu::explainTranslating()
{
    QStringList lines;
    for (const QString& line : {Message::ToTranslate, Message::OpenAFile, Message::SaveACopy, Message::Credit})
        lines << translator.TranslateText(line);
    platform.showMessage({lines.join("\r\n"), MessageStyle::Information});
}

void LanguageMenu::offer(QAction& entry)
{
    // The caption is the only record of the file: a language file that renames the entry changes what it loads.
    QObject::connect(&entry, &QAction::triggered, &window, [this, &entry] { choose(captionOf(entry)); });
}

void LanguageMenu::choose(const QString& LanguageFile)
{
    platform.store(LanguageSetting, LanguageFile);
    translator.LoadLanguage(window, LanguageFile);
}
