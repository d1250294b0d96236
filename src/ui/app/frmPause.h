#pragma once

#include "ui/kit/FormDialog.h"

class QLabel;
class QMovie;
class QTimer;

namespace quillfare {

// The converter notice (form "frmPause", modal): "Der Dienstplan wird
// bearbeitet ....." under the caption "Tavimbra". It unloads itself when its
// timer fires, 2000 ms after it was loaded, which ends the modal showing.
// Each showing therefore loads it afresh: the texts of the language of the
// moment, the full time again.
class frmPause : public FormDialog {
    Q_OBJECT
public:
    explicit frmPause(QWidget* parent = nullptr);

    // Makes the form known under "frmPause".
    static void Register();

    // The notice's time. Tests shorten it so that nothing waits on a clock;
    // a negative value restores the 2000 ms.
    static constexpr int NoticeMs = 2000;
    static void setIntervalForTests(int ms);

    QLabel* Label1;
    QLabel* Gif89a1;
    QTimer* Timer1;

    QMovie* animation() const { return movie_; }

public Q_SLOTS:
    void Timer1_Timer();

protected:
    // A timer-closed notice: neither Escape nor the close box ends it.
    void reject() override;

private:
    QMovie* movie_ = nullptr;
};

} // namespace quillfare
