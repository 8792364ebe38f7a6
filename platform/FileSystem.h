#pragma once

#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

/// Where Microsoft's compiler is installed on Windows. Here it stands for the hhc.exe of the program's folder.
inline const QString DefaultCompilerPath = R"(c:\Program Files\HTML Help Workshop\hhc.exe)";

/// what() is a reason fit to show to the user, in UTF-8.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// A text file being written, in UTF-8 without a mark. Both functions return false on failure.
class TextWriter {
public:
    virtual ~TextWriter() = default;

    /// Ends the line with CR LF.
    virtual bool WriteLine(const QString& line) = 0;
    virtual bool Close() = 0;
};

/// Differs once a file has been rewritten or replaced.
struct FileVersion {
    std::uint64_t inode;
    std::int64_t size;
    std::int64_t seconds;
    std::int64_t nanoseconds;

    bool operator==(const FileVersion&) const = default;
};

/// The real files, under the rules of Windows where they differ from ours: above all, a file without write bits is
/// neither replaced nor deleted, not even by root. Relative paths count from the current directory.
class FileSystem {
public:
    explicit FileSystem(QString folderOfProgram, QChar pathSeparator = '/');
    virtual ~FileSystem() = default;

    QChar separator() const { return separatorCharacter; }

    /// A file of the folder that holds the executable.
    QString programFile(const QString& name) const { return programFolderPath + separator() + name; }
    QString programFolder() const { return programFolderPath; }

    /// Private to the user and the same at every run; no trailing separator. Throws FileError when there is none.
    QString temporaryFolder() const;

    /// The path itself, unless it is DefaultCompilerPath.
    QString onThisHost(const QString& path) const;

    /// A full path comes back untouched.
    QString absolutePath(const QString& path) const;

    /// False for a folder.
    bool FileExists(const QString& path) const;
    bool isSameFile(const QString& one, const QString& other) const;

    /// Nothing unless a file is there.
    std::optional<FileVersion> versionOf(const QString& path) const;

    /// Names of the folder's visible files that match, sorted; case is ignored in both.
    QStringList listFiles(const QString& folder, const QString& pattern) const;

    /// Reads UTF-8 where the bytes are valid, else Windows-1252. A file that cannot be read has no lines.
    QStringList readLines(const QString& path) const;

    /// Replaces whatever has that name, and never writes through a link. Throws FileError.
    /// Virtual so that tests can make the writing fail.
    virtual std::unique_ptr<TextWriter> CreateTextFile(const QString& path) const;

    /// Fails without a word.
    void DeleteFile(const QString& path) const;

private:
    QString programFolderPath;
    QChar separatorCharacter;
};
