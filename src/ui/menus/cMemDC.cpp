/*
 * Keeps a white RGB32 image and a painter bound to it that only ever grow: each growth in width or
 * height rebuilds both and loses the picture. CreateFromPicture grows the surface to the picture,
 * then copies it with Source composition, so its pixels replace whatever lies under them, alpha
 * included.
 */
#include "ui/menus/cMemDC.h"

#include <QPainter>

namespace quillfare::menus {

cMemDC::cMemDC() = default;

cMemDC::~cMemDC()
{
    release();
}

void cMemDC::CreateFromPicture(const QPixmap& sPic)
{
    if (sPic.isNull())
        return;
    // Width and height grow in two separate steps, so a picture larger both ways rebuilds the
    // surface twice.
    setWidth(sPic.width());
    setHeight(sPic.height());
    if (!painter_)
        return;
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->drawPixmap(0, 0, sPic);
    painter_->restore();
}

void cMemDC::setWidth(int lW)
{
    if (lW > width_)
        rebuild(lW, height_);
}

void cMemDC::setHeight(int lH)
{
    if (lH > height_)
        rebuild(width_, lH);
}

void cMemDC::rebuild(int w, int h)
{
    // The painter is ended before the image it paints on is replaced.
    release();
    if (w > 0 && h > 0) {
        image_ = QImage(w, h, QImage::Format_RGB32);
        if (image_.isNull())
            return; // no memory: no surface
        image_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&image_);
    }
    // A surface one way empty is kept as a size until the other way grows.
    width_ = w;
    height_ = h;
}

void cMemDC::release()
{
    painter_.reset();
    image_ = QImage();
    width_ = 0;
    height_ = 0;
}

} // namespace quillfare::menus
