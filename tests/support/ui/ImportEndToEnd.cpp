#include "support/ui/ImportEndToEnd.h"

#include "app/ImportGuard.h"
#include "app/MainWindowLinks.h"
#include "app/modDispatch.h"
#include "app/modStart.h"
#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "platform/registry/Registry.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/AppointmentLine.h"
#include "support/MinimalPdf.h"
#include "ui/app/frmDienstplanRoster.h"
#include "ui/app/frmMDI.h"
#include "ui/kit/FormRegistry.h"
#include "ui/ProgramWiring.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>

namespace quillfare::test {

ScriptWithProgressWindow::ScriptWithProgressWindow(ScriptedUserInterface& script) : script_(script)
{
    setUserInterface(this);
}

ScriptWithProgressWindow::~ScriptWithProgressWindow()
{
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
    ASSERT_TRUE(registry::SaveSetting(QString::fromLatin1(settings::AppName),
                                      QString::fromLatin1(settings::SectionName), QString::fromLatin1(key), value));
}

} // namespace

void ImportEndToEnd::startWith(const Roster& roster)
{
    env.setTimeZone("Europe/Vienna");
    env.setToday(roster.today);
    basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
    settings::Setup() = settings::Store{};
    settings::hooks() = settings::Hooks{};
    mainwindow::links() = mainwindow::Links{};
    modSprache::setLanguageOffset(0);
    DialogResultFlag = picker::Cancelled;
    picker::PickerSelection() = {};
    PeriodStart = PeriodEnd = QDate();
    DeleteOnlyFlag = false;

    // A returning user: nothing is asked at the start.
    ASSERT_TRUE(env.installDatabase());
    store("txttlc.Text", roster.crewCode);
    store("txtname.Text", QStringLiteral("Anna"));
    store("txtsurname.Text", QStringLiteral("Berger"));
    store("Combo1.text", roster.airline);
    store("optdeu", QStringLiteral("True"));
    store("opteng", QStringLiteral("False"));
    store("chklcl.value", QStringLiteral("0"));
    ASSERT_TRUE(registry::RegSetValueEx(registry::HKEY_CURRENT_USER, QString::fromLatin1(registry::RosterFolderKey),
                                        QStringLiteral("Path"), registry::StringValue(env.rosterFolder())));

    QList<QByteArray> lines;
    for (const QString& line : roster.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.toLatin1(); // the PDF's text is code page 1252
    rosterFile = roster.fileName;
    QFile pdf(QDir(env.rosterFolder()).filePath(rosterFile));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(roster.monospaced ? monospacedPdf(lines) : minimalPdf(lines));
    pdf.close();

    // The program's start, as main() runs it.
    WireProgram();
    modStart::Main();
    ASSERT_EQ(script.shownForms(), std::vector<QString>{forms::frmMDI});
    auto* w = static_cast<frmMDI*>(forms::form(forms::frmMDI));
    ASSERT_NE(w, nullptr);
    w->show();
    mainWindow = w;
    ASSERT_EQ(script.asked().size(), 0u) << "a returning user is asked nothing at the start";
}

void ImportEndToEnd::TearDown()
{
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

void ImportEndToEnd::importFromRosterButton(const QString& question, const QString& closing)
{
    ASSERT_NE(mainWindow, nullptr);
    const std::size_t before = script.asked().size();
    // The user picks the roster in the real picker and clicks "Wählen".
    script.answerForm(forms::frmDienstplanRoster, 0, [this] {
        auto* picker = static_cast<frmDienstplanRoster*>(forms::form(forms::frmDienstplanRoster));
        ASSERT_NE(picker, nullptr);
        picker->show();
        EXPECT_EQ(picker->Label3->text(), env.rosterFolder());
        const QList<QListWidgetItem*> found = picker->File1->findItems(rosterFile, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << "the picker lists the roster folder";
        picker->File1->setCurrentItem(found.front());
        picker->Command1->click();
        EXPECT_FALSE(picker->isVisible());
    });
    script.answerForm(forms::frmPause, 0);
    script.answerMsgBox(mb::vbYes, question);
    script.expectMessage(closing);
    QAction* rosterButton = mainWindow->button(QStringLiteral("mnuoutlook"));
    ASSERT_NE(rosterButton, nullptr);
    rosterButton->trigger();

    EXPECT_EQ(script.pendingAnswers(), 0u);
    const std::vector<Asked> asked(script.asked().begin() + long(before), script.asked().end());
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[2].title, QStringLiteral("Outlook"));
    EXPECT_EQ(asked[2].buttons, mb::vbYesNo | mb::vbQuestion);
    EXPECT_EQ(asked[3].icon(), mb::vbExclamation);
    EXPECT_EQ(script.shownForms().back(), forms::frmDienstplanAblage) << "the archive dialog is offered";

    // Nothing of the import is left over.
    EXPECT_FALSE(script.progress().visible);
    ASSERT_TRUE(forms::isLoaded(forms::frmOutlookimport)) << "the import showed its progress";
    EXPECT_FALSE(forms::form(forms::frmOutlookimport)->isVisible()) << "the progress window is closed";
    EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt"))));
    EXPECT_FALSE(ImportGuard::Busy());
    EXPECT_TRUE(QFileInfo::exists(QDir(env.rosterFolder()).filePath(rosterFile))) << "the roster stays";
}

std::vector<QString> ImportEndToEnd::calendarLines() const
{
    return test::calendarLines();
}

void ImportEndToEnd::expectEveryNamedFormRegistered() const
{
    std::vector<QString> named = script.shownForms();
    for (const Asked& a : script.asked())
        if (a.kind == Asked::Kind::Form)
            named.push_back(a.text);
    for (const QString& name : named)
        EXPECT_TRUE(forms::isRegistered(name)) << name.toStdString();
}

} // namespace quillfare::test
