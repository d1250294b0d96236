#pragma once

#include "airlines/Airlines.h"
#include "app/modStart.h"
#include "platform/dialogs/FormNames.h"
#include "readers/common/GridReader.h"
#include "settings/SettingsStore.h"
#include "support/FakeConverter.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace quillfare::test {

// One line read on its own: what it shows, the line, and the rows it adds
// (a table).
struct LineCase {
    const char* what;
    QString line;
    const char* rows;
};

// Runs roster text through a weekday-grid reader's rules from
// "Dienstplan.txt" on (the column-exact text a converter would leave) into a
// real Roster.mdb, and gives table Dienstplan back as readable rows. An
// airline's test derives from it with its rules and the arguments they take.
template <class Rules>
class GridReaderHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.installDatabase());
        ASSERT_TRUE(modStart::CreateDienstplanTable());
    }
    void TearDown() override { settings::Setup() = savedSettings; }

    // The setting txttlc, as a reader procedure reads it (put back afterwards).
    void setOwnCode(const QString& code) { settings::Setup().txttlc = code; }

    // Both work files of an import are gone.
    bool workFilesGone() const
    {
        return !QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf"))) &&
               !QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt")));
    }

    Rows readWith(const QStringList& lines, std::unique_ptr<Rules> rules)
    {
        writeFile(env.programFile(QStringLiteral("Dienstplan.txt")),
                  (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        reader = std::move(rules);
        EXPECT_EQ(readers::ReadConvertedRoster(*reader), readers::ImportOutcome::Imported);
        return dienstplanRows();
    }

    // Each case's line read after `head` by fresh rules from `make`; the rows
    // `headRows` (a table) come first.
    template <class Make>
    void expectLinesAfter(const QStringList& head, const QString& headRows, std::initializer_list<LineCase> cases,
                          Make make)
    {
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_ROWS(readWith(head + QStringList{c.line}, make()), parseRows(headRows + QString::fromUtf8(c.rows)));
        }
    }

    // The reader procedure of airline `code` as the roster dispatch starts it,
    // on a PDF the converter cannot read (empty, broken): the failure is told,
    // and table Dienstplan (holding `before`), the work files and the calendar
    // are left as they were.
    void expectUnreadablePdfChangesNothing(const QString& code, const Rows& before)
    {
        expectUnreadablePdfChangesNothing(airlines::ReaderFor(code), before);
    }
    // The same for a reader found by its name (airlines::ReaderNamed).
    void expectUnreadablePdfChangesNothing(const airlines::Procedure& procedure, const Rows& before)
    {
        for (const QByteArray& pdf : {QByteArray(), QByteArray("%PDF-1.4 broken")}) {
            SCOPED_TRACE(pdf.isEmpty() ? "an empty file" : "a broken PDF");
            ScriptedUserInterface script;
            writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), pdf);
            script.answerForm(forms::frmPause, 0);
            script.expectMessage(QStringLiteral("Der Dienstplan konnte nicht gelesen werden"));
            procedure();
            EXPECT_EQ(dienstplanRows(), before);
            EXPECT_TRUE(workFilesGone());
            EXPECT_EQ(script.pendingAnswers(), 0u);
            EXPECT_EQ(script.asked().size(), 2u) << "no export after a failed conversion";
            EXPECT_FALSE(QFileInfo::exists(env.calendarFile())) << "the calendar is not touched";
        }
    }

    // The same on another airline's roster: nothing is read, and the export
    // finds nothing (text 127 and the settings dialog).
    void expectAnotherAirlinesRosterLeavesNothing(const QString& code)
    {
        expectAnotherAirlinesRosterLeavesNothing(airlines::ReaderFor(code));
    }
    void expectAnotherAirlinesRosterLeavesNothing(const airlines::Procedure& procedure)
    {
        const QString source = QDir(env.root()).filePath(QStringLiteral("roster.txt"));
        writeFile(source, "RYANAIR CREW ROSTER\n"
                          "Name: Anna Berger   Base: STN\n"
                          "01/03/2008 SAT FR 1234 STN 0600 DUB 0715\n"
                          "02/03/2008 SUN OFF\n"
                          "03/03/2008 MON SBY STN 0500 1300\n");
        writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF");
        FakeConverter converter(source);
        ui.answerForm(forms::frmPause, 0);
        ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));
        procedure();
        EXPECT_TRUE(dienstplanRows().empty());
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSetup});
        EXPECT_TRUE(workFilesGone());
    }

    // Expected rows written as a table, "|" between cells.
    static Rows table(const QString& text) { return parseRows(text); }

    TestEnvironment env;
    ScriptedUserInterface ui;
    settings::Store savedSettings = settings::Setup();
    std::unique_ptr<Rules> reader; // the last import's rules, for their state
};

// A column-exact line: each text placed at its column (counted from 1), blanks
// before it.
inline QString placed(std::initializer_list<std::pair<int, const char*>> parts)
{
    QString line;
    for (const auto& [column, text] : parts) {
        if (line.size() < column - 1)
            line += QString(column - 1 - line.size(), QLatin1Char(' '));
        line += QString::fromUtf8(text);
    }
    return line;
}

} // namespace quillfare::test
