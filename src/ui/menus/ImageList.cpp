/*
 * Holds pictures of one fixed size, numbered from 1: Add brings each picture to that size before
 * appending it, and Picture and Draw turn a number back into a list position.
 */
#include "ui/menus/ImageList.h"

#include <QPainter>

namespace quillfare::menus {

int ImageList::Add(const QPixmap& picture)
{
    QPixmap entry;
    if (picture.isNull()) {
        entry = QPixmap(size_);
        entry.fill(Qt::transparent);
    } else if (picture.size() != size_) {
        entry = picture.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        entry = picture;
    }
    pictures_.append(entry);
    return Count();
}

QPixmap ImageList::Picture(int index) const
{
    // Number n is position n - 1; 0, a negative number or one past Count gives a null pixmap.
    return index >= 1 && index <= Count() ? pictures_[index - 1] : QPixmap();
}

bool ImageList::Draw(QPainter& painter, int index, int x, int y) const
{
    const QPixmap picture = Picture(index);
    if (picture.isNull())
        return false;
    painter.drawPixmap(x, y, picture);
    return true;
}

} // namespace quillfare::menus
