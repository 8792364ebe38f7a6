#include "Form1.h"

#include "Message.h"

void Form1::showPage(int step)
{
    Frame[CurrentStep]->hide();
    CurrentStep = step;
    Frame[CurrentStep]->show();
    if (CurrentStep != FinalPage) // there, the flag takes over at its first tick
        PIC->setPicture(IMstep[CurrentStep]->picture());
}

void Form1::goForward()
{
    // Only "Terminer" leads to the final page. It can be pressed from any page, so this button may still be enabled.
    if (CurrentStep < OptionsPage && CheckStep()) {
        showPage(CurrentStep + 1);
        BTlast->setEnabled(true);
    }
    BTnext->setEnabled(CurrentStep < OptionsPage);
}

void Form1::goBack()
{
    showPage(CurrentStep - 1);
    BTnext->setEnabled(true);
    BTlast->setEnabled(CurrentStep > WelcomePage);
    ShowStepAnimation();
}

void Form1::convertAnother()
{
    showPage(FilesPage);
    BTconvertOther->hide();
    BTviewResult->hide();
    BTlast->setEnabled(true);
    BTnext->setEnabled(true);
    ShowStepAnimation();
}

bool Form1::CheckStep()
{
    if (CurrentStep != FilesPage)
        return true;

    const auto refuse = [this](const QString& message) {
        platform.showMessage({TranslateText(message), MessageStyle::Critical});
        return false;
    };
    const QString startPage = TXTsource->text();
    const QString output = TXTcible->text();
    if (!FileSys.FileExists(startPage))
        return refuse(Message::NoStartPage);
    // ".CHM" may stand anywhere, even in a folder's name, so it does not keep the output off the start page.
    if (!output.contains(".CHM", Qt::CaseInsensitive) || FileSys.isSameFile(output, startPage))
        return refuse(Message::ChooseChm);

    BTend->setEnabled(true);
    return true;
}

void Form1::showDepth(bool visible)
{
    TXTlevel->setVisible(visible);
    VSlevel->setVisible(visible);
}

void Form1::updateDepth()
{
    // A scroll bar counts downwards, but its upper arrow should mean more.
    TXTlevel->setText(QString::number(VSlevel->maximum() - VSlevel->value()));
}
