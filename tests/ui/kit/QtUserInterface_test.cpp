/*
 * Exercises the Qt implementation of the user interface against real dialogs: the mapping of
 * message box flags and results, Escape, the difference between a cancelled and an empty input,
 * the result of a plain modal widget, and button captions and calendar export reasons following
 * the language switch. whenModal arms a polling timer before the blocking call. The timer then
 * fires inside the dialog's own event loop and answers the dialog. The modal watchdog test checks
 * that a dialog nobody answers is closed and reported.
 */
#include "calendar/CalendarExport.h"
#include "shared/modSprache.h"
#include "support/ExportWorld.h"
#include "support/TestFiles.h"
#include "support/ui/ModalWatchdog.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"
#include "ui/kit/Relabel.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// Acts on the modal window once it is up, the way a user would.
void whenModal(std::function<void(QWidget*)> act)
{
    // The timer has no parent and deletes itself after acting. It must be started before the
    // blocking call, because that call only returns once the dialog is closed.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Every 10 ms it looks for the active modal window and does nothing until one is up.
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before acting, so a nested modal opened by the action cannot trigger it
            // again.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

void click(QWidget* box, QMessageBox::StandardButton which)
{
    auto* mbox = qobject_cast<QMessageBox*>(box);
    // Inside a void helper, a failed ASSERT returns only from this helper, not from the test.
    ASSERT_NE(mbox, nullptr);
    mbox->button(which)->click();
}

} // namespace

TEST(QtUserInterface, MsgBoxMapsButtonsTitleIconAndDefault)
{
    QtUserInterface qt;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool noIsDefault = false;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        title = box->windowTitle();
        icon = box->icon();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        click(w, QMessageBox::No);
    });
    // vbDefaultButton2 must make the second button, No, the default; the empty title must fall
    // back to "Quillfare".
    EXPECT_EQ(qt.MsgBox(QStringLiteral("Löschen?"), mb::vbYesNo | mb::vbQuestion | mb::vbDefaultButton2,
                        QString()),
              mb::vbNo);
    EXPECT_EQ(title, QStringLiteral("Quillfare"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(noIsDefault);

    whenModal([](QWidget* w) { click(w, QMessageBox::Yes); });
    EXPECT_EQ(qt.MsgBox(QStringLiteral("?"), mb::vbYesNoCancel, QStringLiteral("T")), mb::vbYes);
}

TEST(QtUserInterface, EscapeOnYesNoCancelIsCancel)
{
    QtUserInterface qt;
    whenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // Rejecting the dialog is what Escape does, and on Yes/No/Cancel it must come back as
    // vbCancel.
    EXPECT_EQ(qt.MsgBox(QStringLiteral("?"), mb::vbYesNoCancel, QString()), mb::vbCancel);
}

TEST(QtUserInterface, InputBoxTellsCancelFromEmpty)
{
    QtUserInterface qt;
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        d->setTextValue(QStringLiteral("XYZ"));
        d->accept();
    });
    EXPECT_EQ(qt.InputBox(QStringLiteral("Code"), QStringLiteral("Setup"), QString()),
              QStringLiteral("XYZ"));

    whenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // Cancel returns a null QString, even though a default text was offered.
    EXPECT_TRUE(qt.InputBox(QStringLiteral("Code"), QStringLiteral("Setup"), QStringLiteral("d")).isNull());

    whenModal([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        d->setTextValue(QString());
        d->accept();
    });
    const QString empty = qt.InputBox(QStringLiteral("Code"), QString(), QString());
    // An accepted empty field returns an empty string that is not null, so callers can tell it
    // from a cancel.
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(QtUserInterface, ModalPlainWidgetFormReturnsItsResultWhenHidden)
{
    forms::registerForm(QStringLiteral("frmPlain"), [] { return new QWidget; });
    QtUserInterface qt;
    whenModal([](QWidget* w) {
        // The modal show reads its result from the "formResult" property once the widget is
        // hidden, and the form stays loaded.
        w->setProperty("formResult", 1);
        w->hide();
    });
    EXPECT_EQ(qt.showForm(QStringLiteral("frmPlain"), true), 1);
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmPlain"))); // hidden, still loaded
    forms::unloadAll();
}

