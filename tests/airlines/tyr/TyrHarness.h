#pragma once

#include "airlines/tyr/modTYR.h"
#include "app/modStart.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace quillfare::test {

// Runs roster text through the Tyrolean reader from "Dienstplan.txt" on (the
// column-exact text a fake converter would leave) into a real Roster.mdb.
class TyrReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.installDatabase());
        ASSERT_TRUE(modStart::CreateDienstplanTable());
    }

    Rows read(const QStringList& lines, const QString& ownCode = QStringLiteral("ABC"))
    {
        QFile f(env.programFile(QStringLiteral("Dienstplan.txt")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        f.close();
        reader = std::make_unique<airlines::tyr::TyrReader>(ownCode);
        EXPECT_EQ(readers::ReadConvertedRoster(*reader), readers::ImportOutcome::Imported);
        return dienstplanRows();
    }

    // Expected rows written as a table, "|" between cells.
    static Rows table(const QString& text) { return parseRows(text); }

    TestEnvironment env;
    ScriptedUserInterface ui;
    std::unique_ptr<airlines::tyr::TyrReader> reader;
};

// Shows both tables when they differ.
#define EXPECT_ROWS(actual, expected)                                                                  \
    EXPECT_EQ(actual, expected) << "got:\n"                                                            \
                                << quillfare::test::formatRows(actual).toStdString() << "expected:\n" \
                                << quillfare::test::formatRows(expected).toStdString()

} // namespace quillfare::test
