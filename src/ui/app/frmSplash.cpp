/*
 * Builds the frameless, always-on-top start-up window from twips geometry. Form_Load then sets the
 * language, centres the window, fills in title and version and hides the setup form. After that,
 * applyAirline recolours the window, adds the badge and moves the title row for the configured
 * airline. Colours go through setColours, which leaves a part unchanged when given nullopt, so an
 * airline look overrides only what it defines. A single-shot timer scaled by timerScale closes the
 * window, and WA_DeleteOnClose then destroys it.
 */
#include "ui/app/frmSplash.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/Version.h"
#include "ui/app/frmMDI_pictures.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/kit/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace quillfare {
namespace {

// The designed background shared by the window and every panel part until an airline look replaces
// it.
const QColor designBack(102, 153, 255);

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

QFont arial(qreal points, bool bold, bool italic = false)
{
    QFont f(s("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QColor rgb(const airlines::Rgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// Applies only the colours given. A background also turns on auto-fill, since a label without it
// does not paint its own Window colour.
void setColours(QWidget* w, const std::optional<QColor>& back, const std::optional<QColor>& text)
{
    QPalette p = w->palette();
    if (back) {
        p.setColor(QPalette::Window, *back);
        w->setAutoFillBackground(true);
    }
    if (text)
        p.setColor(QPalette::WindowText, *text);
    w->setPalette(p);
}

// Keeps an absent airline colour as nullopt, so setColours leaves that part as it is.
std::optional<QColor> maybe(const std::optional<airlines::Rgb>& c)
{
    return c ? std::optional<QColor>(rgb(*c)) : std::nullopt;
}

// A label that takes the size of its text, as a label sized to its text does.
QLabel* autoSizeLabel(QWidget* parent, int left, int top)
{
    auto* l = new QLabel(parent);
    l->move(twips::px(left), twips::px(top));
    return l;
}

// Keeps the x position and changes only the top, which is given in twips.
void moveTop(QWidget* w, int top)
{
    w->move(w->x(), twips::px(top));
}

} // namespace

double frmSplash::timerScale = 1.0;

QString frmSplash::VersionText(int major, int minor, int revision)
{
    return s("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

frmSplash::frmSplash(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // No title bar, no task-bar entry, above every other window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(twips::size(10290, 5250));
    // Taken from the default palette before any part is recoloured; several labels use it as their
    // text colour.
    const QColor highlightText = palette().color(QPalette::HighlightedText);
    setColours(this, designBack, std::nullopt);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(s("Frame1"));
    Frame1->setGeometry(twips::rect(225, 195, 9855, 4590));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setColours(Frame1, designBack, std::nullopt);

    Label3 = new QLabel(Frame1);
    Label3->setObjectName(s("Label3"));
    Label3->setGeometry(twips::rect(1125, 660, 4545, 495));
    Label3->setFont(arial(21.75, true, true));
    setColours(Label3, designBack, highlightText);
    // This label gets no text anywhere else; its text comes from the tag through the Relabel call
    // in Form_Load.
    modSprache::setTag(Label3, 101);

    Picture4 = new QLabel(Frame1);
    Picture4->setObjectName(s("Picture4"));
    Picture4->setGeometry(twips::rect(3210, 1740, 525, 525));
    // The emblem is drawn at the label's width in pixels, 525 twips converted.
    Picture4->setPixmap(pictures::Emblem(Picture4->width()));
    setColours(Picture4, designBack, std::nullopt);

    Label4 = autoSizeLabel(Frame1, 3945, 1770);
    Label4->setObjectName(s("Label4"));
    Label4->setFont(arial(18, true));
    setColours(Label4, designBack, QColor(Qt::white));

    lblVersion = autoSizeLabel(Frame1, 5910, 1905);
    lblVersion->setObjectName(s("lblVersion"));
    lblVersion->setFont(arial(11.25, true));
    setColours(lblVersion, designBack, highlightText);

    Label6 = new QLabel(s("für:"), Frame1);
    Label6->setObjectName(s("Label6"));
    Label6->setGeometry(twips::rect(3255, 2850, 345, 300));
    Label6->setFont(arial(9.75, true));
    setColours(Label6, QColor(255, 0, 0), highlightText);
    // Stays hidden unless the airline look asks for it in applyAirline.
    Label6->hide();

    Label2 = new QLabel(s("Quillfare \u2013 crew rosters into your calendar"), this);
    Label2->setObjectName(s("Label2"));
    Label2->setGeometry(twips::rect(270, 4920, 9840, 270));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(arial(8.25, true));
    setColours(Label2, designBack, std::nullopt);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(s("Timer1"));
    Timer1->setSingleShot(true);
    // 3000 times timerScale, rounded. A scale of 0.001 gives 3 ms, and 0 fires on the next pass of
    // the event loop.
    Timer1->setInterval(int(std::lround(3000 * timerScale)));
    // Closing triggers WA_DeleteOnClose, so the window is destroyed, not just hidden.
    connect(Timer1, &QTimer::timeout, this, &QWidget::close);
    Timer1->start();

    // Runs in the constructor, so language, position and airline look are settled before the first
    // show.
    Form_Load();
}

void frmSplash::Register()
{
    forms::registerForm(forms::frmSplash, [] { return new frmSplash; });
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The main window shows the splash while it loads, before it appears
    // itself; once it has, the splash comes back to the top, also where no
    // window manager keeps it there.
    QTimer::singleShot(0, this, [this] { raise(); });
}

void frmSplash::Form_Load()
{
    // German wins when both options are set. With neither set, the current language is left as it
    // is.
    if (settings::Setup().Optdeu)
        modSprache::SetLanguage(0);
    else if (settings::Setup().Opteng)
        modSprache::SetLanguage(1000);
    // The window is not among the loaded forms while it loads.
    modSprache::Relabel(this);

    // Over the main window, or the screen when there is none.
    QRect over;
    // Checking isLoaded first avoids loading the main window just to measure it. Example: over a
    // main window 1000 pixels wide at x 100, a splash 686 pixels wide goes to 100 + (1000 - 686) /
    // 2 = 257.
    if (forms::isLoaded(forms::frmMDI))
        over = forms::form(forms::frmMDI)->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    // An invalid rectangle, when there is neither a main window nor a screen, leaves the position
    // unchanged.
    if (over.isValid())
        move(int(std::lround(over.x() + (over.width() - width()) / 2.0)),
             int(std::lround(over.y() + (over.height() - height()) / 2.0)));

    Label4->setText(QString::fromLatin1(programTitle));
    // Resizes the auto-sized label to fit the title just set; lblVersion gets the same treatment
    // below.
    Label4->adjustSize();

    ui().hideForm(forms::frmSetup);

    applyAirline();

    lblVersion->setText(VersionText(version::major, version::minor, version::revision));
    lblVersion->adjustSize();
}

void frmSplash::applyAirline()
{
    const QString code = settings::Setup().AirlineCode();
    const airlines::SplashLook look = airlines::AirlineFor(code).splash;
    // An airline whose look names no logo box keeps the designed colours, the designed layout and
    // a hidden Label6.
    if (look.logoBox.isEmpty())
        return;

    // The look decides whether the badge sits on the window itself or inside the frame; the
    // coordinates are relative to that holder.
    QWidget* holder = look.logoOnWindow ? static_cast<QWidget*>(this) : Frame1;
    const airlines::TwipsRect& r = look.logo;
    logo = new QLabel(holder);
    // The box name becomes the badge label's object name.
    logo->setObjectName(look.logoBox);
    logo->setGeometry(twips::rect(r.left, r.top, r.width, r.height));
    // The badge is drawn at the box's designed size, so a box sized to its
    // picture keeps that size too.
    logo->setPixmap(pictures::AirlineBadge(code, logo->size()));
    logo->show();

    // The window colour goes to the window and the footer; the panel colour goes to the frame and
    // every part inside it.
    const std::optional<QColor> window = maybe(look.window);
    const std::optional<QColor> panel = maybe(look.panel);
    setColours(this, window, std::nullopt);
    setColours(Label2, window, maybe(look.footerText));
    setColours(Frame1, panel, std::nullopt);
    setColours(Picture4, panel, std::nullopt);
    setColours(Label3, panel, maybe(look.welcomeText));
    setColours(Label4, panel, maybe(look.titleText));
    setColours(lblVersion, panel, maybe(look.versionText));
    if (look.showsFuer)
        Label6->show();
    if (look.frameWithoutBorder)
        Frame1->setFrameStyle(QFrame::NoFrame);

    using Row = airlines::SplashLook::TitleRow;
    // Raised lifts the emblem, title and version together by 390 twips, keeping their offsets to
    // each other. RaisedFurther lifts the same row by 740 twips and the welcome line by 260. Any
    // other row keeps the designed positions.
    if (look.titleRow == Row::Raised) {
        moveTop(Picture4, 1350);
        moveTop(Label4, 1380);
        moveTop(lblVersion, 1515);
    } else if (look.titleRow == Row::RaisedFurther) {
        moveTop(Label3, 400);
        moveTop(Picture4, 1000);
        moveTop(Label4, 1030);
        moveTop(lblVersion, 1165);
    }
}

} // namespace quillfare
