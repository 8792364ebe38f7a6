/*
 * Carries out the platform's requests on the desktop, with no state but a reference to the file
 * system. That object must outlive this one, since starting programs, opening documents and
 * reading settings all go through it.
 */
#pragma once

#include "FileSystem.h"
#include "Platform.h"

/// The platform of a Linux desktop: Qt's dialogs and settings, real processes, xdg-open and xCHM.
class Desktop final : public Platform {
public:
    explicit Desktop(const FileSystem& files) : FileSys(files) {}

    bool showMessage(const MessageBox& box) override;
    std::optional<QString> chooseFile(const FileDialog& dialog) override;
    void popUp(QMenu& menu, QPoint corner) override;
    // Can also write: a value that Qt split at its commas is stored again.
    QString read(const Setting& setting) override;
    void store(const Setting& setting, const QString& value) override;
    std::unique_ptr<Process> start(const QString& program, const QString& argument) override;
    void sleep(std::chrono::milliseconds duration) override;
    int shellExecute(const ShellRequest& request) override;
    void showHelp(const QString& file, int context) override;

private:
    const FileSystem& FileSys;
};
