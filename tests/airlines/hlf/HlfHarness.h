#pragma once

#include "airlines/hlf/modHLF.h"
#include "app/modStart.h"
#include "settings/SettingsStore.h"
#include "support/HlfPageBuilder.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/SettingsWorld.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace quillfare::test {

// Hapag-Lloyd Flug pages from "Dienstplan.htm" through the real reader into
// a real Roster.mdb, without the calendar export; a user whose aircraft
// type 1 is "B737" and type 2 "B738", with the default check-in minutes.
class HlfReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.installDatabase());
        ASSERT_TRUE(modStart::CreateDienstplanTable());
        settings::Store& s = settings::Setup();
        s.Text18 = QStringLiteral("B737");
        s.Text19 = QStringLiteral("B738");
        s.Text20.clear();
        s.Text25.clear();
        UseDefaultCheckMinutes(s);
    }
    void TearDown() override { settings::Setup() = saved; }

    Rows readLines(const QStringList& lines)
    {
        return readBytes((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    Rows readBytes(const QByteArray& page)
    {
        writeFile(env.programFile(QStringLiteral("Dienstplan.htm")), page);
        EXPECT_EQ(airlines::hlf::ImportHlfPage(), readers::ImportOutcome::Imported);
        return dienstplanRows();
    }

    // The rows of the day cells alone: no day rows, crew lists or check-ins.
    static Rows items(const Rows& rows)
    {
        Rows out;
        for (const QStringList& r : rows)
            if (r[1] != QLatin1String("-") && r[1] != QLatin1String("CheckIn"))
                out.push_back(r);
        return out;
    }

    TestEnvironment env;
    ScriptedUserInterface ui;
    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
