#pragma once

#include <QFrame>
#include <QIcon>
#include <QPixmap>

/// A drawing in an SVG file or resource, sharp at any density.
struct Picture {
    QString file;
    bool mirrored = false;

    /// At `scale` device pixels for each of the drawing's own.
    QPixmap render(qreal scale) const;
    QIcon icon() const;

    bool operator==(const Picture&) const = default;
};

/// Shows a picture at its own size. What lies behind shows through.
class Image final : public QWidget {
public:
    using QWidget::QWidget;

    const Picture& picture() const { return shown; }
    void setPicture(const Picture& picture);

private:
    void paintEvent(QPaintEvent* event) override;

    Picture shown;
};

/// A picture in a sunken border. It takes the focus, and shows no sign of it.
class PictureBox final : public QFrame {
public:
    explicit PictureBox(QWidget* parent);

    const Picture& picture() const { return canvas->picture(); }
    void setPicture(const Picture& picture) { canvas->setPicture(picture); }

    /// The parent for images that lie on the picture: their places count from inside the border, which clips them.
    QWidget& inside() { return *canvas; }

private:
    void resizeEvent(QResizeEvent* event) override;

    Image* canvas;
};
