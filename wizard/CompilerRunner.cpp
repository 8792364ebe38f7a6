#include "Form1.h"

#include "Message.h"
#include "ProjectFile.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

void Form1::CreateTheCHM()
{
    ChmDone = false;
    if (!locateCompiler())
        return;

    // The exit code says nothing: Microsoft's compiler returns 1 on success. What counts is the file, unless it is
    // only the one that an earlier run left.
    const auto before = FileSys.versionOf(TXTcible->text());
    if (!runCompiler())
        return;
    const auto after = FileSys.versionOf(TXTcible->text());
    ChmDone = after && after->size > 0 && after != before;
}

/// Asks until HhcPath names a compiler. False when the user gives up.
bool Form1::locateCompiler()
{
    while (!FileSys.FileExists(HhcPath) || !HhcPath.contains("HHC.EXE", Qt::CaseInsensitive)) {
        const QString question =
            TranslateText(Message::CompilerNotFound) + '\r' + HhcPath + '\r' + TranslateText(Message::WhereIsIt);
        if (!platform.showMessage({question, MessageStyle::CriticalOkCancel}))
            return false;

        QString File;
        const QString located = ChoisirFichier("HHC.EXE|*.exe", File, "Emplacement de HHC.EXE", "hhc.exe");
        if (located.isEmpty())
            return false;
        platform.store(CompilerSetting, located);
        HhcPath = located; // not read back, so that it serves even when it could not be stored
    }
    return true;
}

/// Whether the compiler started, and ended by itself.
bool Form1::runCompiler()
{
    const std::unique_ptr<Process> compiler = platform.start(HhcPath, workFile(WorkFile::Project));
    if (!compiler)
        return false;

    for (;;) {
        if (const Process::State state = compiler->state(); state != Process::State::Running)
            return state == Process::State::Ended;
        QCoreApplication::processEvents();
        platform.sleep(100ms);
    }
}
