/*
 * Runs the program end to end for tests. ScriptWithProgressWindow passes dialogs to the scripted
 * interface and copies every progress call to a real progress window. ProgramWorld resets the
 * program's shared state, stores a returning user's settings and roster folder, and starts the
 * program as main() does. It then runs imports from the main window's roster button and checks
 * what each import asked and what it left behind. In ProgramWorld, script is declared before ui,
 * so it outlives the wrapper that points to it.
 */
#include "support/ui/ProgramWorld.h"

#include "app/ImportGuard.h"
#include "app/MainWindowLinks.h"
#include "app/modDispatch.h"
#include "app/modStart.h"
#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "platform/pim/CalendarDateText.h"
#include "platform/pim/OutlookCalendar.h"
#include "platform/registry/Registry.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/AppointmentLine.h"
#include "ui/app/frmDienstplanRoster.h"
#include "ui/app/frmMDI.h"
#include "ui/kit/FormRegistry.h"
#include "ui/ProgramWiring.h"

#include <QAction>
#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace quillfare::test {

ScriptWithProgressWindow::ScriptWithProgressWindow(ScriptedUserInterface& script) : script_(script)
{
    // From now on every dialog and progress call of the program comes here instead of going to the
    // script.
    setUserInterface(this);
}

ScriptWithProgressWindow::~ScriptWithProgressWindow()
{
    // Gives the interface back to the script, which in ProgramWorld is still alive because members
    // are destroyed in reverse order.
    setUserInterface(&script_);
}

int ScriptWithProgressWindow::MsgBox(const QString& prompt, int buttons, const QString& title)
{
    return script_.MsgBox(prompt, buttons, title);
}

QString ScriptWithProgressWindow::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return script_.InputBox(prompt, title, defaultText);
}

int ScriptWithProgressWindow::showForm(const QString& name, bool modal)
{
    return script_.showForm(name, modal);
}

void ScriptWithProgressWindow::hideForm(const QString& name)
{
    script_.hideForm(name);
}

void ScriptWithProgressWindow::progressShow(const QString& code)
{
    script_.progressShow(code);
    // The script records the call first, then the real window follows it, so a test can check both
    // the recorded progress and the window itself.
    real_.progressShow(code);
}

void ScriptWithProgressWindow::progressSetMaximum(int maximum)
{
    script_.progressSetMaximum(maximum);
    real_.progressSetMaximum(maximum);
}

void ScriptWithProgressWindow::progressSetValue(int value)
{
    script_.progressSetValue(value);
    real_.progressSetValue(value);
}

void ScriptWithProgressWindow::progressSetText(const QString& text)
{
    script_.progressSetText(text);
    real_.progressSetText(text);
}

void ScriptWithProgressWindow::progressHide()
{
    script_.progressHide();
    real_.progressHide();
}

namespace {

void store(const char* key, const QString& value)
{
    // ASSERT_TRUE in this void helper returns only from store; the caller goes on, though the test
    // has already failed.
    ASSERT_TRUE(registry::SaveSetting(QString::fromLatin1(settings::AppName),
                                      QString::fromLatin1(settings::SectionName), QString::fromLatin1(key), value));
}

} // namespace

void ProgramWorld::startProgram(const QString& airline, const std::vector<std::pair<const char*, QString>>& more)
{
    // Resets all shared state a previous test could have left: a fresh store, no hooks or
    // main-window links, language offset 0, a cancelled picker with no selection, no import
    // period, and deletion turned off.
    settings::Setup() = settings::Store{};
    settings::hooks() = settings::Hooks{};
    mainwindow::links() = mainwindow::Links{};
    modSprache::setLanguageOffset(0);
    DialogResultFlag = picker::Cancelled;
    picker::PickerSelection() = {};
    PeriodStart = PeriodEnd = QDate();
    DeleteOnlyFlag = false;

    // The settings are written before the program starts, so that modStart::Main reads them as
    // those of a returning user.
    ASSERT_TRUE(env.installDatabase());
    store("txttlc.Text", QStringLiteral("ABC"));
    store("txtname.Text", QStringLiteral("Anna"));
    store("txtsurname.Text", QStringLiteral("Berger"));
    store("Combo1.text", airline);
    store("optdeu", QStringLiteral("True"));
    store("opteng", QStringLiteral("False"));
    store("chklcl.value", QStringLiteral("0"));
    for (const auto& [key, value] : more)
        store(key, value);
    // The roster folder goes under the Path value of RosterFolderKey, where the picker and the
    // start read it.
    ASSERT_TRUE(registry::RegSetValueEx(registry::HKEY_CURRENT_USER, QString::fromLatin1(registry::RosterFolderKey),
                                        QStringLiteral("Path"), registry::StringValue(env.rosterFolder())));

    // The program's start, as main() runs it.
    WireProgram();
    // For a returning user with these settings the start must show only the main window and ask
    // nothing; anything else fails here.
    modStart::Main();
    ASSERT_EQ(script.shownForms(), std::vector<QString>{forms::frmMDI});
    // mainWindow is set only after every check has passed, so a failed start leaves it null.
    auto* w = static_cast<frmMDI*>(forms::form(forms::frmMDI));
    ASSERT_NE(w, nullptr);
    w->show();
    mainWindow = w;
    ASSERT_EQ(script.asked().size(), 0u) << "a returning user is asked nothing at the start";
}

