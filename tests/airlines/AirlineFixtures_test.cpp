// Every roster fixture under tests/fixtures/<code>/ through the airline's real
// reader procedure, as the roster dispatch starts it, and on through its
// calendar export: the table and the calendar it leaves must be the ones the
// fixture expects. An airline adds cases by adding files (see
// tests/fixtures/README.md), not tests.
#include "airlines/Airlines.h"
#include "app/modStart.h"
#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/AppointmentLine.h"
#include "support/FakeConverter.h"
#include "support/MinimalPdf.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace quillfare;

namespace {

// What reaches the reader, by the input file's ending.
enum class Input {
    Text,      // <case>.txt: the converter's text, column-exact (a stand-in converter hands it over)
    PdfSource, // <case>.source.txt: lines made into a Helvetica PDF and read by the real converter
    MonoPdf,   // <case>.mono.txt: lines drawn in Courier, blank runs kept, read by the real converter
    Page,      // <case>.htm: a crew-portal page, the reader's work file itself
};

struct FixtureCase {
    std::string folder; // "tyr"
    std::string name;   // "roster"
    Input input = Input::Text;
};

void PrintTo(const FixtureCase& c, std::ostream* os)
{
    *os << "tests/fixtures/" << c.folder << "/" << c.name;
}

std::string testName(const FixtureCase& c)
{
    std::string name = c.folder + "_" + c.name;
    std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
                    '_');
    return name;
}

// Every "<case>.expected" in a folder of the fixtures is a case.
std::vector<FixtureCase> findCases()
{
    namespace fs = std::filesystem;
    std::vector<FixtureCase> cases;
    for (const auto& folder : fs::directory_iterator(QUILLFARE_FIXTURES_DIR)) {
        if (!folder.is_directory())
            continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".expected")
                continue;
            FixtureCase c{folder.path().filename().string(), file.path().stem().string()};
            const fs::path base = folder.path() / c.name;
            if (fs::exists(base.string() + ".source.txt"))
                c.input = Input::PdfSource;
            else if (fs::exists(base.string() + ".mono.txt"))
                c.input = Input::MonoPdf;
            else if (fs::exists(base.string() + ".htm"))
                c.input = Input::Page;
            cases.push_back(c);
        }
    }
    std::sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return testName(a) < testName(b); });
    return cases;
}

class AirlineFixture : public ::testing::TestWithParam<FixtureCase> {
protected:
    QString file(const char* ending) const
    {
        return test::fixture(QString::fromStdString(GetParam().folder + "/" + GetParam().name) +
                             QString::fromLatin1(ending));
    }

    // The world fixture.ini sets up: the user's settings and the machine's zone,
    // short-date form and day.
    void setUpWorld(const QString& code)
    {
        QSettings ini(test::fixture(QString::fromStdString(GetParam().folder) + QStringLiteral("/fixture.ini")),
                      QSettings::IniFormat);
        env.setTimeZone(ini.value(QStringLiteral("World/TimeZone"), QStringLiteral("Europe/Vienna")).toByteArray());
        env.setToday(QDate::fromString(ini.value(QStringLiteral("World/Today")).toString(), Qt::ISODate));
        basic::setShortDateLocale(QLocale(ini.value(QStringLiteral("World/ShortDateLocale"), "de_DE").toString()));
        modSprache::setLanguageOffset(0);
        settings::Setup().Combo1 = code;
        settings::Setup().txttlc = ini.value(QStringLiteral("Settings/CrewCode")).toString();
        settings::Setup().chklcl = ini.value(QStringLiteral("Settings/LocalTimeShift"), 0).toInt();
        // The settings dialog's boxes the readers read, by control name.
        settings::Store& setup = settings::Setup();
        const std::pair<const char*, QString*> boxes[] = {
            {"Text18", &setup.Text18}, {"Text19", &setup.Text19}, {"Text20", &setup.Text20},
            {"Text25", &setup.Text25}, {"Text28", &setup.Text28}, {"Text2", &setup.Text2},
            {"Text5", &setup.Text5},   {"txtbase", &setup.txtbase}, {"txtcia", &setup.txtcia}, {"txtcoa", &setup.txtcoa},
            {"txtcip", &setup.txtcip}, {"txtcop", &setup.txtcop}, {"txtciof", &setup.txtciof},
            {"txtcoof", &setup.txtcoof}, {"txtcisim", &setup.txtcisim}, {"txtcosim", &setup.txtcosim},
            {"txttlcal", &setup.txttlcal},
        };
        for (const auto& [name, box] : boxes)
            if (const QString key = QStringLiteral("Setup/") + QLatin1String(name); ini.contains(key))
                *box = ini.value(key).toString();
        PeriodStart = PeriodEnd = QDate();
        DeleteOnlyFlag = false;

        // Rows of table Airportdata, "IATA=ST,WT,Fahrzeit"; an empty value is Null.
        ini.beginGroup(QStringLiteral("Airportdata"));
        const QStringList airports = ini.childKeys();
        if (airports.isEmpty())
            return;
        db::Connection connection;
        ASSERT_TRUE(connection.Open(env.programFile(QStringLiteral("Roster.mdb"))));
        for (const QString& iata : airports) {
            const QStringList values = ini.value(iata).toStringList();
            ASSERT_EQ(values.size(), 3) << iata.toStdString();
            std::vector<basic::Variant> row{basic::Variant(iata)};
            for (const QString& v : values) {
                row.emplace_back();
                if (!v.isEmpty())
                    row.back() = basic::Variant(v.toDouble());
            }
            ASSERT_TRUE(connection.Execute(
                QStringLiteral("INSERT INTO Airportdata (IATA, ST, WT, Fahrzeit) VALUES (?, ?, ?, ?)"), row));
        }
    }

