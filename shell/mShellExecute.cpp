/*
 * Hands a document to the shell through Platform and turns its numeric answer into success or
 * failure. GShell() settles the show command, execute() throws a ShellError for a failing answer,
 * and GShell() catches it and returns false. The error's number and text come from the Failures
 * table, or from defaults where it has no entry.
 */
#include "mShellExecute.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int LastFailure = 32;
// Base for failures without a number of their own: result 11 gives 0x80040418 + 11 = 0x80040423.
constexpr auto FirstComputedNumber = static_cast<std::int32_t>(0x80040000 + 1048);
constexpr std::nullopt_t Computed = std::nullopt;

struct Failure {
    int result;
    std::optional<std::int32_t> number;
    const char* description;
};

constexpr Failure Failures[] = {
    {0, 7, "Out of memory"},
    {2, 53, "File not found"},
    {3, 76, "Path not found"},
    {5, 75, "Path/file access error"},
    {8, 7, "Out of memory"},
    {11, Computed, "The executable file is invalid or corrupt"},
    {26, 75, "A sharing violation occurred."},
    {27, Computed, "This file type does not have a valid file association."},
    {28, 286, "The file could not be opened due to time out.  Please try again in a moment."},
    {29, 285, "The file could not be opened because the DDE transaction failed.  Please try again in a moment."},
    {30, 285, "The file could not be opened because the target application is busy.  Please try again in a moment."},
    {31, Computed, "No application is associated with this file type."},
    {32, 48, "The specified dynamic-link library was not found."},
};

} // namespace

ShellError::ShellError(int result)
    : number(FirstComputedNumber + result),
      source(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".GShell")
{
    // Results such as 1 or 4 are not in the table; they keep the computed number and the general
    // description.
    const auto* known = std::ranges::find(Failures, result, &Failure::result);
    if (known != std::end(Failures)) {
        number = known->number.value_or(number);
        description = known->description;
    }
}

bool mShellExecute::GShell(const QString& Document, int ShowCmd, const QString& Parameters, const QString& DefaultDir,
                           const QString& Operation, const QWidget* OwnerHwnd)
{
    // The caller's ShowCmd gets through only with parameters or a directory, and no ".EXE" in
    // Document.
    if (Parameters.isEmpty() && DefaultDir.isEmpty())
        ShowCmd = ShowCommand::Normal;
    else if (Document.contains(".EXE", Qt::CaseInsensitive))
        ShowCmd = ShowCommand::Hide;

    try {
        execute({OwnerHwnd, Operation, Document, Parameters, DefaultDir, ShowCmd});
        return true;
    } catch (const std::exception&) { // a ShellError, or a shell that could not be called at all
        return false;
    }
}

void mShellExecute::execute(const ShellRequest& request)
{
    const int result = platform.shellExecute(request);
    // Negative answers count as success too, as only 0 to 32 mean failure.
    if (result >= 0 && result <= LastFailure)
        throw ShellError(result);
}
