/*
 * Builds the period dialog in code from twips geometry, then loads it: configured language,
 * relabelling, caption and days preset from PeriodStart and PeriodEnd. Each change in either
 * calendar's selection publishes both days through period::setChosenDays, so the export reads them
 * from there. Every button and the close box end a modal run with done(DialogResultFlag). All of
 * them except "&OK" and a confirmed "Löschen" also clear the chosen days and unload the dialog.
 */
#include "ui/app/frmDienstplanzeitraum.h"

#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/kit/Twips.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace quillfare {

using modSprache::setTag;

frmDienstplanzeitraum::frmDienstplanzeitraum(QWidget* parent) : FormDialog(Centred::OnScreen, parent)
{
    setObjectName(forms::frmDienstplanzeitraum);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips::size(8460, 3690));

    Label1 = new QLabel(QStringLiteral("vom:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(360, 360, 735, 255));
    setTag(Label1, 150);

    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setGeometry(twips::rect(360, 720, 2490, 2370));

    Label2 = new QLabel(QStringLiteral("bis:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twips::rect(4080, 360, 735, 255));
    setTag(Label2, 129);

    MonthView2 = new QCalendarWidget(this);
    MonthView2->setObjectName(QStringLiteral("MonthView2"));
    MonthView2->setGeometry(twips::rect(4080, 720, 2490, 2370));

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(6960, 240, 1215, 375));
    Command1->setDefault(true);

    Command2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips::rect(6975, 705, 1215, 375));
    setTag(Command2, 21);

    Command3 = new QPushButton(QStringLiteral("Löschen"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twips::rect(6960, 2760, 1215, 375));
    Command3->setCursor(Qt::PointingHandCursor);
    setTag(Command3, 37);

    // A click on a day leaves Enter to confirm.
    connect(MonthView1, &QCalendarWidget::clicked, Command1, [this] { Command1->setFocus(); });
    connect(MonthView2, &QCalendarWidget::clicked, Command1, [this] { Command1->setFocus(); });
    // A change in either calendar republishes both days together.
    connect(MonthView1, &QCalendarWidget::selectionChanged, this, &frmDienstplanzeitraum::publishDays);
    connect(MonthView2, &QCalendarWidget::selectionChanged, this, &frmDienstplanzeitraum::publishDays);
    connect(Command1, &QPushButton::clicked, this, &frmDienstplanzeitraum::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDienstplanzeitraum::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmDienstplanzeitraum::Command3_Click);
    setEscapeButton(Command2);

    // Form_Load comes last because it needs every widget built. Its publishDays also covers the
    // case where setSelectedDate changes nothing and so emits no selectionChanged.
    Form_Load();
}

frmDienstplanzeitraum::~frmDienstplanzeitraum()
{
    // Clearing again here means the chosen days never outlive the dialog, however it goes away.
    period::clearChosenDays();
}

void frmDienstplanzeitraum::Register()
{
    forms::registerForm(forms::frmDienstplanzeitraum, [] { return new frmDienstplanzeitraum; });
}

void frmDienstplanzeitraum::Form_Load()
{
    // The configured language is applied before Relabel, so the labels and caption (text 152) come
    // out in it.
    settings::ApplyConfiguredLanguage();
    // Not yet among the loaded forms while it is being built.
    modSprache::Relabel(this);
    setWindowTitle(modSprache::Text(152));
    preset();
}

void frmDienstplanzeitraum::preset()
{
    MonthView1->setSelectedDate(PeriodStart);
    MonthView2->setSelectedDate(PeriodEnd);
    // Called explicitly because setSelectedDate signals only when the selection actually changes.
    publishDays();
}

void frmDienstplanzeitraum::publishDays()
{
    // Passed as they stand: a start day after the end day is not swapped or refused here.
    period::setChosenDays(MonthView1->selectedDate(), MonthView2->selectedDate());
}

void frmDienstplanzeitraum::showEvent(QShowEvent* event)
{
    // Every showing starts from the period the export has just set, also
    // when an earlier delete-only run left the dialog loaded with its days.
    if (!event->spontaneous()) {
        preset();
        // Focus on "&OK" lets Enter confirm the preset period at once.
        Command1->setFocus();
    }
    FormDialog::showEvent(event);
}

void frmDienstplanzeitraum::Command1_Click()
{
    // Only hides: done() returns Confirmed from exec, and the dialog and its published days stay
    // for the export to read.
    DialogResultFlag = period::Confirmed;
    done(DialogResultFlag);
}

void frmDienstplanzeitraum::Command2_Click()
{
    DialogResultFlag = period::Cancelled;
    // done() comes first, so the modal run has ended with Cancelled before the days are cleared
    // and the dialog unloads.
    done(DialogResultFlag);
    unloadSelf();
}

void frmDienstplanzeitraum::Command3_Click()
{
    // The question reads: text 195, the first day, text 129 (the same text as the "bis:" label),
    // the second day, then text 196, with single spaces between.
    const QString prompt = modSprache::Text(195) + u' ' + basic::ShortDateFormat(MonthView1->selectedDate()) +
                           u' ' + modSprache::Text(129) + u' ' +
                           basic::ShortDateFormat(MonthView2->selectedDate()) + u' ' + modSprache::Text(196);
    if (ui().MsgBox(prompt, mb::vbYesNo | mb::vbQuestion) == mb::vbYes) {
        // Set together with Confirmed, so the caller sees a confirmed run that only deletes; this
        // file never sets the flag back to false.
        DeleteOnlyFlag = true;
        DialogResultFlag = period::Confirmed;
        done(DialogResultFlag);
    } else {
        // "No" to the question cancels the whole dialog, not just the delete, and unloads it like
        // "&Abbrechen".
        DialogResultFlag = period::Cancelled;
        done(DialogResultFlag);
        unloadSelf();
    }
}

void frmDienstplanzeitraum::reject()
{
    // DialogResultFlag is passed unchanged, so the run ends with whatever value it already held.
    done(DialogResultFlag);
    unloadSelf();
}

void frmDienstplanzeitraum::unloadSelf()
{
    // The chosen days go with the dialog: the export then reads the presets.
    period::clearChosenDays();
    unload();
}

} // namespace quillfare
