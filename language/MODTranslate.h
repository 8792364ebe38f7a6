#pragma once

#include "Catalog.h"
#include "FileSystem.h"
#include "Platform.h"

/// The message catalog, and the reader of language files. Such a file holds:
///
///     a line with "Brovane" in it
///     anything=the window's caption
///     BTnext.Caption=Next >             one line for each caption and tooltip, and no other line
///     Frame(0).ToolTipText=...
///     a line with "[END CAPTION]" in it
///     French message=its translation    any number; other lines are skipped
///
/// A line is split at its first "=". Nothing is trimmed or unescaped.
class MODTranslate {
public:
    MODTranslate(Platform& host, const FileSystem& files) : platform(host), FileSys(files) {}

    /// The catalog's text for a French message, or the message itself.
    QString TranslateText(const QString& Key) const { return Messages.find(Key).value_or(Key); }

    /// Applies a file of the program's folder to the controls that it names by their object names, and replaces
    /// Messages whole. An invalid file is reported to the user, and changes at most the window's caption.
    void LoadLanguage(QWidget& TargetForm, const QString& LanguageFile);

    Catalog Messages;

private:
    bool apply(QWidget& TargetForm, const QStringList& lines);

    Platform& platform;
    const FileSystem& FileSys;
};
