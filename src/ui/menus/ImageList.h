#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace quillfare::menus {

// A list of equally sized pictures addressed by number from 1, as a window's
// image list holds its menu pictures.
class ImageList {
public:
    explicit ImageList(QSize imageSize) : size_(imageSize) {}

    QSize ImageSize() const { return size_; }
    int Count() const { return int(pictures_.size()); }
    // Appends a picture (scaled to the list's size; a null one becomes an
    // empty, transparent entry) and returns its number.
    int Add(const QPixmap& picture);
    // The entry's picture, a null pixmap for a number the list lacks.
    QPixmap Picture(int index) const;
    // Draws entry `index` with its top-left corner at (x, y), transparent
    // where the picture is; false when there is no such entry.
    bool Draw(QPainter& painter, int index, int x, int y) const;

private:
    QSize size_;
    QList<QPixmap> pictures_;
};

} // namespace quillfare::menus