    // The lines of a PDF case's source, as the PDF's code page 1252 holds them;
    // an empty line holds no text for the converter to find.
    QList<QByteArray> pdfLines(const char* ending) const
    {
        QList<QByteArray> lines;
        for (const QString& line : QString::fromUtf8(test::readFile(file(ending))).split(QLatin1Char('\n')))
            if (!line.isEmpty())
                lines << line.toLatin1();
        return lines;
    }

    void TearDown() override
    {
        basic::resetShortDateLocale();
        settings::Setup() = saved;
    }

    test::TestEnvironment env;
    settings::Store saved = settings::Setup();
};

TEST_P(AirlineFixture, TheImportLeavesTheExpectedTableAndCalendar)
{
    const FixtureCase& c = GetParam();
    const QString code = QString::fromStdString(c.folder).toUpper();
    airlines::Procedure reader = airlines::ReaderFor(code);
    // A folder may send its PDF cases to a reader that no code maps to.
    const QString pdfReader = QSettings(test::fixture(QString::fromStdString(c.folder) + QStringLiteral("/fixture.ini")),
                                        QSettings::IniFormat)
                                  .value(QStringLiteral("Readers/Pdf"))
                                  .toString();
    if (c.input != Input::Page && !pdfReader.isEmpty())
        reader = airlines::ReaderNamed(pdfReader);
    ASSERT_TRUE(reader) << "no reader for " << code.toStdString();
    ASSERT_TRUE(env.installDatabase());
    ASSERT_TRUE(modStart::CreateDienstplanTable());
    setUpWorld(code);

    test::ScriptedUserInterface ui;
    std::unique_ptr<test::FakeConverter> converter;
    switch (c.input) {
    case Input::Text:
        test::writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF");
        converter = std::make_unique<test::FakeConverter>(file(".txt"));
        ui.answerForm(forms::frmPause, 0);
        break;
    case Input::PdfSource:
        test::writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), test::minimalPdf(pdfLines(".source.txt")));
        ui.answerForm(forms::frmPause, 0);
        break;
    case Input::MonoPdf:
        test::writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), test::monospacedPdf(pdfLines(".mono.txt")));
        ui.answerForm(forms::frmPause, 0);
        break;
    case Input::Page:
        test::writeFile(env.programFile(QStringLiteral("Dienstplan.htm")), test::readFile(file(".htm")));
        break;
    }
    // The export: an offer to transfer the duty times taken, its question
    // answered "Yes", then its closing message.
    if (const airlines::AirlineContract* row = airlines::ContractFor(code);
        row && row->profile && !row->profile().dutyTimeCodes.isEmpty())
        ui.answerMsgBox(mb::vbYes, modSprache::Text(263));
    ui.answerMsgBox(mb::vbYes, QStringLiteral("Outlook")).expectMessage();

    reader();

    EXPECT_ROWS(test::dienstplanRows(), test::readRowsFile(file(".expected")));
    const std::vector<QString> items = test::calendarLines();
    const std::vector<QString> expected = test::contentLines(file(".calendar"));
    EXPECT_EQ(items, expected) << "got:\n" << QStringList(items.begin(), items.end()).join('\n').toStdString();
    EXPECT_EQ(ui.pendingAnswers(), 0u) << "the export did not end with its closing message";
    EXPECT_EQ(ui.asked().back().icon(), mb::vbExclamation) << ui.asked().back().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rosters, AirlineFixture, ::testing::ValuesIn(findCases()),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) { return testName(info.param); });

} // namespace
