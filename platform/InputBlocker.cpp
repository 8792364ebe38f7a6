/*
 * Filters the events of the whole application and swallows input and close events meant for one
 * window. The destructor runs the queued events while the filter is still installed; QObject's own
 * destructor then removes it.
 */
#include "InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

InputBlocker::InputBlocker(const QWidget& blocked) : window(blocked)
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    // What is still queued was pressed while the window was blocked.
    QCoreApplication::processEvents();
}

bool InputBlocker::eventFilter(QObject* receiver, QEvent* event)
{
    if (!event->isInputEvent() && event->type() != QEvent::Close)
        return false;
    const auto* widget = qobject_cast<QWidget*>(receiver);
    // Input arrives at the native window before any widget, so both kinds of receiver are checked.
    if (widget ? widget->window() != &window : receiver != window.windowHandle())
        return false;
    event->ignore();
    return true;
}
