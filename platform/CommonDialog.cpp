/*
 * Passes the current settings to the platform's file chooser and turns its answer into a return
 * code.
 */
#include "CommonDialog.h"

#include <QFileInfo>

int CommonDialog::show(FileDialog::Kind kind)
{
    const std::optional<QString> chosen = platform.chooseFile({kind, DialogTitle, Filter, FileName});
    if (!chosen)
        return CancelError ? Cancelled : 0;
    FileName = *chosen;
    chosenName = QFileInfo(FileName).fileName();
    return 0;
}
