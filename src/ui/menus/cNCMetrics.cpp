#include "ui/menus/cNCMetrics.h"

#include <QApplication>
#include <QFontDatabase>

namespace quillfare::menus {

bool cNCMetrics::GetMetrics()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    // The desktop's fonts by the widget class that shows each part.
    fonts_[IconTitleFont - 1] = QApplication::font("QAbstractItemView");
    fonts_[CaptionFont - 1] = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    fonts_[SmallCaptionFont - 1] = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    fonts_[MenuFont - 1] = QApplication::font("QMenu");
    fonts_[StatusFont - 1] = QApplication::font("QStatusBar");
    fonts_[MessageFont - 1] = QApplication::font("QMessageBox");
    return true;
}

QFont cNCMetrics::Font(int eFontNum) const
{
    if (eFontNum < 1 || eFontNum > int(fonts_.size()))
        return QApplication::font();
    return fonts_[eFontNum - 1];
}

} // namespace quillfare::menus
