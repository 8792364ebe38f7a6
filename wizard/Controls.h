#pragma once

#include "Pictures.h"
#include "Widgets.h"

#include <QLineEdit>
#include <QTimer>

#include <array>

/// Sets the style, colours and font that the window's fixed places were measured for. To be called before any
/// widget is made.
void applyLook();

/// Fills a window with its controls, each in its first state, and names those that the handlers use. The window owns
/// them all. Their object names are the keys of the language files.
class Controls {
public:
    explicit Controls(QWidget& window);

    Button *BThelp, *BTcancel, *BTlast, *BTnext, *BTend;
    std::array<PageFrame*, 4> Frame;

    PictureBox* PIC;
    Image *ICOie, *ICOouvert;
    std::array<Image*, 3> IMstep;
    std::array<Image*, 2> ImageEND;
    QTimer *Timer, *TimerEND;

    Label *Label5, *LBLsite, *LBLmail;
    Button* BTtranslate;
    Menu* MNlangue;
    QAction* MNlangueOther;

    QLineEdit *TXTsource, *TXTcible, *TXTtitre;
    Button *BTsource, *BTcible;

    OptionButton *OPsomNO, *OPsomAUTO;
    QLineEdit* TXTlevel;
    ArrowBar* VSlevel;
    CheckBox* CHKrecherche;

    Label* LBLend;
    Button *BTconvertOther, *BTlog, *BTviewResult;

private:
    class Container;

    void addNavigation(Container window);
    void addWelcomePage(Container page);
    void addFilesPage(Container page);
    void addOptionsPage(Container page);
    void addFinalPage(Container page);
    void addPictures(Container window);
    void addLanguageMenu(Container window);
};
