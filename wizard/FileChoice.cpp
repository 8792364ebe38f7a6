/*
 * Runs the open and save dialogs and puts their results into the path and title fields. Both
 * dialogs share CommonDialog1, so the settings one leaves there are still present when the other
 * opens.
 */
#include "Form1.h"

#include <QDir>

QString Form1::ChoisirFichier(const QString& FILTRE, QString& File, const QString& DialogTitle,
                              const QString& DefaultFile)
{
    CommonDialog1.CancelError = true;
    CommonDialog1.FileName = DefaultFile;
    if (!DialogTitle.isEmpty())
        CommonDialog1.DialogTitle = DialogTitle;
    CommonDialog1.Filter = FILTRE;

    // On a cancel File keeps its old value, so SourceTitle still names the previous page.
    if (CommonDialog1.ShowOpen() != 0)
        return {};
    File = CommonDialog1.FileTitle();
    return CommonDialog1.FileName;
}

QString Form1::EnregistrerSousHTML(QString& File, const QString& DialogTitle, int& ErrNumber)
{
    if (!DialogTitle.isEmpty())
        CommonDialog1.DialogTitle = DialogTitle;
    CommonDialog1.Filter = "Fichiers CHM |*.chm";

    ErrNumber = CommonDialog1.ShowSave();
    if (ErrNumber != 0)
        return {};
    File = CommonDialog1.FileTitle();
    return CommonDialog1.FileName;
}

void Form1::chooseStartPage()
{
    const QString page = ChoisirFichier("Fichiers HTML |*.html;*.HTM|Tous les fichiers|*.*", SourceTitle,
                                        "Selectionner un fichier HTML", "");
    // A cancel empties both path fields but leaves WorkFolder and the title alone.
    TXTsource->setText(page);
    if (page.isEmpty()) {
        TXTcible->clear();
        return;
    }
    TXTcible->setText(page + ".chm");
    // Keeps the last separator: "/docs/a.html" gives "/docs/".
    WorkFolder = page.left(page.lastIndexOf(FileSys.separator()) + 1);
    QDir::setCurrent(WorkFolder); // a folder that cannot be entered is reported by whichever step needs it
    TXTtitre->setText(SourceTitle);
}

void Form1::chooseOutput()
{
    QString File;
    int ErrNumber = 0;
    TXTcible->setText(EnregistrerSousHTML(File, "", ErrNumber));
}
