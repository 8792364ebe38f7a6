/*
 * Builds the wizard's window, joins its controls to their handlers and answers the window's own
 * events. The constructor connects the signals first, then shows the welcome page, and restores
 * the language choice only after the menu is filled and the messages are registered. Help depends
 * on which path field has the focus, and PIC is where the focus is parked when no button should
 * hold it.
 */
#include "Form1.h"

#include "Message.h"
#include "ProjectFile.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

constexpr int WindowHelp = 1000;
constexpr int StartPageHelp = 2000;
constexpr int OutputHelp = 3000;

} // namespace

// The initializers of HhcPath and WorkFolder use platform and FileSys, which works because the
// class declares those two references first.
Form1::Form1(Platform& host, const FileSystem& files)
    : Controls(static_cast<QWidget&>(*this)), platform(host), FileSys(files), HhcPath(platform.read(CompilerSetting)),
      WorkFolder(FileSys.temporaryFolder())
{
    connectHandlers();
    showPage(WelcomePage);
    FillLanguageMenu();
    InitMessages();
    QCoreApplication::processEvents();
    languageMenu.restoreChoice();
    // Subtracting the window's own centre turns a centre point into a top-left corner: 1920x1040
    // available and a 600x400 window give (959,519) - (299,199) = (660,320).
    move(screen()->availableGeometry().center() - rect().center());
}

void Form1::connectHandlers()
{
    connect(BThelp, &Button::mousePressed, this, &Form1::showHelp);
    connect(BTcancel, &Button::clicked, this, &Form1::close);
    connect(BTlast, &Button::clicked, this, &Form1::goBack);
    connect(BTnext, &Button::clicked, this, &Form1::goForward);
    connect(BTend, &Button::clicked, this, &Form1::convert);

    connect(Label5, &Label::clicked, this, &Form1::offerDownload);
    connect(LBLsite, &Label::clicked, this, &Form1::openSite);
    connect(LBLmail, &Label::mousePressed, this, &Form1::writeMail);
    connect(BTtranslate, &Button::mousePressed, this, &Form1::openLanguageMenu);
    connect(MNlangue, &QMenu::aboutToHide, this, [this] { BTtranslate->setDown(false); }); // the menu took the release
    connect(MNlangueOther, &QAction::triggered, this, [this] { languageMenu.explainTranslating(); });

    connect(BTsource, &Button::clicked, this, &Form1::chooseStartPage);
    connect(BTcible, &Button::clicked, this, &Form1::chooseOutput);
    // Any change of either path, typed or set by a dialog, withdraws the permission to convert
    // until CheckStep accepts both again.
    for (const QLineEdit* path : {TXTsource, TXTcible})
        connect(path, &QLineEdit::textChanged, this, [this] { BTend->setEnabled(false); });

    connect(OPsomAUTO, &OptionButton::toggled, this, &Form1::showDepth);
    connect(VSlevel, &ArrowBar::valueChanged, this, &Form1::updateDepth);

    connect(BTconvertOther, &Button::clicked, this, &Form1::convertAnother);
    connect(BTlog, &Button::clicked, this, &Form1::openLog);
    connect(BTviewResult, &Button::clicked, this, &Form1::openResult);

    // Otherwise the button just clicked could keep the focus, and the space bar would press it
    // again.
    for (const Button* button : {BTsource, BTcible, BTlog, BTviewResult, BTconvertOther})
        connect(button, &Button::mouseReleased, this, [this] { PIC->setFocus(); });

    connect(Timer, &QTimer::timeout, this, &Form1::moveStrip);
    connect(TimerEND, &QTimer::timeout, this, &Form1::waveFlag);
}

void Form1::FillLanguageMenu()
{
    languageMenu.fill();
}

void Form1::InitMessages()
{
    // Each message is its own key, so a lookup starts from the same text that the code passes to
    // TranslateText.
    for (const QString& text : Message::All)
        translator.Messages.add(text, text);
}

void Form1::openLanguageMenu()
{
    PIC->setFocus();
    languageMenu.popUp();
}

void Form1::showHelp()
{
    const QWidget* focus = focusWidget();
    // With no focus widget at all, the null pointer matches neither field and the general topic is
    // used.
    const int context = focus == TXTsource ? StartPageHelp : focus == TXTcible ? OutputHelp : WindowHelp;
    platform.showHelp(FileSys.programFile("Brovane.chm"), context);
}

bool Form1::focusNextPrevChild(bool next)
{
    // Qt also comes here when the focused control is disabled or hidden. The next in order may be "Quitter", and one
    // more press of the space bar would then end the program.
    if (const QWidget* focus = focusWidget(); focus && !(focus->isEnabled() && focus->isVisible())) {
        PIC->setFocus();
        // True tells Qt that the focus has been dealt with, so it looks no further.
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // A key held down would start a viewer at each repeat.
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat())
        showHelp();
    else
        QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent*)
{
    // Only the present WorkFolder is cleared. The event stays accepted, so the window closes
    // whatever the deletions do.
    for (const QString& name : {WorkFile::Project, WorkFile::Contents, WorkFile::Log})
        FileSys.DeleteFile(workFile(name));
}

QString Form1::workFile(const QString& name) const
{
    return WorkFile::path(WorkFolder, FileSys.separator(), name);
}
