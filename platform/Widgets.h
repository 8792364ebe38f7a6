#pragma once

// The controls that Qt lacks, or has without one habit that is needed here.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <optional>

/// A push button that wraps its caption and reports every button of the mouse.
class Button final : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

signals:
    void mousePressed();
    void mouseReleased(); // of a button that was pressed here; after clicked()

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Qt::MouseButtons held;
};

/// An option button that takes a click anywhere in its rectangle.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

private:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

/// A check box that does the same, and wraps its caption.
class CheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

private:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void paintEvent(QPaintEvent* event) override;
};

/// A label of plain text that can be clicked, and can follow the size of its text. A double click counts once.
class Label final : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent);

    void setCaption(const QString& caption);

    /// From now on the label takes the size of its text. A centred one keeps its centre, any other its left edge.
    void makeAutoSized();

signals:
    void mousePressed(); // any button
    void clicked();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {} // Qt would pass it on as another press
    void fitText();

    std::optional<QRect> designedPlace; // of an auto-sized label
    bool leftButtonHeld = false;
};

/// A vertical scroll bar so short that it is all arrows.
class ArrowBar final : public QScrollBar {
public:
    explicit ArrowBar(QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;
};

/// A menu whose entries only the left button of the mouse chooses.
class Menu final : public QMenu {
public:
    using QMenu::QMenu;

private:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// A border with its caption in the top edge.
class PageFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

private:
    void paintEvent(QPaintEvent* event) override;
};
