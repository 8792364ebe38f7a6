/*
 * Draws SVG files into pixmaps and shows them in widgets. setPicture stores a picture and asks for
 * a repaint; paintEvent then has it rendered at the widget's pixel density, or taken from the
 * cache.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

QPixmap Picture::render(qreal scale) const
{
    // The animations repaint several times a second, and should cost next to nothing.
    const QString key = QString("%1 %2 ").arg(scale).arg(mirrored) + file;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    QSvgRenderer drawing(file);
    QImage image(drawing.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();

    pixmap = QPixmap::fromImage(image.mirrored(mirrored, false));
    // Set before the pixmap is cached, so that a hit has it too. A drawing 16 wide at scale 2 has
    // 32 pixels and still paints 16 wide.
    pixmap.setDevicePixelRatio(scale);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon Picture::icon() const
{
    QIcon sizes;
    for (const int scale : {1, 2, 3, 4}) {
        QPixmap pixmap = render(scale);
        // At ratio 1 each rendering counts as a size of its own: a drawing 16 wide gives 16, 32,
        // 48 and 64 pixels.
        pixmap.setDevicePixelRatio(1);
        sizes.addPixmap(pixmap);
    }
    return sizes;
}

void Image::setPicture(const Picture& picture)
{
    shown = picture;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (!shown.file.isEmpty())
        QPainter(this).drawPixmap(0, 0, shown.render(devicePixelRatio()));
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), canvas(new Image(this))
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    canvas->setGeometry(contentsRect());
}
