#include "support/ui/ModalWatchdog.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"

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
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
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
    EXPECT_TRUE(qt.InputBox(QStringLiteral("Code"), QStringLiteral("Setup"), QStringLiteral("d")).isNull());

    whenModal([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        d->setTextValue(QString());
        d->accept();
    });
    const QString empty = qt.InputBox(QStringLiteral("Code"), QString(), QString());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(QtUserInterface, ModalPlainWidgetFormReturnsItsResultWhenHidden)
{
    forms::registerForm(QStringLiteral("frmPlain"), [] { return new QWidget; });
    QtUserInterface qt;
    whenModal([](QWidget* w) {
        w->setProperty("formResult", 1);
        w->hide();
    });
    EXPECT_EQ(qt.showForm(QStringLiteral("frmPlain"), true), 1);
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmPlain"))); // hidden, still loaded
    forms::unloadAll();
}

TEST(ModalWatchdog, ClosesAndReportsAForgottenDialog)
{
    auto* dog = test::ModalWatchdog::instance();
    ASSERT_NE(dog, nullptr);
    QStringList reports;
    const int oldLimit = dog->limitMs();
    dog->setLimitMs(200);
    dog->setReporter([&](const QString& what) { reports << what; });

    QDialog forgotten;
    forgotten.setWindowTitle(QStringLiteral("Nobody answers"));
    const int result = forgotten.exec(); // would hang without the watchdog

    dog->setLimitMs(oldLimit);
    dog->resetReporter();
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().contains(QStringLiteral("Nobody answers")));
}
