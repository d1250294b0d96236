#pragma once

#include "app/modStart.h"
#include "readers/common/GridReader.h"
#include "settings/SettingsStore.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace quillfare::test {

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

    // Expected rows written as a table, "|" between cells.
    static Rows table(const QString& text) { return parseRows(text); }

    TestEnvironment env;
    ScriptedUserInterface ui;
    settings::Store savedSettings = settings::Setup();
    std::unique_ptr<Rules> reader; // the last import's rules, for their state
};

} // namespace quillfare::test
