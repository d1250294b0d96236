#pragma once

#include <QHash>
#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;

namespace quillfare {

// The progress window (form "frmOutlookimport", modeless) that every reader
// and calendar export drives through ui(): status text, bar maximum and
// value, show and hide. By itself it shows only its caption, the airline's
// logo, a fixed icon and an animation.
class frmOutlookimport : public QWidget {
    Q_OBJECT
public:
    explicit frmOutlookimport(QWidget* parent = nullptr);

    // Makes the form known under "frmOutlookimport".
    static void Register();

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QLabel* Gif89a1;
    QLabel* Picture2;
    QLabel* Label3;
    // The logo boxes by name ("Picture20", "PictureHHA", ...).
    QHash<QString, QLabel*> logoBoxes;

    QMovie* animation() const { return movie_; }
    // The logo box shown now; empty when none is.
    QString visibleLogo() const;

public Q_SLOTS:
    // Shows the window for the airline `airlineCode` (its logo).
    void progressShow(const QString& airlineCode);
    // A maximum below 1 is not applied; a value above a new maximum comes
    // down to it.
    void progressSetMaximum(int maximum);
    // A value outside 0 to the maximum is not applied.
    void progressSetValue(int value);
    void progressSetText(const QString& text);
    void progressHide();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Each time the window becomes active: the logo, the animation anew.
    void activated();
    void play(const QString& relativeFile);

    QMovie* movie_ = nullptr;
    QString airlineCode_;
};

} // namespace quillfare
