#pragma once

#include "Captions.h"
#include "FakePlatform.h"
#include "Form1.h"
#include "Sandbox.h"

#include <QTest>

/// The real window over a fake platform, worked by mouse and keyboard. In the sandbox, program/ is the program's
/// folder and site/index.html a start page.
class WindowTest : public Sandbox {
protected:
    WindowTest();

    /// Starts the program anew; the settings stay.
    void start();

    template <typename Control = QWidget>
    Control& get(const QString& name) const
    {
        auto* control = form->findChild<Control*>(name);
        if (!control)
            throw std::invalid_argument("no control named " + name.toStdString());
        return *control;
    }

    QString caption(const QString& name) const { return captionOf(get<QObject>(name)); }
    QString text(const QString& name) const { return get<QLineEdit>(name).text(); }
    QString focus() const { return form->focusWidget()->objectName(); }

    /// The visible pages, then the enabled ones among the three buttons that move between them: "1 last next".
    QString state() const;

    /// Input goes to the window, as the user's does, and Qt finds the control.
    QPoint centreOf(const QString& name) const;
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton) const;
    void press(Qt::Key key) const;
    void type(const QString& name, const QString& text) const;
    void tick(const QString& timer) const;

    /// From the files page.
    void chooseStartPage(const QString& page);

    /// From the welcome page to the options page.
    void reachOptions(const QString& page = "site/index.html");

    /// The default compiler becomes a script that runs in the sandbox's site/ folder.
    void setCompiler(const QByteArray& commands) const;

    FileSystem FileSys{path("program")};
    FakePlatform platform{FileSys};
    std::unique_ptr<Form1> form;
};

inline MessageBox critical(const QString& text)
{
    return {text, MessageStyle::Critical, "Brovane"};
}
