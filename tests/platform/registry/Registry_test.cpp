/*
 * These tests check a settings store kept in one INI-style file. GetSetting, SaveSetting and
 * SaveSettings address values by an app and a section name. RegSetValueEx, GetString and
 * RegOpenKey give registry-style access to the same file. PlatformSetting and SetPlatformSetting
 * cover a platform section. Each test creates a TestEnvironment first, because the file's place
 * follows that environment's config folder. The helpers read and write the raw bytes, so the
 * checks cover line endings, untouched lines and bytes that are not UTF-8.
 */
#include "platform/registry/Registry.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::registry;

namespace {

// App and Sec together name the section header "[Dodazed/Optionen]", as the expected file text
// below shows.
const QString App = QStringLiteral("Dodazed");
const QString Sec = QStringLiteral("Optionen");

// Raw bytes rather than parsed text let the tests compare the whole file exactly.
QByteArray fileBytes()
{
    return test::readFile(RegistryFile());
}

// The parent folder is created because a test may write the file before any save has made it;
// being a fatal gtest assertion in a void helper, a failed open returns only from this helper.
void writeRegistryFile(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(RegistryFile()).absolutePath());
    QFile f(RegistryFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

TEST(SettingsStore, MissingValueReadsAsDefaultAndFileLivesInTheConfigFolder)
{
    test::TestEnvironment env;
    // The file's path is derived from the environment, so the store never touches a real user's
    // settings while the test runs.
    EXPECT_EQ(RegistryFile(), env.configFolder() + QStringLiteral("/Quillfare/registry.ini"));
    // With no default given, a missing value reads as an empty string.
    EXPECT_EQ(GetSetting(App, Sec, QStringLiteral("txttlc.Text")), QString());
    EXPECT_EQ(GetSetting(App, Sec, QStringLiteral("txttlc.Text"), QStringLiteral("x")), QStringLiteral("x"));
}

TEST(SettingsStore, KeysMatchWithoutRegardToCase)
{
    test::TestEnvironment env;
    ASSERT_TRUE(SaveSetting(App, Sec, QStringLiteral("TXTCIA.TEXT"), QStringLiteral("45")));
    EXPECT_EQ(GetSetting(App, Sec, QStringLiteral("txtcia.Text"), QString()), QStringLiteral("45"));
    EXPECT_EQ(GetSetting(QStringLiteral("dodazed"), QStringLiteral("OPTIONEN"), QStringLiteral("txtcia.text")),
              QStringLiteral("45"));
    // Writing in another case replaces the one value instead of adding a second.
    ASSERT_TRUE(SaveSetting(App, Sec, QStringLiteral("txtcia.text"), QStringLiteral("50")));
    EXPECT_EQ(GetSetting(App, Sec, QStringLiteral("TXTCIA.TEXT")), QStringLiteral("50"));
    // One "=50" and one spelling of the key in any case prove the second save replaced the line
    // rather than adding another.
    EXPECT_EQ(fileBytes().count("=50"), 1);
    EXPECT_EQ(fileBytes().toLower().count("txtcia.text"), 1);
}

TEST(SettingsStore, ValuesReadBackExactly)
{
    test::TestEnvironment env;
    // The values cover an empty value and spaces a reader might trim. They also cover a trailing
    // backslash, INI punctuation, CR, LF and tab, non-ASCII text, a literal backslash-n that must
    // not become a newline, and other white space at both ends.
    const QStringList values = {QStringLiteral(""), QStringLiteral(" leading and trailing "),
                                QStringLiteral("C:\\Roster\\"), QStringLiteral("a=b; [c] #d"),
                                QStringLiteral("line1\r\nline2\ttab"), QStringLiteral("TYR-Dienstpläne"),
                                QStringLiteral("\\n literally"),
                                QStringLiteral("\fother white space at either end\u00a0")};
    // All values are saved before any is read, so a value that damaged its neighbours' lines would
    // show up.
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(SaveSetting(App, Sec, QStringLiteral("k%1").arg(i), values[i]));
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(GetSetting(App, Sec, QStringLiteral("k%1").arg(i), QStringLiteral("missing")), values[i])
            << i;
}

TEST(SettingsStore, UnwritableValuesAreSkippedWithoutHarmingTheFile)
{
    test::TestEnvironment env;
    ASSERT_TRUE(SaveSetting(App, Sec, QStringLiteral("txtbase.Text"), QStringLiteral("VIE")));
    const QByteArray before = fileBytes();
    // A key containing "=" and an empty key are refused; the byte comparison proves a refusal
    // writes nothing.
    EXPECT_FALSE(SaveSetting(App, Sec, QStringLiteral("bad=name"), QStringLiteral("x")));
    EXPECT_FALSE(SaveSetting(App, Sec, QString(), QStringLiteral("x")));
    EXPECT_EQ(fileBytes(), before);

    // A registry file that cannot be replaced (a folder stands in its place):
    // the save reports failure instead of pretending.
    ASSERT_TRUE(QFile::remove(RegistryFile()));
    // A directory now holds the file's path, so the save cannot replace it and must return false.
    ASSERT_TRUE(QDir().mkpath(RegistryFile()));
    EXPECT_FALSE(SaveSetting(App, Sec, QStringLiteral("txtbase.Text"), QStringLiteral("SZG")));
    ASSERT_TRUE(QDir(RegistryFile()).removeRecursively());
    // Restoring the old bytes and reading VIE shows the value comes from the file, not from the
    // failed save.
    writeRegistryFile(before);
    EXPECT_EQ(GetSetting(App, Sec, QStringLiteral("txtbase.Text")), QStringLiteral("VIE"));
}

// The file is also written by people and by other programs: a write changes
// the lines of the values that change, adds lines for new ones, and keeps
// every other line and byte as it stood (comments, lines without "=", keys
// before the first section, CRLF ends, bytes that are not UTF-8).
TEST(SettingsStore, LinesTheProgramDoesNotChangeStayByteForByte)
{
    test::TestEnvironment env;
    // The content mixes LF and CRLF endings, places a key before any section, and pads
    // "TXTBASE.TEXT = VIE " with spaces. It ends without a final newline.
    const QByteArray before = "; written by hand\n"
                              "stray=before any section\n"
                              "[Dodazed/Optionen]\r\n"
                              "# the user's own note\r\n"
                              "txtname.Text=J\xfcrgen\r\n"
                              "a line without an equals sign\r\n"
                              "TXTBASE.TEXT = VIE \r\n"
                              "\r\n"
                              "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\9.0\\Common\\Open Find\\Places\\"
                              "UserDefinedPlaces\\Vuviredi]\n"
                              "Path=\"/home/ann/Dienstpl\xe4ne\"\n"
                              "[Platform]\n"
                              "Maildir=~/Mail";
    writeRegistryFile(before);

    // Saving what was read (every start saves every setting) writes nothing.
    const QString name = GetSetting(App, Sec, QStringLiteral("txtname.Text"));
    // SaveSettings returns 2 for the two pairs even though neither changed a byte. Saving "VIE"
    // over " VIE " is a no-op, so the padded value reads as VIE.
    EXPECT_EQ(SaveSettings(App, Sec, {{QStringLiteral("txtname.Text"), name},
                                      {QStringLiteral("txtbase.Text"), QStringLiteral("VIE")}}),
              2);
    EXPECT_EQ(fileBytes(), before);

    // A changed value rewrites its own line (keeping the key as spelt there),
    // a new one goes after the section's last value, a new section at the end.
    ASSERT_TRUE(SaveSetting(App, Sec, QStringLiteral("txtbase.Text"), QStringLiteral("SZG")));
    ASSERT_TRUE(SaveSetting(App, Sec, QStringLiteral("txtcia.Text"), QStringLiteral("60")));
    ASSERT_TRUE(SetPlatformSetting(QStringLiteral("CalendarFile"), QStringLiteral("/c.ics")));
    ASSERT_TRUE(SaveSetting(QStringLiteral("Other"), QStringLiteral("Section"), QStringLiteral("k"),
                            QStringLiteral("v")));
    EXPECT_EQ(fileBytes(), QByteArray("; written by hand\n"
                                      "stray=before any section\n"
                                      "[Dodazed/Optionen]\r\n"
                                      "# the user's own note\r\n"
                                      "txtname.Text=J\xfcrgen\r\n"
                                      "a line without an equals sign\r\n"
                                      "TXTBASE.TEXT =SZG\r\n"
                                      "txtcia.Text=60\r\n"
                                      "\r\n"
                                      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\9.0\\Common\\Open Find\\"
                                      "Places\\UserDefinedPlaces\\Vuviredi]\n"
                                      "Path=\"/home/ann/Dienstpl\xe4ne\"\n"
                                      "[Platform]\n"
                                      "Maildir=~/Mail\n"
                                      "CalendarFile=/c.ics\n"
                                      "\n"
                                      "[Other/Section]\n"
                                      "k=v\n"));
    // Keys outside every section belong to none.
    EXPECT_EQ(GetSetting(App, Sec, QStringLiteral("stray")), QString());
}

// A path is stored as the file system's bytes and read back the same way.
TEST(Registry, RosterFolderIsKeptAsTheFileSystemsBytes)
{
    test::TestEnvironment env;
    const QString folder = QStringLiteral("/home/ann/Dienstpl\u00e4ne");
    // PathValue stores the path in quotes as QFile::encodeName gives it, and RosterFolder decodes
    // it back to the same QString.
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, QString::fromLatin1(RosterFolderKey), QStringLiteral("Path"),
                              PathValue(folder)));
    EXPECT_TRUE(fileBytes().contains("Path=\"" + QFile::encodeName(folder) + "\"\n"));
    EXPECT_EQ(RosterFolder(), folder);
}

