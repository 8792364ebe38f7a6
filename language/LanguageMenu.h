#pragma once

#include "MODTranslate.h"

class QAction;

/// The choice of language: the pop-up menu of language files, and the setting that remembers the last one chosen.
/// The window must hold MNlangue with its entries, FileLNG and BTtranslate.
class LanguageMenu {
public:
    LanguageMenu(QWidget& form, MODTranslate& reader, Platform& host, const FileSystem& files);

    /// Gives each language file of the program's folder an entry. To be called once.
    void fill();

    /// Under the lower-left corner of BTtranslate.
    void popUp();

    /// Applies the language chosen in an earlier run.
    void restoreChoice();

    void explainTranslating();

private:
    void offer(QAction& entry);
    void choose(const QString& LanguageFile);

    QWidget& window;
    MODTranslate& translator;
    Platform& platform;
    const FileSystem& FileSys;
};
