/*
 * Tests the text table that holds each text under a German number n and its English version under
 * n + 1000. The compiled strings.tsv resource is parsed and compared with stringTable(), and spot
 * texts are checked for exact wording. The parser's unescaping and error reporting are tested,
 * along with how the language offset picks the language. A regex scanner collects every text
 * number that the sources load and checks that each exists in both languages.
 */
#include "shared/modSprache.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::modSprache;

namespace {

// Text numbers that code loads: Text(n), LoadResString(n ...), setTag(x, n),
// setTabTags(x, {n, ...}) and a "tag" property set to a literal number.
// English numbers (n + 1000) count as their German n.
QSet<int> loadedTextNumbers(const QString& source)
{
    // Only one of the three groups matches per hit: group 1 is the first argument of Text or
    // LoadResString, group 2 is setTag's last argument, and group 3 is the quoted tag literal. The
    // \b after the digits lets "LoadResString(128 + LanguageOffset())" yield 128. "Text(int n)"
    // does not match because it has no digits.
    static const QRegularExpression single(QStringLiteral(
        R"re((?:\bText|\bLoadResString)\(\s*(\d+)\b|\bsetTag\([^;]*?,\s*(\d+)\s*\)|)re"
        R"re("tag"\s*,\s*(?:QStringLiteral\(|QString\(|QVariant\()?\s*"(\d+)")re"));
    // Captures everything between the braces of a setTabTags call, as long as no semicolon comes
    // before the brace.
    static const QRegularExpression tabs(QStringLiteral(R"(\bsetTabTags\([^;]*?\{([^}]*)\})"));
    static const QRegularExpression number(QStringLiteral(R"(\d+)"));
    QSet<int> found;
    // Folds English numbers onto German ones, so 1329 becomes 329. Exactly 1000 is kept, and 0 is
    // dropped, which is how the 0 entry in a tab list is skipped.
    auto add = [&](int n) {
        if (n > 1000)
            n -= 1000;
        if (n > 0)
            found.insert(n);
    };
    for (auto it = single.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        for (int g = 1; g <= 3; ++g)
            if (m.hasCaptured(g))
                add(m.captured(g).toInt());
    }
    // Every number inside the braces counts, so {31, 32, 28, 0, 29} adds 31, 32, 28 and 29.
    for (auto it = tabs.globalMatch(source); it.hasNext();)
        for (auto n = number.globalMatch(it.next().captured(1)); n.hasNext();)
            add(n.next().captured(0).toInt());
    return found;
}

QByteArray compiledTable()
{
    return test::readFile(QStringLiteral(":/quillfare/strings.tsv"));
}

} // namespace

TEST(StringTable, CompiledTableIsWellFormed)
{
    const QByteArray raw = compiledTable();
    // An empty result is taken to mean the resource was not built into the program.
    ASSERT_FALSE(raw.isEmpty()) << "strings.tsv is not compiled into the program";
    const ParsedTable parsed = parseStringTable(raw);
    EXPECT_TRUE(parsed.errors.isEmpty()) << parsed.errors.join(u'\n').toStdString();
    for (auto it = parsed.texts.cbegin(); it != parsed.texts.cend(); ++it) {
        // Range rules are checked on the German number, so key 1231 is judged as 231.
        const int n = it.key() > 1000 ? it.key() - 1000 : it.key();
        EXPECT_TRUE((n >= 1 && n <= 341) || n >= 401) << "number " << it.key();
        EXPECT_FALSE(n >= 230 && n <= 232) << "number " << it.key() << " must not exist";
        EXPECT_FALSE(it.value().isEmpty()) << "text " << it.key() << " is empty";
    }
    // The runtime table must hold exactly what the resource parses to.
    EXPECT_EQ(parsed.texts, stringTable());
}

TEST(StringTable, TextsKeepTheirWordingAndBlanks)
{
    struct Case { int n; const char* german; const char* english; };
    const Case cases[] = {
        {28, "Dienstplan", "Roster"},
        {21, "&Abbrechen", "&Cancel"},
        {127, "Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!",
         "ERROR - Check your settings!"},
        // Blanks at the ends join these texts to their neighbours.
        {46, " Alle Zeiten in LCL-Zeiten (Homebase) eintragen", "Export roster in LCL-time (Homebase) "},
        {139, "Der Dienstplan wurde erfolgreich vom", "Your roster has been removed from "},
        {275, "übertragen?", "?"},
        {322, "Wählen Sie eine Airline aus der Dropdownliste unter Menüleiste|Setup|Airline|Dienstplan",
         "Choose an Airline from the Dropdownlist und Menu|Settings|Setup|Airline|Roster"},
    };
    for (const Case& c : cases) {
        // Exact comparison, so a lost leading or trailing blank fails the test.
        EXPECT_EQ(LoadResString(c.n), QString::fromUtf8(c.german)) << c.n;
        EXPECT_EQ(LoadResString(c.n + 1000), QString::fromUtf8(c.english)) << c.n;
    }
}

