#include "Captions.h"

#include "Widgets.h"

#include <QAction>
#include <QMenu>
#include <QTextDocument>

namespace {

/// The property that holds the caption of a control that looks for a marker in it, or null.
const char* markedCaption(const QObject& control)
{
    if (qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QAction*>(&control))
        return "text";
    if (qobject_cast<const QGroupBox*>(&control) || qobject_cast<const QMenu*>(&control))
        return "title";
    return nullptr;
}

} // namespace

void setCaption(QObject& control, const QString& text)
{
    if (auto* label = qobject_cast<Label*>(&control))
        label->setCaption(text);
    if (const char* property = markedCaption(control))
        control.setProperty(property, QString(text).replace("&", "&&"));
    if (auto* entry = qobject_cast<QAction*>(&control)) {
        entry->setSeparator(text == "-");
        if (entry->isSeparator())
            entry->setText({}); // or it would be drawn beside the line
    }
}

QString captionOf(const QObject& control)
{
    if (const auto* label = qobject_cast<const Label*>(&control))
        return label->text();
    if (const char* property = markedCaption(control))
        return control.property(property).toString().replace("&&", "&");
    return {};
}

void setWindowCaption(QWidget& window, const QString& text)
{
    // A single "[*]" is Qt's place for the mark of unsaved changes.
    window.setWindowTitle(text.isEmpty() ? " " : QString(text).replace("[*]", "[*][*]"));
}

void setTooltip(QObject& control, const QString& text)
{
    auto* widget = qobject_cast<QWidget*>(&control);
    if (widget && !qobject_cast<QMenu*>(widget))
        widget->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}
