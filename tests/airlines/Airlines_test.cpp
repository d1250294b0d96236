/*
 * Checks that the airline table and the contract rows agree. Each code with a reader or export
 * name has exactly one row, whose names, reader and profile presence, procedure and location match
 * the table. Each row's code is in the table and appears once. Lookups by code or by reader name
 * are exact and case-sensitive. Readers registered temporarily for a code nest, the innermost
 * answering, and vanish with their scope. Named readers are reachable only by name, never through
 * a code or a table entry.
 */
#include "airlines/Airlines.h"
#include "shared/AirlineTable.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::airlines;

TEST(AirlineContracts, EveryCodeTheTableGivesAReaderOrExportHasItsRow)
{
    for (const Airline& a : quillfare::airlines::Airlines()) {
        // Airlines with neither a reader nor an export need no contract row, so they are skipped
        // rather than checked.
        if (a.reader.isEmpty() && a.exportEntry.isEmpty())
            continue;
        SCOPED_TRACE(a.code.toStdString());
        const AirlineContract* row = ContractFor(a.code);
        ASSERT_NE(row, nullptr) << "the table names " << a.reader.toStdString() << " / "
                                << a.exportEntry.toStdString();
        EXPECT_EQ(row->readerName, a.reader);
        EXPECT_EQ(row->reader != nullptr, !a.reader.isEmpty());
        EXPECT_EQ(row->exportName, a.exportEntry);
        // ASSERT ends this airline's checks when the profile's presence disagrees with the table,
        // before profile() is called below.
        ASSERT_EQ(row->profile != nullptr, !a.exportEntry.isEmpty());
        if (row->profile) {
            EXPECT_EQ(row->profile().procedure, a.exportEntry);
            EXPECT_EQ(row->profile().location, a.location) << "the appointments' location code";
        }
    }
}

TEST(AirlineContracts, EveryRowIsACodeOfTheTable)
{
    QSet<QString> seen;
    for (const AirlineContract& row : Contracts()) {
        SCOPED_TRACE(row.code.toStdString());
        EXPECT_NE(FindAirline(row.code), nullptr);
        // The set catches a second row for the same code, which would make ContractFor's answer
        // depend on row order.
        EXPECT_FALSE(seen.contains(row.code)) << "one row per code";
        seen.insert(row.code);
    }
}

TEST(AirlineContracts, ProceduresAreFoundByTheExactCode)
{
    EXPECT_TRUE(ReaderFor("TYR"));
    EXPECT_TRUE(ExportFor("TYR"));
    EXPECT_TRUE(ReaderFor("4U"));
    // Lower-case forms of codes that do resolve, the empty code and codes with no registered
    // procedure must all give an empty function.
    for (const char* code : {"tyr", "4u", "clh", "", "XYZ", "KLM"}) {
        EXPECT_FALSE(ReaderFor(code)) << code;
        EXPECT_FALSE(ExportFor(code)) << code;
    }
}

TEST(AirlineContracts, StandInsNestAndGo)
{
    QStringList calls;
    {
        // While inner lives it answers for "XYZ", so the first call logs "inner"; once it goes,
        // outer answers again; after both, "XYZ" resolves to nothing.
        ReaderStandIn outer("XYZ", [&] { calls << "outer"; });
        {
            ReaderStandIn inner("XYZ", [&] { calls << "inner"; });
            ReaderFor("XYZ")();
        }
        ReaderFor("XYZ")();
    }
    EXPECT_EQ(calls, (QStringList{"inner", "outer"}));
    EXPECT_FALSE(ReaderFor("XYZ"));
    EXPECT_TRUE(ReaderFor("TYR")) << "a stand-in for one code leaves the others";
}

TEST(AirlineContracts, ANamedReaderIsFoundByItsNameAndByNoCode)
{
    EXPECT_TRUE(ReaderNamed("ReadLtuPdfRoster"));
    // Case differences, the empty name, a near name and an airline code must not reach the named
    // reader.
    for (const char* name : {"readltupdfroster", "", "ReadLtuHtmlRoster", "LTU"})
        EXPECT_FALSE(ReaderNamed(name)) << name;
    for (const NamedReader& named : NamedReaders()) {
        SCOPED_TRACE(named.name.toStdString());
        ASSERT_NE(named.reader, nullptr);
        // A named reader must not be reachable through any contract row, either by its name or by
        // the same function pointer.
        for (const AirlineContract& row : Contracts()) {
            EXPECT_NE(row.readerName, named.name) << row.code.toStdString();
            EXPECT_NE(row.reader, named.reader) << row.code.toStdString();
        }
        for (const Airline& a : quillfare::airlines::Airlines())
            EXPECT_NE(a.reader, named.name) << "the table maps " << a.code.toStdString() << " to it";
    }
}