TEST(StringTable, ParserUnescapesAndReportsBadLines)
{
    const QByteArray tsv = "# comment\r\n"
                           "1\tzwei\\nZeilen\tTab\\there\r\n"
                           "\n"
                           "2\tC:\\\\Pfad\\x\tend \\\n"
                           "3\tonly two fields\n"
                           "x4\tbad\tnumber\n"
                           "2\tagain\ttwice\n"
                           "1000\ttoo\tlarge\n";
    // The first data line gives texts 1 and 1001. For text 2, "\\" becomes one backslash and the
    // unknown "\x" stays as written. The lone trailing backslash of 1002 survives. Comment lines,
    // blank lines and CRLF endings are skipped without error.
    const ParsedTable t = parseStringTable(tsv);
    EXPECT_EQ(t.texts.value(1), QStringLiteral("zwei\nZeilen"));
    EXPECT_EQ(t.texts.value(1001), QStringLiteral("Tab\there"));
    EXPECT_EQ(t.texts.value(2), QStringLiteral("C:\\Pfad\\x")) << "unknown escapes stand for themselves";
    EXPECT_EQ(t.texts.value(1002), QStringLiteral("end \\"));
    EXPECT_FALSE(t.texts.contains(3));
    EXPECT_EQ(t.texts.size(), 4);
    ASSERT_EQ(t.errors.size(), 4) << t.errors.join(u'\n').toStdString();
    EXPECT_TRUE(t.errors[0].startsWith(QStringLiteral("line 5:")));
}

TEST(StringTable, LoadingFollowsTheOffset)
{
    // Text() adds the global offset, so the test first checks that it starts at 0.
    ASSERT_EQ(LanguageOffset(), 0);
    EXPECT_EQ(Text(306), QStringLiteral("Dienstplan"));
    setLanguageOffset(1000);
    EXPECT_EQ(Text(306), QStringLiteral("Roster"));
    // Restored because the offset is global and later tests expect German.
    setLanguageOffset(0);
    // 230 falls in the gap that CompiledTableIsWellFormed forbids, so it is absent in both
    // languages.
    EXPECT_EQ(LoadResString(230), QString()) << "a missing number loads as an empty text";
    EXPECT_FALSE(FindResString(1231).has_value());
}

TEST(StringTable, ScannerFindsEveryWayCodeLoadsAText)
{
    const QString code = QStringLiteral(
        "label->setText(modSprache::Text(142));\n"
        "box(LoadResString(1329));  LoadResString(128 + LanguageOffset());\n"
        "setTag(ui->Command2, 21);\n"
        "setTabTags(tabsetup, {31, 32, 28, 0, 29});\n"
        "w->setProperty(\"tag\", QStringLiteral(\"307\"));\n"
        "Text(int n); resize(640, 120);\n");
    // 1329 folds to 329, and the 128 comes from the offset expression. The 0, Text(int n) and
    // resize's numbers add nothing.
    EXPECT_EQ(loadedTextNumbers(code), (QSet<int>{142, 329, 128, 21, 31, 32, 28, 29, 307}));
}

TEST(StringTable, EveryTextTheCodeLoadsExistsInBothLanguages)
{
    // Relies on the build passing the source directory as a string literal, which is joined to
    // "/src" at compile time.
    const QString root = QStringLiteral(QUILLFARE_SOURCE_DIR "/src");
    int files = 0;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (int n : loadedTextNumbers(QString::fromUtf8(f.readAll()))) {
            EXPECT_TRUE(FindResString(n).has_value()) << "German text " << n << " used in "
                                                      << path.toStdString();
            EXPECT_TRUE(FindResString(n + 1000).has_value()) << "English text " << n + 1000
                                                             << " used in " << path.toStdString();
        }
    }
    // Keeps a wrong source path from passing the test with nothing checked.
    EXPECT_GT(files, 0) << "no sources found under " << root.toStdString();
}
