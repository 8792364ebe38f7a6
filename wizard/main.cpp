#include "Desktop.h"
#include "Form1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

int main(int, char* argv[])
{
    int argumentCount = 1; // nothing is read from the command line, not even by Qt
    const QApplication application(argumentCount, argv);
    QApplication::setApplicationName(ProductName);
    applyLook();

    // The buttons of the standard dialogs follow the desktop's language, not the wizard's.
    QTranslator dialogs;
    if (dialogs.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dialogs);

    const FileSystem FileSys(QApplication::applicationDirPath());
    Desktop desktop(FileSys);
    try {
        Form1 window(desktop, FileSys);
        window.show();
        return QApplication::exec();
    } catch (const FileError& error) {
        desktop.showMessage({error.what(), MessageStyle::Critical});
        return EXIT_FAILURE;
    }
}
