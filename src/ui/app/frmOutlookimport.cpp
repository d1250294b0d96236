/*
 * Shows a small progress window while an import runs: a bold status line, a progress bar, an
 * animation, a program picture and one hidden logo box per logo in the airline table. Callers
 * drive it through the progress methods. progressShow stores the airline code and brings the
 * window up, and each activation hides every logo box, shows the one for that code and restarts
 * the animation. progressSetMaximum, progressSetValue and progressSetText update the bar and the
 * line, and progressHide hides the window.
 */
#include "ui/app/frmOutlookimport.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/ProgramFolder.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/modSprache.h"
#include "ui/kit/Centre.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QStyle>

namespace quillfare {

frmOutlookimport::frmOutlookimport(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setFixedSize(twips::size(4845, 1860));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(150, 1080, 4650, 255));
    Label1->setTextFormat(Qt::PlainText);
    QFont status(QStringLiteral("MS Sans Serif"));
    status.setPointSizeF(8.25);
    status.setBold(true);
    Label1->setFont(status);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(twips::rect(105, 1320, 4635, 255));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Gif89a1 = new QLabel(this);
    Gif89a1->setObjectName(QStringLiteral("Gif89a1"));
    Gif89a1->setGeometry(twips::rect(1935, 285, 795, 645));
    Gif89a1->setScaledContents(true);

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twips::rect(3975, 240, 735, 735));
    Picture2->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(twips::size(735, 735)));

    Label3 = new QLabel(QString::fromLatin1(programTitle), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twips::rect(3390, 1590, 1335, 255));
    QFont line(QStringLiteral("Arial Black"));
    line.setPointSizeF(8.25);
    line.setBold(true);
    line.setItalic(true);
    Label3->setFont(line);

    // One box per logo of the airline table, all hidden until chosen. The box
    // carries the airline's code as its emblem.
    for (const airlines::Airline& a : airlines::Airlines()) {
        // Airlines that name the same box share it: the first airline met creates the box, and its
        // code becomes the box's text.
        if (!a.progressLogo || logoBoxes.contains(a.progressLogo->box))
            continue;
        const airlines::TwipsRect& r = a.progressLogo->place;
        auto* box = new QLabel(a.code, this);
        box->setObjectName(a.progressLogo->box);
        box->setGeometry(twips::rect(r.left, r.top, r.width, r.height));
        box->setAlignment(Qt::AlignCenter);
        box->setFrameShape(QFrame::Box);
        QFont emblem = box->font();
        emblem.setBold(true);
        box->setFont(emblem);
        box->hide();
        logoBoxes.insert(a.progressLogo->box, box);
    }

    // One QMovie, owned by the window, plays every animation in Gif89a1; play swaps its file.
    movie_ = new QMovie(this);
    Gif89a1->setMovie(movie_);

    // Loading: language, caption, the first animation.
    settings::ApplyConfiguredLanguage();
    setWindowTitle(modSprache::Text(28));
    play(QStringLiteral("Bilder/tavimbra.gif"));
}

void frmOutlookimport::Register()
{
    forms::registerForm(forms::frmOutlookimport, [] { return new frmOutlookimport; });
}

QString frmOutlookimport::visibleLogo() const
{
    // Gives the name of the first box not hidden, or an empty string when none shows; activation
    // shows at most one.
    for (auto it = logoBoxes.cbegin(); it != logoBoxes.cend(); ++it)
        if (!it.value()->isHidden())
            return it.key();
    return {};
}

void frmOutlookimport::play(const QString& relativeFile)
{
    // A missing or unreadable animation leaves the area empty.
    movie_->stop();
    movie_->setFileName(files::ProgramFile(relativeFile));
    if (movie_->isValid())
        movie_->start();
}

void frmOutlookimport::activated()
{
    for (QLabel* box : std::as_const(logoBoxes))
        box->hide();
    // An unknown code, or an airline without a logo, leaves every box hidden.
    if (const airlines::Airline* a = airlines::FindAirline(airlineCode_); a && a->progressLogo)
        if (QLabel* box = logoBoxes.value(a->progressLogo->box))
            box->show();
    play(QStringLiteral("pics/tavimbra.gif"));
}

void frmOutlookimport::changeEvent(QEvent* event)
{
    // Only gaining activation counts; losing it changes nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
    QWidget::changeEvent(event);
}

void frmOutlookimport::progressShow(const QString& airlineCode)
{
    airlineCode_ = airlineCode;
    // Centred only when it first comes up, so a window already shown keeps its place.
    if (!isVisible())
        centreOnScreen(this);
    show();
    raise();
    activateWindow();
    // Not every platform activates a tool window; showing it counts as its
    // activation.
    if (!isActiveWindow())
        activated();
}

void frmOutlookimport::progressSetMaximum(int maximum)
{
    // A maximum under 1 is ignored. Otherwise the current value is kept but clamped: at 80 with a
    // new maximum of 50, the bar shows 50.
    if (maximum < 1)
        return;
    const int value = std::min(ProgressBar1->value(), maximum);
    ProgressBar1->setRange(0, maximum);
    ProgressBar1->setValue(value);
}

void frmOutlookimport::progressSetValue(int value)
{
    // Out-of-range values are dropped, not clamped: with a maximum of 100, a value of 120 leaves
    // the bar where it was.
    if (value < 0 || value > ProgressBar1->maximum())
        return;
    ProgressBar1->setValue(value);
}

void frmOutlookimport::progressSetText(const QString& text)
{
    Label1->setText(text);
}

void frmOutlookimport::progressHide()
{
    // Only hides the window: the stored airline code, bar value and status text stay for the next
    // progressShow.
    hide();
}

} // namespace quillfare
