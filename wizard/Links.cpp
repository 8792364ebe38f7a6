#include "Form1.h"

#include "Message.h"
#include "ProjectFile.h"

// What cannot be opened changes nothing and shows nothing, so no handler looks at the result.

void Form1::openLog()
{
    shell.GShell(workFile(WorkFile::Log));
}

void Form1::openResult()
{
    shell.GShell(TXTcible->text());
}

void Form1::openSite()
{
    shell.GShell(SiteAddress);
}

void Form1::writeMail()
{
    shell.GShell("mailto:" + MailAddress);
}

void Form1::offerDownload()
{
    if (platform.showMessage(
            {TranslateText(Message::Download) + "\r\n" + DownloadAddress, MessageStyle::QuestionYesNo}))
        shell.GShell(DownloadAddress);
}
