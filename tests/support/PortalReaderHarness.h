#pragma once

#include "app/modStart.h"
#include "readers/common/PortalReader.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillfare::test {

// Runs a crew-portal page through a reader's rules from "Dienstplan.htm" on
// into a real Roster.mdb, and gives table Dienstplan back as readable rows.
// An airline's test derives from it with its rules.
template <class Rules>
class PortalReaderHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.installDatabase());
        ASSERT_TRUE(modStart::CreateDienstplanTable());
    }

    void writePage(const QByteArray& page) { writeFile(env.programFile(QStringLiteral("Dienstplan.htm")), page); }

    Rows readWith(const QByteArray& page, std::unique_ptr<Rules> rules)
    {
        writePage(page);
        reader = std::move(rules);
        outcome = readers::RunPortalImport(*reader);
        EXPECT_EQ(outcome, readers::ImportOutcome::Imported);
        return dienstplanRows();
    }

    static Rows table(const QString& text) { return parseRows(text); }

    TestEnvironment env;
    ScriptedUserInterface ui;
    std::unique_ptr<Rules> reader; // the last import's rules, for their state
    readers::ImportOutcome outcome = readers::ImportOutcome::NoDatabase;
};

} // namespace quillfare::test
