#pragma once

#include <QFont>

#include <array>

namespace quillfare::menus {

// The system's fonts for the parts of a window, as the desktop gives them.
class cNCMetrics {
public:
    enum FontNumber {
        IconTitleFont = 1,
        CaptionFont = 2,
        SmallCaptionFont = 3,
        MenuFont = 4,
        StatusFont = 5,
        MessageFont = 6,
    };

    // Reads the fonts; true when the desktop gave them.
    bool GetMetrics();
    // A new description of font `eFontNum` (1 to 6) as last read; the
    // application font for a number outside.
    QFont Font(int eFontNum) const;

private:
    std::array<QFont, 6> fonts_;
};

} // namespace quillfare::menus
