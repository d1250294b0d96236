#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QMovie;

namespace quillfare {

// The about window: title, version, an animation and the disclaimer box.
// Closing it unloads it; showing it again while it is open keeps its texts.
class frmaboutquillfare : public QWidget {
    Q_OBJECT
public:
    explicit frmaboutquillfare(QWidget* parent = nullptr);

    // Makes the form known under "frmaboutquillfare".
    static void Register();

    QLabel* Gif89a1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QGroupBox* Frame1;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label6;

    // The animation playing, or nullptr when the file was missing or
    // unreadable (the emblem shows instead).
    QMovie* animation() const { return movie_; }

private:
    void Form_Load();

    QMovie* movie_ = nullptr;
};

} // namespace quillfare
