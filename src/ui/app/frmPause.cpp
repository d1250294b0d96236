/*
 * Builds the timed notice dialog, with a caption, a text in the configured language and an
 * animation, all laid out in twips. A file-wide interval is read into the repeating timer when the
 * dialog is constructed. When the timer fires, Timer1_Timer stops it, ends any modal exec with
 * result 0 and unloads the form through FormDialog, which hides it and deletes it later. Escape
 * and the close box both reach reject(), which does nothing here, so only the timer closes the
 * notice.
 */
#include "ui/app/frmPause.h"

#include "platform/dialogs/FormNames.h"
#include "platform/files/ProgramFolder.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Twips.h"

#include <QLabel>
#include <QMovie>
#include <QTimer>

namespace quillfare {
namespace {
int intervalMs = frmPause::NoticeMs;
} // namespace

void frmPause::setIntervalForTests(int ms)
{
    // A negative value restores NoticeMs. Zero is kept, so a test's timer fires on the next pass
    // of the event loop.
    intervalMs = ms < 0 ? NoticeMs : ms;
}

frmPause::frmPause(QWidget* parent)
    : FormDialog(Centred::OnScreen, parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setFixedSize(twips::size(5610, 945));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(240, 240, 4215, 495));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    Label1->setFont(font);

    Gif89a1 = new QLabel(this);
    Gif89a1->setObjectName(QStringLiteral("Gif89a1"));
    Gif89a1->setGeometry(twips::rect(4800, 120, 600, 600));
    Gif89a1->setScaledContents(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval is read only here, so setIntervalForTests affects only notices constructed
    // after it.
    Timer1->setInterval(intervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmPause::Timer1_Timer);
    Timer1->start();

    settings::ApplyConfiguredLanguage();
    setWindowTitle(QStringLiteral("Tavimbra"));
    Label1->setText(modSprache::Text(143));

    // A missing or unreadable animation leaves the area empty.
    movie_ = new QMovie(files::ProgramFile(QStringLiteral("pics/bearbeiten.gif")), QByteArray(), this);
    Gif89a1->setMovie(movie_);
    if (movie_->isValid())
        movie_->start();
}

void frmPause::Register()
{
    forms::registerForm(forms::frmPause, [] { return new frmPause; });
}

void frmPause::Timer1_Timer()
{
    // Unloading ends the modal showing.
    Timer1->stop();
    done(0);
    unload();
}

void frmPause::reject()
{
    // Escape does not end the notice; only its timer does.
}

} // namespace quillfare