TEST(Registry, RegQueryStringValueByType)
{
    test::TestEnvironment env;
    const QString key = QStringLiteral("Software\\Quillfare\\Test");
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, key, QStringLiteral("Str"), StringValue(QStringLiteral("Dienstplan"))));
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, key, QStringLiteral("Bin"), {REG_BINARY, QByteArray("\x0a\x00", 2)}));
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, key, QStringLiteral("Neg"), {REG_BINARY, QByteArray("\xfe\xff", 2)}));
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, key, QStringLiteral("One"), {REG_BINARY, QByteArray("\x07", 1)}));
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, key, QStringLiteral("Long"), {REG_BINARY, QByteArray("\x01\x01\x09\x09", 4)}));
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, key, QStringLiteral("Dword"), {REG_DWORD, QByteArray("\x0a\0\0\0", 4)}));
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, key, QStringLiteral("Nul"), {REG_SZ, QByteArray("abc\0def\0", 8)}));

    // A REG_BINARY value reads as its first two bytes, little-endian and signed: "Long" gives 0x01
    // + 0x01×256 = 257.
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"Str", "Dienstplan"}, // text before its NUL
        {"Bin", "10"},         // bytes 10, 0
        {"Neg", "-2"},         // signed 16-bit
        {"One", "7"},          // a shorter value fills the buffer in part
        {"Long", "257"},       // a longer one gives its first two bytes
        {"Dword", ""},         // other types read as empty
        {"Nul", "abc"},        // an embedded NUL ends the text
        {"Missing", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetString(HKEY_CURRENT_USER, key, QString::fromLatin1(c.value)), QString::fromLatin1(c.expected))
            << c.value;

    EXPECT_EQ(GetString(HKEY_CURRENT_USER, QStringLiteral("Software\\Nowhere"), QStringLiteral("Str")), QString());
    // A key that was never written opens as null. A parent of a written key opens in any case.
    EXPECT_TRUE(RegOpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Nowhere")).isNull());
    EXPECT_FALSE(RegOpenKey(HKEY_CURRENT_USER, QStringLiteral("software\\QUILLFARE")).isNull());
    // A root other than HKEY_CURRENT_USER finds nothing under the same key path.
    EXPECT_EQ(GetString(0x80000003u, key, QStringLiteral("Str")), QString());
}

