/*
 * Opens a real Form1 over a start page and a small compiler script, and supplies the steps that
 * the wizard's tests share. Clicks are aimed at a control's place in the form and sent to the
 * window, so the control must be visible on the current page.
 */
#include "WindowTest.h"

WindowTest::WindowTest()
{
    write("site/index.html");
    setCompiler("echo help > index.html.chm");
    start();
}

void WindowTest::start()
{
    // The new form is built before the assignment destroys the old one, so both exist for a
    // moment.
    form = std::make_unique<Form1>(platform, FileSys);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

QString WindowTest::state() const
{
    QStringList parts;
    for (const QString page : {"0", "1", "2", "3"})
        if (get("Frame(" + page + ")").isVisible())
            parts << page;
    for (const QString button : {"last", "next", "end"})
        if (get("BT" + button).isEnabled())
            parts << button;
    return parts.join(' ');
}

QPoint WindowTest::centreOf(const QString& name) const
{
    const QWidget& control = get(name);
    EXPECT_TRUE(control.isVisible()) << name.toStdString();
    return control.mapTo(form.get(), QPoint(control.width() / 2, control.height() / 2));
}

void WindowTest::click(const QString& name, Qt::MouseButton button) const
{
    QTest::mouseClick(form->windowHandle(), button, {}, centreOf(name));
}

void WindowTest::press(Qt::Key key) const
{
    QTest::keyClick(form->windowHandle(), key);
}

void WindowTest::type(const QString& name, const QString& text) const
{
    click(name);
    get<QLineEdit>(name).selectAll();
    press(Qt::Key_Delete);
    // The letter travels as the event's text, so no key code has to be found for it.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key_unknown, QString(letter), {});
}

void WindowTest::tick(const QString& timer) const
{
    ASSERT_TRUE(get<QTimer>(timer).isActive());
    // Fires at once instead of waiting for the interval. timeout is a private signal that other
    // classes cannot emit, hence the call by name.
    QMetaObject::invokeMethod(&get<QTimer>(timer), "timeout");
}

void WindowTest::chooseStartPage(const QString& page)
{
    // Goes to the front, ahead of choices a test has queued for later dialogs.
    platform.choices.emplace_front(path(page));
    click("BTsource");
}

void WindowTest::reachOptions(const QString& page)
{
    click("BTnext");
    chooseStartPage(page);
    click("BTnext");
    ASSERT_EQ(state(), "2 last end");
}

void WindowTest::setCompiler(const QByteArray& commands) const
{
    writeScript("program/hhc.exe", "cd '" + path("site").toUtf8() + "'\n" + commands);
}
