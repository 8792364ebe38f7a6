#pragma once

#include "FileSystem.h"

/// The three files that belong to the program in its work folder, whoever wrote them.
namespace WorkFile {

inline const QString Project = "tempo.hhp";
inline const QString Contents = "tempo.hhc";
inline const QString Log = "Error_log.txt";

/// The separator is added whatever the folder ends with.
inline QString path(const QString& WorkFolder, QChar separator, const QString& name)
{
    return WorkFolder + separator + name;
}

} // namespace WorkFile

/// An HTML Help project: all that the wizard says to the compiler.
struct ProjectFile {
    QString WorkFolder;
    QChar separator;
    QString startPage;
    QString output;
    QString title;
    std::optional<QString> contentsDepth; // only with an automatic table of contents
    bool search;

    QString path() const { return WorkFile::path(WorkFolder, separator, WorkFile::Project); }

    /// Throws FileError for a value that the format cannot hold.
    QStringList lines() const;

    /// Throws FileError, with nothing written, when the lines or the file cannot be made. False when a later step
    /// fails; the file then holds every line that could be written.
    bool write(const FileSystem& FileSys) const;
};