void ProgramWorld::TearDown()
{
    // Unloaded forms are deleted only when the DeferredDelete events are sent. They are sent at
    // once, before the shared state the forms might touch is reset.
    forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modSprache::setRelabelHook(nullptr);
    mainwindow::links() = mainwindow::Links{};
    settings::hooks() = settings::Hooks{};
    settings::Setup() = settings::Store{};
    modSprache::setLanguageOffset(0);
    picker::PickerSelection() = {};
    basic::resetShortDateLocale();
}

std::vector<Asked> ProgramWorld::importFromRosterButton(const QString& file, const QString& question,
                                                        const QString& closing, const std::function<void()>& before,
                                                        bool archiveOffered)
{
    // These counts are taken before the import, so the result and the archive check cover this
    // import only.
    const std::size_t asked = script.asked().size();
    const std::size_t shown = script.shownForms().size();
    // The picker is answered through the real form: the callback shows it, checks that it lists
    // the roster folder, selects exactly `file`, and presses Command1, which must hide it.
    script.answerForm(forms::frmDienstplanRoster, 0, [this, file] {
        auto* picker = static_cast<frmDienstplanRoster*>(forms::form(forms::frmDienstplanRoster));
        ASSERT_NE(picker, nullptr);
        picker->show();
        EXPECT_EQ(picker->Label3->text(), env.rosterFolder());
        const QList<QListWidgetItem*> found = picker->File1->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << "the picker lists the roster folder";
        picker->File1->setCurrentItem(found.front());
        picker->Command1->click();
        EXPECT_FALSE(picker->isVisible());
    });
    if (before)
        before();
    // The answers are queued before the button is pressed, because the whole import runs inside
    // trigger().
    if (!question.isEmpty()) {
        script.answerMsgBox(mb::vbYes, question);
        script.expectMessage(closing);
    }
    QAction* rosterButton = mainWindow->button(QStringLiteral("mnuoutlook"));
    EXPECT_NE(rosterButton, nullptr);
    if (rosterButton)
        rosterButton->trigger();

    // A queued answer left over means the import asked less than the test scripted.
    EXPECT_EQ(script.pendingAnswers(), 0u);
    const std::vector<Asked> result(script.asked().begin() + long(asked), script.asked().end());
    // With a question, the last two entries are the Outlook Yes/No question and the closing
    // message with its exclamation icon. For example, with 4 entries these are entries 2 and 3.
    if (!question.isEmpty() && result.size() >= 2) {
        const Asked& q = result[result.size() - 2];
        EXPECT_EQ(q.title, QStringLiteral("Outlook"));
        EXPECT_EQ(q.buttons, mb::vbYesNo | mb::vbQuestion);
        EXPECT_EQ(result.back().icon(), mb::vbExclamation);
    }
    // The archive dialog counts only if it was shown by this import, that is, past the count taken
    // before it.
    if (archiveOffered) {
        EXPECT_GT(script.shownForms().size(), shown);
        if (script.shownForms().size() > shown) {
            EXPECT_EQ(script.shownForms().back(), forms::frmDienstplanAblage) << "the archive dialog is offered";
        }
    } else {
        EXPECT_EQ(script.shownForms().size(), shown) << "no archive dialog";
    }
    // Nothing of the import is left over.
    EXPECT_FALSE(script.progress().visible);
    // frmOutlookimport must still be loaded but hidden, which shows that the real progress window
    // was both shown and closed.
    EXPECT_TRUE(forms::isLoaded(forms::frmOutlookimport)) << "the import showed its progress";
    if (forms::isLoaded(forms::frmOutlookimport)) {
        EXPECT_FALSE(forms::form(forms::frmOutlookimport)->isVisible()) << "the progress window is closed";
    }
    EXPECT_FALSE(ImportGuard::Busy());
    // The roster must be neither moved nor deleted by the import.
    EXPECT_TRUE(QFileInfo::exists(QDir(env.rosterFolder()).filePath(file))) << "the roster stays";
    return result;
}

void ProgramWorld::expectTheSameItemsOnEveryImport(const std::function<void()>& import,
                                                   const std::vector<QString>& off, const std::vector<QString>& on)
{
    // Each shift setting runs the import twice, so the second run checks that importing the same
    // roster again leaves exactly the same items. That makes four runs in all, compared with `off`
    // for shift 0 and `on` for shift 1.
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift ? "local-time shift on" : "local-time shift off");
        // Set straight in the store, the way the settings dialog leaves it, without opening the
        // dialog.
        settings::Setup().chklcl = shift; // as the settings dialog leaves it
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            import();
            const std::vector<QString> lines = calendarLines();
            EXPECT_LINES(lines, shift ? on : off);
        }
    }
}

std::vector<QString> ProgramWorld::calendarLines() const
{
    return test::calendarLines();
}

void ProgramWorld::expectEveryNamedFormRegistered() const
{
    // Forms that were actually shown and forms that were only asked for (Asked::Kind::Form) are
    // gathered together; every name must be one the registry knows.
    std::vector<QString> named = script.shownForms();
    for (const Asked& a : script.asked())
        if (a.kind == Asked::Kind::Form)
            named.push_back(a.text);
    for (const QString& name : named)
        EXPECT_TRUE(forms::isRegistered(name)) << name.toStdString();
}

} // namespace quillfare::test
