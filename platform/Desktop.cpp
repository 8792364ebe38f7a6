#include "Desktop.h"

#include "ChildProcess.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <thread>

namespace {

const QString Opener = "xdg-open";
const QString HelpViewer = "xchm";

/// The parent for a dialog; null until the program shows its window. The active window will not do: there is none
/// just after a dialog has closed.
QWidget* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    return nullptr;
}

std::pair<QMessageBox::Icon, QMessageBox::StandardButtons> lookOf(MessageStyle style)
{
    switch (style) {
    case MessageStyle::Plain:
        break;
    case MessageStyle::Information:
        return {QMessageBox::Information, QMessageBox::Ok};
    case MessageStyle::Critical:
        return {QMessageBox::Critical, QMessageBox::Ok};
    case MessageStyle::CriticalOkCancel:
        return {QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel};
    case MessageStyle::QuestionYesNo:
        return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    }
    return {QMessageBox::NoIcon, QMessageBox::Ok};
}

/// "Pages|*.html;*.htm|All|*.*" becomes "Pages (*.html *.htm)" and "All (*)".
QStringList nameFilters(const QString& filter)
{
    const QStringList fields = filter.split('|');
    QStringList filters;
    for (qsizetype at = 0; at + 1 < fields.size(); at += 2) {
        const QString patterns = QString(fields[at + 1]).replace(';', ' ').replace("*.*", "*");
        filters << fields[at] + " (" + patterns + ")";
    }
    return filters;
}

/// Qt reads a name with double quotes as a list of names, even where only one file can be chosen. This one does not.
class FileChooser final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString chosenPath() const
    {
        QString name = nameBox().text();
        if (!name.contains('"'))
            return selectedFiles().value(0);
        if (name.startsWith("~/")) // as Qt does for any other name
            name.replace(0, 1, QDir::homePath());
        return QDir::cleanPath(directory().absoluteFilePath(name));
    }

private:
    void accept() override
    {
        if (!nameBox().text().contains('"')) {
            QFileDialog::accept();
        } else if (const QString path = chosenPath(); QFileInfo(path).isDir()) {
            setDirectory(path);
            nameBox().clear();
        } else {
            done(Accepted);
        }
    }

    QLineEdit& nameBox() const { return *findChild<QLineEdit*>("fileNameEdit"); }
};

/// A title may give the reason for a failure, and Qt leaves too little room for it in the title bar.
void widenForTitle(QMessageBox& dialog)
{
    constexpr int IconAndButtons = 100;
    const int width = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) * 3 / 2 + IconAndButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, grid->columnCount());
}

/// Qt splits a value without quotes at its commas, and drops the blanks around them. Only the file still has those.
QString rejoin(const QStringList& pieces, const QStringList& fileLines)
{
    QStringList patterns;
    for (const QString& piece : pieces)
        patterns << QRegularExpression::escape(piece);
    const auto written = QRegularExpression(patterns.join(" *, *")).match(fileLines.join('\n'));
    return written.hasMatch() ? written.captured() : pieces.join(',');
}

bool isAddress(const QString& document)
{
    return document.startsWith("https://") || document.startsWith("http://") || document.startsWith("mailto:");
}

bool launch(const QString& tool, const QStringList& arguments, const QString& directory = {})
{
    const QString program = QStandardPaths::findExecutable(tool);
    return !program.isEmpty() && QProcess::startDetached(program, arguments, directory);
}

} // namespace

bool Desktop::showMessage(const MessageBox& box)
{
    const auto [icon, buttons] = lookOf(box.style);
    const QString text = QString(box.text).replace("\r\n", "\n").replace('\r', '\n');
    const auto consent = buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;

    QMessageBox dialog(icon, box.title, text, buttons, mainWindow());
    dialog.setTextFormat(Qt::PlainText);
    dialog.setDefaultButton(consent);
    widenForTitle(dialog);
    return dialog.exec() == consent;
}

std::optional<QString> Desktop::chooseFile(const FileDialog& dialog)
{
    FileChooser chooser(mainWindow(), dialog.title);
    // The desktops' own dialogs insist on a file that exists, and mind the case of a pattern.
    chooser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite
                       | QFileDialog::HideNameFilterDetails);
    chooser.setAcceptMode(dialog.kind == FileDialog::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    // The filters go first: setting them would change the extension of the proposed name.
    chooser.setNameFilters(nameFilters(dialog.filter));
    chooser.selectFile(dialog.fileName);

    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosenPath();
}

void Desktop::popUp(QMenu& menu, QPoint corner)
{
    menu.popup(corner);
}

QString Desktop::read(const Setting& setting)
{
    const QSettings settings(ProductName);
    const QVariant value = settings.value(setting.key, setting.defaultValue);
    if (value.typeId() != QMetaType::QStringList)
        return value.toString();

    // Written by hand. Stored anew it gains its quotes; otherwise storing any other setting would respace it.
    QString text = rejoin(value.toStringList(), FileSys.readLines(settings.fileName()));
    store(setting, text);
    return text;
}

void Desktop::store(const Setting& setting, const QString& value)
{
    QSettings(ProductName).setValue(setting.key, value);
}

std::unique_ptr<Process> Desktop::start(const QString& program, const QString& argument)
{
    return startChildProcess(FileSys.onThisHost(program), argument);
}

void Desktop::sleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

// The opener has one verb, takes no parameters and leaves its window to the desktop.
int Desktop::shellExecute(const ShellRequest& request)
{
    if (request.operation != "open")
        return ShellResult::NoAssociation;

    QString target = request.document;
    if (!isAddress(target)) {
        target = FileSys.absolutePath(target); // which cannot be taken for an option
        const QFileInfo file(target);
        if (!file.exists())
            return file.dir().exists() ? ShellResult::FileNotFound : ShellResult::PathNotFound;
        if (!file.isReadable())
            return ShellResult::AccessDenied;
    }
    return launch(Opener, {target}, request.directory) ? ShellResult::Opened : ShellResult::NoAssociation;
}

void Desktop::showHelp(const QString& file, int context)
{
    const QString path = FileSys.absolutePath(file);
    if (!launch(HelpViewer, {"--contextid=" + QString::number(context), path}))
        launch(Opener, {path});
}
