#pragma once

#include "CommonDialog.h"
#include "Controls.h"
#include "LanguageMenu.h"
#include "MODTranslate.h"
#include "mShellExecute.h"

/// The wizard's one window. Making it is the program's start-up; closing it deletes the working files.
/// Each group of functions below lives in the file that its comment names.
class Form1 final : public QWidget, private Controls {
public:
    /// Throws FileError when the user has no temporary folder.
    Form1(Platform& host, const FileSystem& files);

    /// Writes the project into WorkFolder. False when it is not whole; the user has been told only if it could not
    /// even be created.
    bool CreateHHP();

    /// Runs the compiler on the project and waits for it, after asking where it is if need be. Sets ChmDone.
    void CreateTheCHM();

    /// The open dialog. Returns the chosen path and puts its last part into File; empty on a cancel.
    QString ChoisirFichier(const QString& FILTRE, QString& File, const QString& DialogTitle,
                           const QString& DefaultFile);

    /// The save dialog, likewise. It proposes what the last dialog left, and a cancel is a failure (ErrNumber is not
    /// 0) only once an open dialog has been shown: until then, a cancel returns the proposal.
    QString EnregistrerSousHTML(QString& File, const QString& DialogTitle, int& ErrNumber);

private:
    enum Page { WelcomePage, FilesPage, OptionsPage, FinalPage };

    // Form1.cpp
    void connectHandlers();
    void FillLanguageMenu();
    void InitMessages();
    void openLanguageMenu();
    void showHelp();
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QString workFile(const QString& name) const;
    QString TranslateText(const QString& Key) const { return translator.TranslateText(Key); }

    // Navigation.cpp
    void showPage(int step);
    void goForward();
    void goBack();
    void convertAnother();
    bool CheckStep();
    void showDepth(bool visible);
    void updateDepth();

    // FileChoice.cpp
    void chooseStartPage();
    void chooseOutput();

    // Conversion.cpp
    void convert();

    // CompilerRunner.cpp
    bool locateCompiler();
    bool runCompiler();

    // Links.cpp
    void openLog();
    void openResult();
    void openSite();
    void writeMail();
    void offerDownload();

    // Animations.cpp
    void ShowStepAnimation();
    void ShowEndAnimation();
    void moveStrip();
    void waveFlag();

    static inline const Setting CompilerSetting{"Path/hhc", DefaultCompilerPath};

    Platform& platform;
    const FileSystem& FileSys;
    MODTranslate translator{platform, FileSys};
    LanguageMenu languageMenu{*this, translator, platform, FileSys};
    mShellExecute shell{platform};
    CommonDialog CommonDialog1{platform};

    QString HhcPath;
    QString WorkFolder;            // the temporary folder, until a start page is chosen in the dialog; then its folder
    QString SourceTitle;           // the file name of that page
    int CurrentStep = WelcomePage; // Frame[CurrentStep] is the one page visible
    bool ChmDone = false;          // the compiler ended by itself, and made the output
    unsigned EndTick = 0;          // never reset; only its parity matters
};
