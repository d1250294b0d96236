#pragma once

#include "ui/menus/cDottedBrush.h"
#include "ui/menus/cMemDC.h"
#include "ui/menus/cNCMetrics.h"
#include "ui/menus/modPicMenu.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

// The module's state, shared by its set-up and its painting.
namespace quillfare::modPicMenu {

struct State {
    std::vector<MenuItemEntry> store;     // MenuItemStore
    QList<QPointer<QMenu>> prepared;      // PreparedPopups
    QHash<QString, int> pictureMap;       // MenuPictureMap
    QList<QPointer<QAction>> boundItems;  // items carrying a picture of their own
    std::shared_ptr<const menus::ImageList> imageList; // MenuImageList
    int style = 0;                        // MenuStyle
    int textHeight = 0;                   // MenuTextHeight
    std::unique_ptr<menus::cMemDC> surface;       // MenuSurface
    std::unique_ptr<menus::cNCMetrics> metrics;   // MenuMetrics
    QFont glyphFont;                              // GlyphFont
    std::unique_ptr<menus::cDottedBrush> dottedBrush; // MenuDottedBrush
};

State& state();

} // namespace quillfare::modPicMenu
