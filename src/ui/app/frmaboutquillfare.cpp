/*
 * Builds the about window from twips geometry, centres it on the primary screen and lets Form_Load
 * fill in the texts for the configured language. The title comes from the program's title
 * constant, and the version is formatted by frmSplash::VersionText. The disclaimer box holds two
 * word-wrapped labels on a coloured fill, and their texts come from their language tags. The
 * animation plays when its file loads; otherwise the emblem replaces it. WA_DeleteOnClose destroys
 * the window when it closes.
 */
#include "ui/app/frmaboutquillfare.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/ProgramFolder.h"
#include "settings/SettingsStore.h"
#include "shared/Version.h"
#include "ui/app/frmMDI_pictures.h"
#include "ui/app/frmSplash.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/kit/Twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QScreen>

namespace quillfare {
namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

QFont fontOf(const char* family, qreal points, bool bold)
{
    QFont f(s(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Creates one disclaimer label at the box's left inset with the shared width; only its top, height
// and language tag differ.
QLabel* disclaimer(QWidget* parent, const char* name, int top, int height, int tag)
{
    auto* l = new QLabel(parent);
    l->setObjectName(s(name));
    l->setGeometry(twips::rect(120, top, 5175, height));
    l->setWordWrap(true);
    // Without auto-fill the label would not paint the Window colour set just below.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(255, 192, 192));
    l->setPalette(p);
    modSprache::setTag(l, tag);
    return l;
}

} // namespace

frmaboutquillfare::frmaboutquillfare(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window stays out of the task bar; it still keeps the program
    // running while it is open, as the other windows do.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    // The whole size inside the frame, so that the footer line stays in view.
    setFixedSize(twips::size(5655, 3900));

    Gif89a1 = new QLabel(this);
    Gif89a1->setObjectName(s("Gif89a1"));
    Gif89a1->setGeometry(twips::rect(210, 135, 735, 615));
    Gif89a1->setAlignment(Qt::AlignCenter);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(s("lblTitle"));
    lblTitle->setGeometry(twips::rect(1245, 135, 3885, 480));
    lblTitle->setFont(fontOf("Arial", 14.25, true));
    // Changes only WindowText, so the title keeps the window's background.
    QPalette red = lblTitle->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblTitle->setPalette(red);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(s("lblVersion"));
    lblVersion->setGeometry(twips::rect(1245, 630, 3885, 225));
    lblVersion->setFont(fontOf("Arial", 8.25, true));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(s("Frame1"));
    Frame1->setGeometry(twips::rect(120, 1935, 5400, 1515));
    modSprache::setTag(Frame1, 60);
    // The caption is red; the texts inside keep the window's colour.
    Frame1->setStyleSheet(s("QGroupBox { color: rgb(255, 0, 0); }"));
    Label8 = disclaimer(Frame1, "Label8", 285, 525, 137);
    Label9 = disclaimer(Frame1, "Label9", 810, 585, 138);
    // Each disclaimer's text colour is set explicitly from the window's palette rather than taken
    // from what the group box passes down.
    for (QLabel* l : {Label8, Label9}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        l->setPalette(p);
    }

    Label6 = new QLabel(s("Quillfare \u2013 crew rosters into your calendar"), this);
    Label6->setObjectName(s("Label6"));
    Label6->setGeometry(twips::rect(45, 3570, 5550, 270));
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setFont(fontOf("MS Sans Serif", 8.25, true));

    // The window is centred only here at construction; showing it again while it is open leaves it
    // where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    // Runs in the constructor, so every text is in place before the window is first shown.
    Form_Load();
}

void frmaboutquillfare::Register()
{
    forms::registerForm(forms::frmaboutquillfare, [] { return new frmaboutquillfare; });
}

void frmaboutquillfare::Form_Load()
{
    // Same rule as the splash: German wins when both options are set, and with neither set the
    // language stays as it is.
    if (settings::Setup().Optdeu)
        modSprache::SetLanguage(0);
    else if (settings::Setup().Opteng)
        modSprache::SetLanguage(1000);
    // The window is not among the loaded forms while it loads.
    modSprache::Relabel(this);

    // The prefix is fixed; only the program title follows it.
    setWindowTitle(s("About ") + QString::fromLatin1(programTitle));
    lblVersion->setText(frmSplash::VersionText(version::major, version::minor, version::revision));
    lblTitle->setText(QString::fromLatin1(programTitle));

    auto* movie = new QMovie(files::ProgramFile(s("Bilder/tavimbra.gif")), QByteArray(), this);
    // The movie is owned by the window and kept only when the file loaded as a valid animation.
    if (movie->isValid()) {
        movie_ = movie;
        Gif89a1->setMovie(movie_);
        movie_->start();
    } else {
        // Without its animation the window shows the program's emblem.
        delete movie;
        // The smaller of width and height keeps the emblem square inside the box, which is 735 by
        // 615 twips.
        Gif89a1->setPixmap(pictures::Emblem(qMin(Gif89a1->width(), Gif89a1->height())));
    }
}

} // namespace quillfare