TEST(Registry, RosterFolderWrittenByAnotherProgramIsReadAfresh)
{
    test::TestEnvironment env;
    // Before any file exists, the roster folder is empty.
    EXPECT_EQ(RosterFolder(), QString());
    // What a set-up tool (or a person with an editor) leaves in the file.
    writeRegistryFile("[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\9.0\\Common\\Open Find\\Places\\"
                      "UserDefinedPlaces\\Vuviredi]\nPath=\"/home/ann/Dienstpläne\"\n");
    EXPECT_EQ(RosterFolder(), QStringLiteral("/home/ann/Dienstpläne"));
    // Lowercase section and key names and an unquoted value are accepted too, and the second read
    // sees the rewritten file.
    writeRegistryFile("[hkey_current_user\\software\\microsoft\\office\\9.0\\common\\open find\\places\\"
                      "userdefinedplaces\\vuviredi]\npath=/srv/rosters\n");
    EXPECT_EQ(RosterFolder(), QStringLiteral("/srv/rosters"));
}

// The three kinds of access write into one file without overwriting each other. Platform keys
// match in any case, and a missing one returns the given default.
TEST(Registry, SettingsAndKeysShareTheFileWithoutDisturbingEachOther)
{
    test::TestEnvironment env;
    ASSERT_TRUE(SaveSetting(App, Sec, QStringLiteral("Combo1.text"), QStringLiteral("TYR")));
    ASSERT_TRUE(RegSetValueEx(HKEY_CURRENT_USER, QString::fromLatin1(RosterFolderKey), QStringLiteral("Path"),
                              StringValue(QStringLiteral("/r"))));
    ASSERT_TRUE(SetPlatformSetting(QStringLiteral("CalendarFile"), QStringLiteral("/c.ics")));
    EXPECT_EQ(GetSetting(App, Sec, QStringLiteral("combo1.text")), QStringLiteral("TYR"));
    EXPECT_EQ(RosterFolder(), QStringLiteral("/r"));
    EXPECT_EQ(PlatformSetting(QStringLiteral("calendarfile")), QStringLiteral("/c.ics"));
    EXPECT_EQ(PlatformSetting(QStringLiteral("Missing"), QStringLiteral("d")), QStringLiteral("d"));
}
