#pragma once

#include <QString>

class QObject;
class QWidget;

// Captions and tooltips as plain text, for any kind of control. Left to itself, Qt takes "&" for a marker and guesses
// at HTML.

/// Does nothing to a control that has no caption. A menu entry captioned "-" is a separator.
void setCaption(QObject& control, const QString& text);

/// Empty for a control that has no caption, and for a separator.
QString captionOf(const QObject& control);

/// An empty caption becomes one blank: Qt would show the program's name in its place.
void setWindowCaption(QWidget& window, const QString& text);

/// Does nothing to what is not a widget, such as a menu entry or a timer.
void setTooltip(QObject& control, const QString& text);
