/*
 * Checks the settings store's Load, Save and Cancel against the registry file that the test
 * environment provides. A first run asks for the owner data and the airline, then writes every
 * key. Later starts read keys in any letter case, fill in defaults for empty values and ignore
 * unreadable ones. Hooks recorded by the fixture show the airline code passed on, the main
 * window's caption and how often the dialog is hidden. The last test proves that a load followed
 * by the save it triggers leaves a file with foreign lines and Latin-1 bytes unchanged byte for
 * byte.
 */
#include "platform/dialogs/FormNames.h"
#include "platform/registry/Registry.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::settings;

namespace {

// Reads a key from the "Dodazed"/"Optionen" section. A key that was never written yields
// "<missing>", which tells it apart from a key written with an empty value.
QString stored(const char* key)
{
    return registry::GetSetting(QStringLiteral("Dodazed"), QStringLiteral("Optionen"), QString::fromLatin1(key),
                                QStringLiteral("<missing>"));
}

// Writes a key into the same section. A failed write ends only this helper, so the test continues
// with the remaining checks.
void store(const char* key, const QString& value)
{
    ASSERT_TRUE(registry::SaveSetting(QStringLiteral("Dodazed"), QStringLiteral("Optionen"),
                                      QString::fromLatin1(key), value));
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // Resets the live store and the hooks, then installs hooks that record the airline codes
    // passed on, the last caption and the number of times the dialog was hidden.
    void SetUp() override
    {
        settings::Setup() = Store{};
        hooks() = Hooks{};
        hooks().airlineCodeChanged = [this](const QString& code) { typedCodes << code; };
        hooks().mainCaption = [this](const QString& c) { caption = c; };
        hooks().hideDialog = [this] { ++hidden; };
        modSprache::setLanguageOffset(0);
    }
    // Clears the hooks before the fixture is destroyed, because their lambdas capture this
    // fixture.
    void TearDown() override
    {
        hooks() = Hooks{};
        settings::Setup() = Store{};
        modSprache::setLanguageOffset(0);
    }

    // A returning user: owner data and airline stored.
    void storeOwner(const char* airline = "TYR")
    {
        store("txttlc.Text", QStringLiteral("ABC"));
        store("txtname.Text", QStringLiteral("Anna"));
        store("txtsurname.Text", QStringLiteral("Berger"));
        store("Combo1.text", QString::fromLatin1(airline));
    }

    test::TestEnvironment env;
    QStringList typedCodes;
    QString caption;
    int hidden = 0;
};

} // namespace

// Four questions are expected in order: three input boxes, each matched by its prompt resource,
// and the airline chooser form.
TEST_F(SettingsStoreTest, FirstRunAsksOwnerDataAndAirlineThenWritesEveryKey)
{
    test::ScriptedUserInterface script;
    script.answerInputBox(QStringLiteral("ABC"), modSprache::LoadResString(334))
        .answerInputBox(QStringLiteral("Anna"), modSprache::LoadResString(332))
        .answerInputBox(QStringLiteral("Berger"), modSprache::LoadResString(333))
        .answerForm(forms::frmAirlineSetup, 0,
                    [] { AirlineChooserText = QStringLiteral("Tyrolean Airlines - TYR"); });
    // Load runs the questions and the chooser, then applies the chosen airline and saves.
    Load();

    ASSERT_EQ(script.asked().size(), 4u);
    // Only the three input boxes carry the title "Setup". The fourth entry is the chooser form.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(script.asked()[i].title, QStringLiteral("Setup"));
    EXPECT_EQ(script.asked()[0].text, QStringLiteral("Geben Sie Ihren Dreilettercode oder Pers.ID ein!"));

    const struct {
        const char* key;
        const char* value;
    } expected[] = {
        {"txttlc.Text", "ABC"},   {"txtname.Text", "Anna"},  {"txtsurname.Text", "Berger"},
        {"Combo1.text", "TYR"},   {"txtcia.Text", "60"},     {"txtcoa.Text", "30"},
        {"txtcip.Text", "60"},    {"txtcop.Text", "10"},     {"txtciof.Text", "60"},
        {"txtcoof.Text", "10"},   {"txtcisim.Text", "60"},   {"txtcosim.Text", "30"},
        {"chklcl.value", "0"},    {"optdeu", "True"},        {"opteng", "False"},
        {"txtac1.Text", ""},      {"txtac2.Text", ""},       {"txtac3.Text", ""},
        {"txtac9.Text", ""},      {"txtac10.Text", ""},      {"Text2.Text", ""},
        {"Text5.Text", ""},       {"txtbase.Text", ""},      {"Folderpath", ""},
        {"txtbetreff", ""},
    };
    // The defaults written on a first run. For example, txtcia is "60", optdeu is "True" and the
    // type boxes are empty.
    for (const auto& e : expected)
        EXPECT_EQ(stored(e.key), QString::fromLatin1(e.value)) << e.key;

    EXPECT_EQ(settings::Setup().Combo1, QStringLiteral("TYR"));
    // The code taken from "Tyrolean Airlines - TYR" is passed to the airline hook exactly once.
    EXPECT_EQ(typedCodes, QStringList{QStringLiteral("TYR")});
    EXPECT_TRUE(settings::Setup().Check1);
    EXPECT_EQ(caption, QStringLiteral("Quillfare Version 1.0.0"));
    // The settings dialog is hidden once at the end of the first-run load.
    EXPECT_EQ(hidden, 1);
}

