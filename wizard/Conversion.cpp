/*
 * Runs one conversion: checks the start page, writes the project, compiles and reports.
 * CreateHHP() gathers the fields into a ProjectFile, and CreateTheCHM() runs only if that could be
 * written. The outcome comes back in ChmDone, which decides the closing text and whether
 * BTviewResult is seen.
 */
#include "Form1.h"

#include "InputBlocker.h"
#include "Message.h"
#include "ProjectFile.h"

#include <QGuiApplication>

void Form1::convert()
{
    // A missing start page ends the attempt here, before the page, the cursor or the buttons
    // change.
    if (!FileSys.FileExists(TXTsource->text())) {
        platform.showMessage({TranslateText(Message::TheFile) + TXTsource->text() + TranslateText(Message::IsGone),
                              MessageStyle::Critical});
        return;
    }

    showPage(FinalPage);
    LBLend->setCaption(TranslateText(Message::Converting));
    ShowEndAnimation();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    BTlast->setEnabled(false);
    BTend->setEnabled(false);
    {
        const InputBlocker noInput(*this);
        // CreateTheCHM() is skipped when the project fails, so an earlier success has to be
        // cleared here.
        ChmDone = false;
        if (CreateHHP())
            CreateTheCHM();
    }
    BTviewResult->setVisible(ChmDone);
    LBLend->setCaption(TranslateText(ChmDone ? Message::Ready : Message::Impossible));
    QGuiApplication::restoreOverrideCursor();
    BTconvertOther->show();
}

bool Form1::CreateHHP()
{
    // The compiler would count a relative path from the project's folder; the user meant the current one.
    const ProjectFile project{
        .WorkFolder = WorkFolder,
        .separator = FileSys.separator(),
        .startPage = FileSys.absolutePath(TXTsource->text()),
        .output = FileSys.absolutePath(TXTcible->text()),
        .title = TXTtitre->text(),
        .contentsDepth = OPsomAUTO->isChecked() ? std::optional(TXTlevel->text()) : std::nullopt,
        .search = CHKrecherche->isChecked(),
    };
    try {
        return project.write(FileSys);
    } catch (const FileError& error) {
        platform.showMessage(
            {TranslateText(Message::CannotCreate) + "\r\n" + project.path(), MessageStyle::Critical, error.what()});
        return false;
    }
}
