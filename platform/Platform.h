#pragma once

#include "Product.h"

#include <QPoint>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QMenu;
class QWidget;

enum class MessageStyle { Plain, Information, Critical, CriticalOkCancel, QuestionYesNo };

struct MessageBox {
    QString text; // plain text; CR, LF and CR LF each break the line
    MessageStyle style = MessageStyle::Plain;
    QString title = ProductName;

    bool operator==(const MessageBox&) const = default;
};

struct FileDialog {
    enum Kind { Open, Save };

    Kind kind;
    QString title;    // empty for the toolkit's own
    QString filter;   // "description|pattern;pattern|description|pattern"; the first entry is selected
    QString fileName; // proposed to the user

    bool operator==(const FileDialog&) const = default;
};

struct Setting {
    QString key; // "section/key"
    QString defaultValue;
};

class Process {
public:
    enum class State {
        Running,
        Ended, // by itself, whatever its exit code
        Lost,  // crashed, was killed, or cannot be watched
    };

    virtual ~Process() = default;

    /// Never waits.
    virtual State state() = 0;
};

struct ShellRequest {
    const QWidget* owner;
    QString operation;
    QString document;
    QString parameters;
    QString directory;
    int showCommand;

    bool operator==(const ShellRequest&) const = default;
};

/// Answers of the shell. All from 0 to 32 are failures; any other is a success.
namespace ShellResult {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int NoAssociation = 31;
constexpr int Opened = 33;
} // namespace ShellResult

/// All that blocks the program or leaves it. Desktop is the real one; tests put a recording fake in its place.
class Platform {
public:
    virtual ~Platform() = default;

    /// Returns once the box is closed: true for OK or Yes.
    virtual bool showMessage(const MessageBox& box) = 0;

    /// The chosen file's full path, or nothing on a cancel. The file need not exist, no extension is added, and
    /// nothing is asked about one that exists.
    virtual std::optional<QString> chooseFile(const FileDialog& dialog) = 0;

    /// `corner` is on the screen. A choice triggers the entry's action, possibly after this has returned.
    virtual void popUp(QMenu& menu, QPoint corner) = 0;

    virtual QString read(const Setting& setting) = 0;

    /// A value that cannot be stored is lost without a word.
    virtual void store(const Setting& setting, const QString& value) = 0;

    /// No shell is involved. Null when the program cannot be started.
    virtual std::unique_ptr<Process> start(const QString& program, const QString& argument) = 0;

    virtual void sleep(std::chrono::milliseconds duration) = 0;

    /// Hands a file or an address to the program that opens it, without waiting. Returns a ShellResult.
    virtual int shellExecute(const ShellRequest& request) = 0;

    /// Whatever is wrong with the file or the context is for the viewer to report.
    virtual void showHelp(const QString& file, int context) = 0;
};
