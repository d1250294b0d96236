#pragma once

#include <QFont>

#include <array>
#include <optional>

namespace quillfare::menus {

// The system's fonts and the sizes of the parts of a window, as the desktop
// and the application's style give them.
//
// A font "handle" is a QFont made from the font as last read: FontHandle keeps
// one per font number and hands out that same font (copies share it, see
// QFont::isCopyOf) until ClearUp or the next GetMetrics; the caller never
// deletes anything.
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

    // Reads the fonts and sizes and forgets the font handles; true when the
    // desktop gave them (there is a QApplication).
    bool GetMetrics();
    // The cached handle of font `eFontNum`; std::out_of_range for a number
    // outside 1 to 6.
    QFont FontHandle(int eFontNum);
    // A new font, font `eFontNum` in bold (black when it is bold already);
    // nothing is cached. std::out_of_range outside 1 to 6.
    QFont BoldenedFontHandle(int eFontNum) const;
    // A new description of font `eFontNum` (1 to 6) as last read; the
    // application font for a number outside.
    QFont Font(int eFontNum) const;
    // Forgets the font handles.
    void ClearUp();

    // Sizes in pixels: a window's title bar and its buttons, a tool window's
    // title bar and its buttons, a menu bar line and the buttons a menu bar
    // holds for a maximised inner window, the scroll bars, the window border.
    int CaptionHeight() const { return sizes_.captionHeight; }
    int CaptionWIdth() const { return sizes_.captionWidth; }
    int SMCaptionHeight() const { return sizes_.smCaptionHeight; }
    int SMCaptionWIdth() const { return sizes_.smCaptionWidth; }
    int MenuHeight() const { return sizes_.menuHeight; }
    int MenuWidth() const { return sizes_.menuWidth; }
    int ScrollHeight() const { return sizes_.scrollHeight; }
    int ScrollWidth() const { return sizes_.scrollWidth; }
    int BorderWidth() const { return sizes_.borderWidth; }

private:
    const QFont& record(int eFontNum) const;

    struct Sizes {
        int captionHeight = 0, captionWidth = 0, smCaptionHeight = 0, smCaptionWidth = 0;
        int menuHeight = 0, menuWidth = 0, scrollHeight = 0, scrollWidth = 0, borderWidth = 0;
    };
    std::array<QFont, 6> fonts_;
    std::array<std::optional<QFont>, 6> handles_;
    Sizes sizes_;
};

} // namespace quillfare::menus
