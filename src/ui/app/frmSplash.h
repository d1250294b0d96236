#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace quillfare {

// The start-up window: a welcome in the configured language, the program
// title and version, the configured airline's badge and colours. It stays
// above every other window and closes itself 3000 ms after it was loaded.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Makes the form known under "frmSplash".
    static void Register();

    // The time the window stays, 3000 ms, multiplied by this factor; tests
    // shorten it instead of waiting.
    static double timerScale;

    // "Version 1.0.38" for 1, 0, 38.
    static QString VersionText(int major, int minor, int revision);

    QFrame* Frame1;
    QLabel* Label3;     // welcome line
    QLabel* Picture4;   // the program's emblem
    QLabel* Label4;     // program title
    QLabel* lblVersion;
    QLabel* Label6;     // "für:"
    QLabel* Label2;     // footer line
    QLabel* logo = nullptr; // the airline's badge, named after its box
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void applyAirline();
};

} // namespace quillfare
