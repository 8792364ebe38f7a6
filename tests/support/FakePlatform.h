/*
 * Lets a test script the platform: it fills the queues and settings, runs the code, then compares
 * the recorded calls with what it expects. Requests are recorded before they are answered, so a
 * cancelled dialog shows up too. The PrintTo overloads make GoogleTest describe a mismatch in
 * readable text.
 */
#pragma once

#include "ChildProcess.h"
#include "FileSystem.h"
#include "Platform.h"

#include <QMenu>

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <thread>
#include <vector>

inline void PrintTo(const MessageBox& box, std::ostream* out)
{
    *out << box.title.toStdString() << ", style " << static_cast<int>(box.style) << ": " << box.text.toStdString();
}

inline void PrintTo(const FileDialog& dialog, std::ostream* out)
{
    *out << dialog.kind << ' ' << QStringList{dialog.title, dialog.filter, dialog.fileName}.join(" / ").toStdString();
}

/// Records all that is asked of it, and answers dialogs from queues: with none queued, the user cancels.
/// Programs are really started.
struct FakePlatform : Platform {
    explicit FakePlatform(const FileSystem& files) : FileSys(files) {}

    bool showMessage(const MessageBox& box) override
    {
        messages.push_back(box);
        return next(answers);
    }

    std::optional<QString> chooseFile(const FileDialog& dialog) override
    {
        dialogs.push_back(dialog);
        const QString choice = next(choices);
        return choice.isEmpty() ? std::nullopt : std::optional(choice);
    }

    // The menu is not opened, as it would wait for a user; only its place is kept.
    void popUp(QMenu&, QPoint corner) override { popUps.push_back(corner); }

    QString read(const Setting& setting) override
    {
        // Looks before indexing, because operator[] would insert an empty value. A stored empty
        // string therefore differs from a missing key, which gives the default.
        return settings.contains(setting.key) ? settings[setting.key] : setting.defaultValue;
    }

    void store(const Setting& setting, const QString& value) override
    {
        // With canStore off the value is dropped without a sign to the caller, and the old one
        // stays.
        if (canStore)
            settings[setting.key] = value;
    }

    std::unique_ptr<Process> start(const QString& program, const QString& argument) override
    {
        // Records the program as it was asked for, before onThisHost translates it for the launch.
        commands.push_back({program, argument});
        return startChildProcess(FileSys.onThisHost(program), argument);
    }

    void sleep(std::chrono::milliseconds duration) override
    {
        sleeps.push_back(duration);
        // Runs after the recording, so the hook sees sleeps.size() as 1 during the first sleep.
        // The real wait is a twentieth: 5 ms for 100 ms.
        whileAsleep();
        std::this_thread::sleep_for(duration / 20);
    }

    int shellExecute(const ShellRequest& request) override
    {
        opened.push_back(request);
        return shellResult;
    }

    void showHelp(const QString& file, int context) override { helps.emplace_back(file, context); }

    // With nothing queued this gives false or an empty string, both of which mean cancel.
    template <typename Answer>
    static Answer next(std::deque<Answer>& queue)
    {
        if (queue.empty())
            return {};
        Answer first = std::move(queue.front());
        queue.pop_front();
        return first;
    }

    // Only a reference, so the FileSystem must be declared before the platform and outlive it.
    const FileSystem& FileSys;

    std::deque<bool> answers;
    std::deque<QString> choices; // an empty one is a cancel
    std::map<QString, QString> settings;
    bool canStore = true;
    int shellResult = ShellResult::Opened;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void()> whileAsleep = [] {};

    std::vector<MessageBox> messages;
    std::vector<FileDialog> dialogs;
    std::vector<QPoint> popUps;
    std::vector<QStringList> commands;
    std::vector<std::chrono::milliseconds> sleeps;
    std::vector<ShellRequest> opened;
    std::vector<std::pair<QString, int>> helps;
};
