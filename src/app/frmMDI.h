#pragma once

#include <QMainWindow>

namespace quillfare {

// The main window. Only its frame so far: title and size; the toolbar, menus
// and start-up sequence come with the main-window work.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(QWidget* parent = nullptr);
};

} // namespace quillfare
