#include "ui/menus/cNCMetrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>

#include <stdexcept>

namespace quillfare::menus {
namespace {

void checkNumber(int eFontNum)
{
    if (eFontNum < 1 || eFontNum > 6)
        throw std::out_of_range("font number outside 1 to 6");
}

// A font of its own, made from the description's attributes rather than
// shared with it.
QFont newFont(const QFont& description)
{
    QFont font;
    font.fromString(description.toString());
    return font;
}

// A title bar of a window of `kind` whose caption is set in `font`.
QStyleOptionTitleBar titleBar(Qt::WindowFlags kind, const QFont& font)
{
    QStyleOptionTitleBar option;
    option.titleBarFlags = kind;
    option.fontMetrics = QFontMetrics(font);
    return option;
}

} // namespace

bool cNCMetrics::GetMetrics()
{
    ClearUp();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    // The desktop's fonts by the widget class that shows each part.
    fonts_[IconTitleFont - 1] = QApplication::font("QAbstractItemView");
    fonts_[CaptionFont - 1] = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    fonts_[SmallCaptionFont - 1] = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    fonts_[MenuFont - 1] = QApplication::font("QMenu");
    fonts_[StatusFont - 1] = QApplication::font("QStatusBar");
    fonts_[MessageFont - 1] = QApplication::font("QMessageBox");

    // The sizes as the application's style draws the parts: title bars of
    // inner windows (the desktop draws the outer ones), a tool window's for
    // the small caption.
    const QStyle* style = QApplication::style();
    const QStyleOptionTitleBar caption = titleBar(Qt::Window, fonts_[CaptionFont - 1]);
    const QStyleOptionTitleBar smallCaption = titleBar(Qt::Tool, fonts_[SmallCaptionFont - 1]);
    sizes_.captionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight, &caption);
    sizes_.captionWidth = style->pixelMetric(QStyle::PM_TitleBarButtonSize, &caption);
    sizes_.smCaptionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight, &smallCaption);
    sizes_.smCaptionWidth = style->pixelMetric(QStyle::PM_TitleBarButtonSize, &smallCaption);

    // A menu bar item one line of the menu font high; the buttons a menu bar
    // shows for a maximised inner window are title bar buttons.
    QStyleOptionMenuItem menuItem;
    menuItem.menuItemType = QStyleOptionMenuItem::Normal;
    menuItem.font = fonts_[MenuFont - 1];
    menuItem.fontMetrics = QFontMetrics(menuItem.font);
    sizes_.menuHeight =
        style->sizeFromContents(QStyle::CT_MenuBarItem, &menuItem, QSize(0, menuItem.fontMetrics.height())).height();
    QStyleOptionComplex menuButtons;
    sizes_.menuWidth = style->pixelMetric(QStyle::PM_TitleBarButtonSize, &menuButtons);

    QStyleOptionSlider bar;
    bar.orientation = Qt::Horizontal;
    sizes_.scrollHeight = style->pixelMetric(QStyle::PM_ScrollBarExtent, &bar);
    bar.orientation = Qt::Vertical;
    sizes_.scrollWidth = style->pixelMetric(QStyle::PM_ScrollBarExtent, &bar);
    sizes_.borderWidth = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return true;
}

const QFont& cNCMetrics::record(int eFontNum) const
{
    checkNumber(eFontNum);
    return fonts_[size_t(eFontNum - 1)];
}

QFont cNCMetrics::FontHandle(int eFontNum)
{
    const QFont& description = record(eFontNum);
    std::optional<QFont>& slot = handles_[size_t(eFontNum - 1)];
    if (!slot)
        slot = newFont(description);
    return *slot;
}

QFont cNCMetrics::BoldenedFontHandle(int eFontNum) const
{
    QFont bold = newFont(record(eFontNum));
    bold.setWeight(bold.weight() < QFont::Bold ? QFont::Bold : QFont::Black);
    return bold;
}

QFont cNCMetrics::Font(int eFontNum) const
{
    if (eFontNum < 1 || eFontNum > int(fonts_.size()))
        return QApplication::font();
    return fonts_[eFontNum - 1];
}

void cNCMetrics::ClearUp()
{
    for (std::optional<QFont>& slot : handles_)
        slot.reset();
}

} // namespace quillfare::menus
