#pragma once

#include <QObject>

/// While it lives, the mouse, the keyboard and the close box do nothing to a window, then or later. The window is
/// painted as usual, its timers tick, and its dialogs stay usable.
class InputBlocker final : public QObject {
public:
    explicit InputBlocker(const QWidget& blocked);
    ~InputBlocker() override;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    const QWidget& window;
};