namespace {

// What a message box showed: its text and its buttons' captions, sorted.
struct Shown {
    QString text;
    QStringList buttons;
};

// Reads the next message box as it shows and closes it with its last button.
void readNextBox(Shown& shown)
{
    whenModal([&shown](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shown.text = box->text();
        shown.buttons.clear();
        for (QAbstractButton* b : box->buttons())
            shown.buttons << b->text();
        // Sorted, so the comparison does not depend on the order in which the platform lays out
        // the buttons.
        shown.buttons.sort();
        // Any answer will do, since only the text and the captions are checked.
        box->buttons().last()->click();
    });
}

class OneLanguagePerBox : public test::ExportWorld {
protected:
    // Makes the real Qt dialogs the interface used by ui() and by the export; the destructor
    // removes it and switches the language back to offset 0.
    OneLanguagePerBox() { setUserInterface(&qt); }
    ~OneLanguagePerBox() override
    {
        setUserInterface(nullptr);
        modSprache::SetLanguage(0);
    }

    QtUserInterface qt; // the real message boxes (no progress window here)
};

} // namespace

TEST_F(OneLanguagePerBox, QtsButtonsAndTheCalendarsReasonsFollowTheLanguageSwitch)
{
    fill({{QDate(2008, 3, 2), "FLT", "AAA", "BBB", "ZZ", "101", "06:00", "07:10"}});
    // The calendar file stops inside a VEVENT, so the export must fail and give that as its
    // reason.
    test::writeFile(env.calendarFile(), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\n");
    calendar::ExportProfile profile;
    profile.procedure = QStringLiteral("kalenderZZZ");
    profile.airline = profile.location = QStringLiteral("ZZZ");
    profile.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan");
    struct Case {
        int offset;
        QStringList questionButtons;
        QString calendarReason;
        QString notCalendarWord; // a word of the other language
    } cases[] = {
        {0, {QStringLiteral("&Ja"), QStringLiteral("&Nein")}, QStringLiteral("die Datei endet innerhalb von VEVENT"),
         QStringLiteral("damaged")},
        {1000, {QStringLiteral("&No"), QStringLiteral("&Yes")}, QStringLiteral("the file ends inside VEVENT"),
         QStringLiteral("Datei")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // Offset 0 is German and 1000 is English, matching the expected captions in each case.
        modSprache::SetLanguage(c.offset);

        Shown question;
        readNextBox(question);
        // Only the captions of the question box's buttons are checked, not its text.
        ui().MsgBox(modSprache::Text(128), mb::vbYesNo | mb::vbQuestion, QString());
        EXPECT_EQ(question.buttons, c.questionButtons);

        Shown failure;
        readNextBox(failure);
        EXPECT_EQ(calendar::RunCalendarExport(profile).end, calendar::ExportEnd::Failed);
        EXPECT_TRUE(failure.text.contains(c.calendarReason)) << failure.text.toStdString();
        EXPECT_FALSE(failure.text.contains(c.notCalendarWord)) << failure.text.toStdString();
        EXPECT_EQ(failure.buttons, QStringList{QStringLiteral("OK")}); // "OK" in either language
    }
}

TEST(ModalWatchdog, ClosesAndReportsAForgottenDialog)
{
    auto* dog = test::ModalWatchdog::instance();
    ASSERT_NE(dog, nullptr);
    QStringList reports;
    const int oldLimit = dog->limitMs();
    // Limits the watchdog to 200 ms so the forgotten dialog closes quickly; the old limit and
    // reporter are restored after exec returns.
    dog->setLimitMs(200);
    dog->setReporter([&](const QString& what) { reports << what; });

    QDialog forgotten;
    forgotten.setWindowTitle(QStringLiteral("Nobody answers"));
    const int result = forgotten.exec(); // would hang without the watchdog

    dog->setLimitMs(oldLimit);
    dog->resetReporter();
    // The watchdog ends the dialog by rejecting it, and it reports it once with its title.
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().contains(QStringLiteral("Nobody answers")));
}
