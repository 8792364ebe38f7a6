/*
 * Turns the lines of a language file into captions, tooltips and a message catalog. apply takes
 * the lines in order: two header lines, control records up to the end marker, then message
 * records. The control records pass through a temporary catalog, so that no control changes until
 * every one of them has been accepted.
 */
#include "MODTranslate.h"

#include "Captions.h"

#include <QWidget>

#include <algorithm>

namespace {

/// False for a line without "=", and for a key that is already there.
bool addRecord(Catalog& catalog, const QString& line)
{
    const qsizetype equals = line.indexOf('=');
    return equals >= 0 && catalog.add(line.left(equals), line.mid(equals + 1));
}

void translateControls(QWidget& TargetForm, const Catalog& Captions)
{
    for (QObject* CurrentControl : TargetForm.findChildren<QObject*>()) {
        const QString name = CurrentControl->objectName();
        if (name.isEmpty())
            continue;
        if (const auto caption = Captions.find(name + ".Caption"))
            setCaption(*CurrentControl, *caption);
        if (const auto tooltip = Captions.find(name + ".tooltiptext"))
            setTooltip(*CurrentControl, *tooltip);
    }
}

} // namespace

void MODTranslate::LoadLanguage(QWidget& TargetForm, const QString& LanguageFile)
{
    if (!apply(TargetForm, FileSys.readLines(FileSys.programFile(LanguageFile))))
        platform.showMessage({"The file is invalid !"});
}

bool MODTranslate::apply(QWidget& TargetForm, const QStringList& lines)
{
    if (lines.size() < 2 || !lines[0].contains(ProductName))
        return false;
    // Without an "=" indexOf gives -1, and mid(0) takes the whole line as the caption.
    setWindowCaption(TargetForm, lines[1].mid(lines[1].indexOf('=') + 1));

    const auto first = lines.begin() + 2;
    const auto marker = std::find_if(first, lines.end(), [](auto& line) { return line.contains("[END CAPTION]"); });
    Catalog Captions;
    // all_of stops at the first line that addRecord refuses, so a single blank line or repeated
    // key before the marker rejects the file. Messages still holds the previous language then.
    if (marker == lines.end() || !std::all_of(first, marker, [&](auto& line) { return addRecord(Captions, line); }))
        return false;
    translateControls(TargetForm, Captions);

    Messages = {};
    std::for_each(marker + 1, lines.end(), [this](auto& line) { addRecord(Messages, line); });
    return true;
}
