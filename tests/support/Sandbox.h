#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

/// A test with a folder of its own, which is also the current directory.
class Sandbox : public testing::Test {
protected:
    Sandbox() { QDir::setCurrent(folder.path()); }
    ~Sandbox() override { QDir::setCurrent(QDir::rootPath()); }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    /// Makes the file and its folders. Returns its full path.
    QString write(const QString& name, const QByteArray& bytes = "text") const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size());
        return path(name);
    }

    QString writeScript(const QString& name, const QByteArray& commands) const
    {
        QFile::setPermissions(write(name, "#!/bin/sh\n" + commands + "\n"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path(name);
    }

    /// Empty when there is no such file.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder;
};
