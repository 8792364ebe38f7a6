#pragma once

#include "Platform.h"

#include <cstdint>
#include <exception>

/// How the opened program is asked to show its window.
namespace ShowCommand {
constexpr int Hide = 0;
constexpr int Normal = 1;
constexpr int Default = 10;
} // namespace ShowCommand

struct ShellError : std::exception {
    /// `result` is one of the shell's failures, 0 to 32.
    explicit ShellError(int result);

    const char* what() const noexcept override { return description; }

    std::int32_t number;
    QString source;
    const char* description = "An error occurred occurred whilst trying to open or print the selected file.";
};

/// Opens documents, web addresses and mail links.
class mShellExecute {
public:
    explicit mShellExecute(Platform& host) : platform(host) {}

    /// Whether the shell succeeded. A failure shows nothing and leaves nothing behind.
    bool GShell(const QString& Document, int ShowCmd = ShowCommand::Default, const QString& Parameters = "",
                const QString& DefaultDir = "", const QString& Operation = "open", const QWidget* OwnerHwnd = nullptr);

private:
    /// Throws ShellError.
    void execute(const ShellRequest& request);

    Platform& platform;
};
