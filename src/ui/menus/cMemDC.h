#pragma once

#include <QImage>
#include <QPixmap>

#include <memory>

class QPainter;

namespace quillfare::menus {

// An off-screen drawing surface that only grows. Writing a width or height
// larger than the current one rebuilds the surface (its picture is lost);
// a smaller one changes nothing. The painter (hdc) lives as long as the
// surface; it is null while the surface has no pixels.
class cMemDC {
public:
    cMemDC();
    ~cMemDC();
    cMemDC(const cMemDC&) = delete;
    cMemDC& operator=(const cMemDC&) = delete;

    // Grows the surface to the picture's width, then its height, and copies
    // the picture to its top-left corner, pixel for pixel (what lies beyond
    // the picture on a larger surface stays). A null picture changes nothing.
    void CreateFromPicture(const QPixmap& sPic);

    QPainter* hdc() const { return painter_.get(); }
    const QImage& image() const { return image_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setWidth(int lW);
    void setHeight(int lH);

private:
    void rebuild(int w, int h);
    void release();

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace quillfare::menus
