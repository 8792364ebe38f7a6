/*
 * Answers questions about files and reads and writes text. FileExists, isSameFile, versionOf and
 * readLines share regularFile, so a folder, a device and a missing name all count as no file.
 * CreateTextFile and DeleteFile share unlinkUnlessReadOnly: the first turns its error into an
 * exception, the second drops it.
 */
#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Status = struct stat;

std::optional<Status> regularFile(const QString& path)
{
    Status status{};
    // stat follows links: a link to a regular file counts as one, a dangling link does not.
    if (stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status;
}

/// Removes a name, not what it links to. Returns 0 or an errno.
int unlinkUnlessReadOnly(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    Status status{};
    if (lstat(name.constData(), &status) != 0)
        return errno;
    // Tested by hand, because unlink asks for write permission on the folder and not on the file.
    // Mode 0444 is refused, while 0464 passes through its group bit.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    return unlink(name.constData()) == 0 ? 0 : errno;
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // The decoder does its work when its result becomes a QString, so hasError has to come after
    // that. One bad sequence sends the whole text to Windows-1252: a byte E9 before a plain letter
    // is not UTF-8, and becomes "é".
    if (utf8.hasError())
        text = QStringDecoder("windows-1252")(bytes);
    return text;
}

class NewTextFile final : public TextWriter {
public:
    explicit NewTextFile(const QString& path) : file(path)
    {
        // NewOnly fails if the name has come back since it was unlinked. Unbuffered passes each
        // line on at once, so that a failed write shows in the result of WriteLine.
        if (!file.open(QFile::WriteOnly | QFile::NewOnly | QFile::Unbuffered))
            throw FileError(file.errorString());
    }

    bool WriteLine(const QString& line) override
    {
        const QByteArray bytes = line.toUtf8() + "\r\n";
        return file.write(bytes) == bytes.size();
    }

    bool Close() override
    {
        file.close();
        return file.error() == QFile::NoError;
    }

private:
    QFile file;
};

} // namespace

FileSystem::FileSystem(QString folderOfProgram, QChar pathSeparator)
    : programFolderPath(std::move(folderOfProgram)), separatorCharacter(pathSeparator)
{
}

QString FileSystem::temporaryFolder() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        throw FileError("Aucun dossier temporaire privé n'est disponible.");
    return QDir::cleanPath(folder);
}

QString FileSystem::onThisHost(const QString& path) const
{
    return path == DefaultCompilerPath ? programFile("hhc.exe") : path;
}

QString FileSystem::absolutePath(const QString& path) const
{
    // Nothing is tidied: "link/.." need not be where it seems.
    return path.isEmpty() || path.startsWith('/') ? path : QDir::currentPath() + '/' + path;
}

bool FileSystem::FileExists(const QString& path) const
{
    return regularFile(onThisHost(path)).has_value();
}

bool FileSystem::isSameFile(const QString& one, const QString& other) const
{
    const auto first = regularFile(one);
    const auto second = regularFile(other);
    // An inode number is unique only within its device, so both must agree. Two hard links to one
    // file match; a missing file matches nothing, not even itself.
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

std::optional<FileVersion> FileSystem::versionOf(const QString& path) const
{
    const auto file = regularFile(path);
    if (!file)
        return std::nullopt;
    return FileVersion{file->st_ino, file->st_size, file->st_mtim.tv_sec, file->st_mtim.tv_nsec};
}

QStringList FileSystem::listFiles(const QString& folder, const QString& pattern) const
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QStringList FileSystem::readLines(const QString& path) const
{
    QFile file(path);
    if (!regularFile(path) || !file.open(QFile::ReadOnly))
        return {};
    QStringList lines = decode(file.readAll()).replace("\r\n", "\n").split('\n');
    // A final line break leaves an empty piece behind: "a\nb\n" splits into "a", "b" and "". An
    // empty file splits into one empty piece, and so ends up with no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::unique_ptr<TextWriter> FileSystem::CreateTextFile(const QString& path) const
{
    // ENOENT is no failure here: the name only has to be free for NewTextFile.
    if (const int error = unlinkUnlessReadOnly(path); error != 0 && error != ENOENT)
        throw FileError(qt_error_string(error));
    return std::make_unique<NewTextFile>(path);
}

void FileSystem::DeleteFile(const QString& path) const
{
    unlinkUnlessReadOnly(path);
}