// A cancelled answer stores an empty key, and an empty key is asked again at the next start.
TEST_F(SettingsStoreTest, CancelledQuestionsAndChooserAreAskedAgainAtTheNextStart)
{
    {
        test::ScriptedUserInterface script;
        // The first two answers are a null and an empty string, and both count as cancelled. The
        // surname is answered.
        script.answerInputBox(QString()).answerInputBox(QStringLiteral("")).answerInputBox(QStringLiteral("Berger"))
            .answerForm(forms::frmAirlineSetup, 0); // closed without a choice
        Load();
    }
    // Stored as empty, not missing, so the key exists but still triggers the question.
    EXPECT_EQ(stored("txttlc.Text"), QString());
    EXPECT_EQ(stored("Combo1.text"), QString());
    // The answered surname is live straight away, even though other answers were cancelled.
    EXPECT_EQ(settings::Setup().txtsurname, QStringLiteral("Berger"));

    settings::Setup() = Store{};
    test::ScriptedUserInterface script;
    // The second start asks only for the code and the first name. The surname question is absent
    // because the surname was kept from the first start.
    script.answerInputBox(QStringLiteral("XYZ"), modSprache::LoadResString(334))
        .answerInputBox(QStringLiteral("Anna"), modSprache::LoadResString(332))
        .answerForm(forms::frmAirlineSetup, 0,
                    [] { AirlineChooserText = QStringLiteral("Germanwings - 4U"); });
    Load();
    EXPECT_EQ(stored("txttlc.Text"), QStringLiteral("XYZ"));
    EXPECT_EQ(stored("Combo1.text"), QStringLiteral("4U"));
}

// Keys written in other letter cases are found, and an empty stored value is replaced by its
// default.
TEST_F(SettingsStoreTest, StoredValuesInAnyLetterCaseAndDefaultsForEmptyOnes)
{
    storeOwner();
    store("TXTCIA.TEXT", QStringLiteral("45"));
    store("txtcosim.Text", QString());
    store("CHKLCL.VALUE", QStringLiteral("1"));
    store("TXTBASE.text", QStringLiteral("INN"));
    Load();
    EXPECT_EQ(settings::Setup().txtcia, QStringLiteral("45"));
    // The stored txtcosim is empty, so Load takes the default "30" and writes it back.
    EXPECT_EQ(settings::Setup().txtcosim, QStringLiteral("30"));
    EXPECT_EQ(settings::Setup().chklcl, 1);
    EXPECT_TRUE(settings::Setup().LocalTimeShift());
    EXPECT_EQ(settings::Setup().txtbase, QStringLiteral("INN"));
    EXPECT_EQ(stored("txtcosim.Text"), QStringLiteral("30"));
}

// The stored language switch takes effect before the questions, so the code question is matched by
// its English prompt.
TEST_F(SettingsStoreTest, EnglishIsAppliedBeforeTheQuestionsAndUnreadableValuesAreIgnored)
{
    store("optdeu", QStringLiteral("False"));
    store("opteng", QStringLiteral("True"));
    store("chklcl.value", QStringLiteral("ticked"));
    store("txtname.Text", QStringLiteral("Anna"));
    store("txtsurname.Text", QStringLiteral("Berger"));
    store("Combo1.text", QStringLiteral("TYR"));
    test::ScriptedUserInterface script;
    script.answerInputBox(QStringLiteral("ABC"), QStringLiteral("Enter your Threelettercode or Pers.ID!"));
    Load();
    // English is applied as language offset 1000.
    EXPECT_EQ(modSprache::LanguageOffset(), 1000);
    EXPECT_FALSE(settings::Setup().Optdeu);
    EXPECT_TRUE(settings::Setup().Opteng);
    // "ticked" is not a number, so chklcl keeps its default of 0.
    EXPECT_EQ(settings::Setup().chklcl, 0);
    EXPECT_EQ(stored("opteng"), QStringLiteral("True"));
}

