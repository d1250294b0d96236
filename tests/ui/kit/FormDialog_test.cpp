/*
 * Runs every form built on the dialog base through the same checks: every showing must centre it,
 * and Escape and the close box must leave it unloaded, hidden or still shown, as its row in the
 * table says. Each row gives a factory that builds the form with an owner, the centring it uses
 * and the two expected outcomes. SetUp stores a roster folder in the registry with one file in it,
 * stretches the pause form's timer, places the owner away from the screen centre, and then loads
 * and shows the form.
 */
#include "ui/kit/FormDialog.h"

#include "platform/dialogs/FormNames.h"
#include "platform/registry/Registry.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmDienstplanabfrage.h"
#include "ui/app/frmDienstplanRoster.h"
#include "ui/app/frmDienstplanzeitraum.h"
#include "ui/app/frmPause.h"
#include "ui/sources/frmDienstplanAblage.h"
#include "ui/sources/frmDienstplanAblageSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace quillfare;

namespace {

// What is left of a shown form after Escape or its close box.
enum class Left { Unloaded, Hidden, Shown };

// Lets gtest print a Left value by name in failure messages.
void PrintTo(Left left, std::ostream* os)
{
    *os << (left == Left::Unloaded ? "unloaded" : left == Left::Hidden ? "hidden" : "shown");
}

struct DerivedForm {
    QLatin1StringView name;
    std::function<FormDialog*(QWidget* owner)> load;
    // OverOwner forms centre on their owner window; OnScreen forms centre on the available area of
    // the owner's screen.
    FormDialog::Centred centred;
    Left afterEscape;
    Left afterCloseBox;
};

void PrintTo(const DerivedForm& form, std::ostream* os)
{
    *os << form.name.data();
}

template <class F>
std::function<FormDialog*(QWidget*)> loader()
{
    // Returns a factory that constructs F with the given owner as its parent.
    return [](QWidget* owner) -> FormDialog* { return new F(owner); };
}

using enum FormDialog::Centred;

// Every form built on the dialog base, with the differences it keeps.
const DerivedForm derivedForms[] = {
    // The converter notice: only its timer ends it.
    {forms::frmPause, loader<frmPause>(), OnScreen, Left::Shown, Left::Shown},
    // Escape cancels like the picker's buttons, which only hide it.
    {forms::frmDienstplanRoster, loader<frmDienstplanRoster>(), OnScreen, Left::Hidden, Left::Unloaded},
    {forms::frmDienstplanabfrage, loader<frmDienstplanabfrage>(), OnScreen, Left::Unloaded, Left::Unloaded},
    {forms::frmDienstplanzeitraum, loader<frmDienstplanzeitraum>(), OnScreen, Left::Unloaded, Left::Unloaded},
    {forms::frmDienstplanAblage, loader<frmDienstplanAblage>(), OverOwner, Left::Unloaded, Left::Unloaded},
    {forms::frmDienstplanAblageSetup, loader<frmDienstplanAblageSetup>(), OverOwner, Left::Unloaded, Left::Unloaded},
};

class FormDialogs : public ::testing::TestWithParam<DerivedForm> {
protected:
    void SetUp() override
    {
        // A roster waits, or the waiting-rosters question never shows.
        ASSERT_TRUE(registry::RegSetValueEx(registry::HKEY_CURRENT_USER,
                                            QString::fromLatin1(registry::RosterFolderKey), QStringLiteral("Path"),
                                            registry::StringValue(env.rosterFolder())));
        // Opening for writing creates an empty file, which is enough for the folder to hold a
        // roster; the file closes when the QFile goes out of scope.
        QFile roster(QDir(env.rosterFolder()).filePath(QStringLiteral("waiting.pdf")));
        ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
        // TearDown passes -1 to undo this.
        frmPause::setIntervalForTests(60 * 1000); // its timer stays out of the way

        // An owner well away from the middle of the screen, so that the two
        // ways of centring land far apart.
        owner.setGeometry(30, 40, 460, 300);
        owner.show();
        form = GetParam().load(&owner);
        form->show();
    }
    void TearDown() override
    {
        delete form.data();
        frmPause::setIntervalForTests(-1);
    }

    QPoint expectedCentre() const
    {
        // Picks the owner's own centre or its screen's centre, according to the row's centring
        // mode.
        return GetParam().centred == OverOwner ? owner.geometry().center()
                                               : owner.screen()->availableGeometry().center();
    }
    // Within a window frame of where the form belongs.
    ::testing::AssertionResult centred() const
    {
        const QPoint off = form->frameGeometry().center() - expectedCentre();
        // Allows up to 8 pixels of combined offset for window decorations. For example, an offset
        // of (5, 3) has a length of 8 and passes.
        if (off.manhattanLength() <= 8)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "off centre by " << off.x() << ", " << off.y();
    }
    Left left()
    {
        // Flushes deferred deletes, so a form that deleted itself on close is destroyed and the
        // QPointer turns null before it is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!form)
            return Left::Unloaded;
        return form->isVisible() ? Left::Shown : Left::Hidden;
    }

    test::TestEnvironment env;
    QWidget owner;
    QPointer<FormDialog> form;
};

TEST_P(FormDialogs, EveryShowingCentresTheForm)
{
    EXPECT_TRUE(centred());
    // Moves the form by (37, 23) before showing it again, so the second check passes only if
    // showing it centres it afresh.
    form->move(form->pos() + QPoint(37, 23));
    form->hide();
    form->show();
    EXPECT_TRUE(centred()) << "shown again";
}

TEST_P(FormDialogs, EscapeAndTheCloseBox)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &escape);
    EXPECT_EQ(left(), GetParam().afterEscape) << "Escape";

    // If Escape unloaded the form, a fresh one is built so that the close box can still be tried.
    if (!form)
        form = GetParam().load(&owner);
    form->show();
    form->close();
    EXPECT_EQ(left(), GetParam().afterCloseBox) << "close box";
}

INSTANTIATE_TEST_SUITE_P(DerivedForms, FormDialogs, ::testing::ValuesIn(derivedForms),
                         [](const ::testing::TestParamInfo<DerivedForm>& info) {
                             // Uses the view's size explicitly, since a QLatin1StringView need not
                             // end in a null byte.
                             return std::string(info.param.name.data(), std::size_t(info.param.name.size()));
                         });

} // namespace
