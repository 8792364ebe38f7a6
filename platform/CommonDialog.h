#pragma once

#include "Platform.h"

/// The open and the save dialog behind one set of settings. Nothing resets these, so a dialog shows what the last
/// one left in any setting that its caller does not write.
class CommonDialog {
public:
    static constexpr int Cancelled = 1;

    explicit CommonDialog(Platform& host) : platform(host) {}

    /// Both return 0, or the number of the failure.
    int ShowOpen() { return show(FileDialog::Open); }
    int ShowSave() { return show(FileDialog::Save); }

    /// The name, without its folder, of the file last chosen.
    QString FileTitle() const { return chosenName; }

    QString DialogTitle;
    QString Filter;
    QString FileName;         // proposed by the dialog, then the full path chosen; a cancel leaves it alone
    bool CancelError = false; // whether a cancel is a failure

private:
    int show(FileDialog::Kind kind);

    Platform& platform;
    QString chosenName;
};