// Save refreshes the caption every time, but it writes the keys only while Check1 is true.
TEST_F(SettingsStoreTest, SaveWritesOnlyWhileCheck1IsTicked)
{
    storeOwner();
    Load();
    caption.clear();
    settings::Setup().txtbase = QStringLiteral("GRZ");
    settings::Setup().Check1 = false;
    Save();
    EXPECT_EQ(caption, QStringLiteral("Quillfare Version 1.0.0"));
    // Nothing was written while Check1 was false, so the key reads back as an empty value.
    EXPECT_EQ(stored("txtbase.Text"), QString());
    settings::Setup().Check1 = true;
    Save();
    EXPECT_EQ(stored("txtbase.Text"), QStringLiteral("GRZ"));
}

// Cancel hides the dialog and keeps the edited value live, but it writes nothing to the file.
TEST_F(SettingsStoreTest, CancelKeepsEditsLiveWithoutWriting)
{
    storeOwner();
    Load();
    const int hiddenBefore = hidden;
    settings::Setup().txtbase = QStringLiteral("SZG");
    Cancel();
    EXPECT_EQ(hidden, hiddenBefore + 1);
    EXPECT_EQ(settings::Setup().txtbase, QStringLiteral("SZG"));
    EXPECT_EQ(stored("txtbase.Text"), QString());
}

TEST_F(SettingsStoreTest, LtuGetsItsMailSubject)
{
    storeOwner("LTU");
    Load();
    // With no subject stored, the LTU row's default mail subject is used and written.
    EXPECT_EQ(settings::Setup().txtbetreff, QStringLiteral("Informationen aus der Crew Planung"));
    EXPECT_EQ(stored("txtbetreff"), QStringLiteral("Informationen aus der Crew Planung"));
}

// Every start loads and saves every setting. A file that holds what the
// program would write, with lines and bytes of others among them (a roster
// folder and a name in Latin-1, comments), is left exactly as it was.
TEST_F(SettingsStoreTest, AStartKeepsTheSettingsFileByteForByte)
{
    // Writes the file the program produces for a returning user, so the reload below finds every
    // key already in place.
    storeOwner();
    Load();
    QFile file(registry::RegistryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // Inserts a comment line and a first name in Latin-1 bytes in place of the stored name.
    text.replace("txtname.Text=Anna\n", "; Vorname in Latin-1\ntxtname.Text=J\xfcrgen\n");
    ASSERT_TRUE(text.contains("J\xfcrgen"));
    // Adds a section of another program with a Latin-1 path. Load and save must preserve it.
    text += "\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\9.0\\Common\\Open Find\\Places\\"
            "UserDefinedPlaces\\Vuviredi]\nPath=\"/home/ann/Dienstpl\xe4ne\"\n";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    // Clears the live store so the second Load really reads the edited file.
    settings::Setup() = Store{};
    Load();

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file, including the Latin-1 bytes and the foreign section, must come back exactly
    // as it was written.
    EXPECT_EQ(file.readAll(), text);
    EXPECT_EQ(settings::Setup().txttlc, QStringLiteral("ABC"));
}

// Takes the last three characters and trims them. "Germanwings - 4U" ends in " 4U", which gives
// "4U". An empty choice gives an empty code.
TEST(AirlineCodeFromChoice, LastThreeCharactersTrimmed)
{
    EXPECT_EQ(AirlineCodeFromChoice(QStringLiteral("Germanwings - 4U")), QStringLiteral("4U"));
    EXPECT_EQ(AirlineCodeFromChoice(QStringLiteral("KLM - KLM")), QStringLiteral("KLM"));
    EXPECT_EQ(AirlineCodeFromChoice(QStringLiteral("Tyrolean Airlines - TYR")), QStringLiteral("TYR"));
    EXPECT_EQ(AirlineCodeFromChoice(QString()), QString());
    EXPECT_EQ(AirlineCodeFromChoice(QStringLiteral(" x")), QStringLiteral("x"));
}
