#include "ChildProcess.h"

#include <QFile>

#include <array>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Not a QProcess: that searches PATH for a bare name, and cannot say that it has lost sight of its child.
class ChildProcess final : public Process {
public:
    explicit ChildProcess(pid_t started) : id(started) {}

    State state() override
    {
        if (known == State::Running) {
            int status = 0;
            if (const pid_t reaped = waitpid(id, &status, WNOHANG); reaped != 0)
                known = reaped == id && WIFEXITED(status) ? State::Ended : State::Lost;
        }
        return known;
    }

private:
    pid_t id;
    State known = State::Running;
};

} // namespace

std::unique_ptr<Process> startChildProcess(const QString& program, const QString& argument)
{
    QByteArray path = QFile::encodeName(program);
    QByteArray first = QFile::encodeName(argument);
    const std::array<char*, 3> arguments{path.data(), first.data(), nullptr};

    pid_t id = 0;
    if (posix_spawn(&id, path.constData(), nullptr, nullptr, arguments.data(), environ) != 0)
        return nullptr;
    return std::make_unique<ChildProcess>(id);
}
