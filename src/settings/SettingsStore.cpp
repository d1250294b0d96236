/*
 * Holds the live settings in one Store and moves them to and from the registry layer under the
 * application's section. Load reads each stored value, fills in defaults, asks the first-run
 * questions, adds the system facts, makes sure an airline code is chosen, and ends by calling
 * Save. Save updates the caption and writes everything back when Check1 is set. The airline code
 * changes only through SetAirlineCode, and the Hooks let the dialog and the main window react.
 */
#include "settings/SettingsStore.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/registry/Registry.h"
#include "settings/OperatingSystem.h"
#include "shared/modSprache.h"
#include "shared/Version.h"

#include <QList>
#include <QPair>

#include <optional>

namespace quillfare::settings {

// Cleared before the airline setup form is shown and read once it closes; if nothing sets it in
// between, an empty code is stored.
QString AirlineChooserText;

namespace {

QString app()
{
    return QString::fromLatin1(AppName);
}
QString sec()
{
    return QString::fromLatin1(SectionName);
}

QString get(const char* key)
{
    return registry::GetSetting(app(), sec(), QString::fromLatin1(key));
}

// Basic's CBool of a stored text: "True"/"False" in any case, or a number.
std::optional<bool> toBool(const QString& text)
{
    // " true " gives true, "0" gives false and "-1" gives true; "yes" gives nothing, so Load keeps
    // the current value.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok)
        return n != 0.0;
    return std::nullopt;
}

std::optional<int> toWholeNumber(const QString& text)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    // Only 16-bit whole numbers are accepted: "12.4" gives 12, while "40000" gives nothing.
    if (!ok || n < -32768.5 || n > 32767.5)
        return std::nullopt;
    return int(qRound(n));
}

QString boolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// Asks a first-run question when the stored value is empty; a non-empty answer
// is stored at once.
void ownerField(QString& control, const char* key, int question)
{
    // A stored value is kept and no question is asked.
    control = get(key);
    if (!control.isEmpty())
        return;
    const QString answer = ui().InputBox(modSprache::Text(question), QStringLiteral("Setup"));
    if (!answer.isEmpty())
        registry::SaveSetting(app(), sec(), QString::fromLatin1(key), answer);
    // The value is read back from the registry, so an empty answer leaves the field empty and the
    // question comes again at the next Load.
    control = get(key);
}

void defaultIfEmpty(QString& control, const char* value)
{
    if (control.isEmpty())
        control = QString::fromLatin1(value);
}

} // namespace

Store& Setup()
{
    // The Store is created on the first call and shared by every caller.
    static Store store;
    return store;
}

Hooks& hooks()
{
    static Hooks h;
    return h;
}

void SetAirlineCode(const QString& code)
{
    Store& s = Setup();
    // Assigning the same code returns before the hook, so airlineCodeChanged runs only on a real
    // change.
    if (s.Combo1 == code)
        return;
    s.Combo1 = code;
    if (hooks().airlineCodeChanged)
        hooks().airlineCodeChanged(code);
}

void ApplyConfiguredLanguage()
{
    // Optdeu wins when both are set; when neither is set, no language is applied.
    if (Setup().Optdeu)
        modSprache::ApplyLanguage(0);
    else if (Setup().Opteng)
        modSprache::ApplyLanguage(1000);
}

QString AirlineCodeFromChoice(const QString& chosen)
{
    // The last three characters are taken and trimmed, so a choice ending in " LTU" gives "LTU"; a
    // shorter text is taken whole.
    return chosen.right(3).trimmed();
}

QString MainCaption()
{
    return QStringLiteral("%1 Version %2.%3.%4")
        .arg(QString::fromLatin1(programTitle))
        .arg(version::major)
        .arg(version::minor)
        .arg(version::revision);
}

void Load()
{
    Store& s = Setup();

    // The language pair is one option group: setting one clears the other.
    if (const auto deu = toBool(get("optdeu"))) {
        // Opteng is read second, so if both are stored "True", English wins: Optdeu becomes true
        // and is then cleared by Opteng.
        s.Optdeu = *deu;
        if (*deu)
            s.Opteng = false;
    }
    if (const auto eng = toBool(get("opteng"))) {
        s.Opteng = *eng;
        if (*eng)
            s.Optdeu = false;
    }
    // The language is applied before the first-run questions below ask their texts.
    ApplyConfiguredLanguage();

    ownerField(s.txttlc, "txttlc.Text", 334);
    ownerField(s.txtname, "txtname.Text", 332);
    ownerField(s.txtsurname, "txtsurname.Text", 333);

    const OperatingSystem os;
    s.Text17 = os.Description();
    s.txtowner = RegisteredOwner();
    s.Label53 = RegisteredOrganization();

    // Load sets Check1 before its closing Save, so that Save writes the values back.
    s.Check1 = true;

    // The stored keys do not follow the field names: txtac9 fills Text25 and txtac10 fills Text28.
    s.Text18 = get("txtac1.Text");
    s.Text19 = get("txtac2.Text");
    s.Text20 = get("txtac3.Text");
    s.Text25 = get("txtac9.Text");
    s.Text28 = get("txtac10.Text");
    s.Text2 = get("Text2.Text");
    s.txtcia = get("txtcia.Text");
    s.txtcoa = get("txtcoa.Text");
    s.txtciof = get("txtciof.Text");
    s.txtcoof = get("txtcoof.Text");
    s.txtcisim = get("txtcisim.Text");
    s.txtcosim = get("txtcosim.Text");
    s.txtcip = get("txtcip.Text");
    s.txtcop = get("txtcop.Text");

    // An empty stored minute count gets its default; for example, txtcia becomes "60".
    defaultIfEmpty(s.txtcia, "60");
    defaultIfEmpty(s.txtcoa, "30");
    defaultIfEmpty(s.txtciof, "60");
    defaultIfEmpty(s.txtcoof, "10");
    defaultIfEmpty(s.txtcip, "60");
    defaultIfEmpty(s.txtcop, "10");
    defaultIfEmpty(s.txtcisim, "60");
    defaultIfEmpty(s.txtcosim, "30");

    s.Text5 = get("Text5.Text");
    s.txtbase = get("txtbase.Text");

    SetAirlineCode(get("Combo1.text"));
    // With no stored code, the setup form is shown modally and the chosen code is stored. The code
    // is then read back through SetAirlineCode, so the hook sees it. If the choice stays empty,
    // Combo1 stays empty.
    if (s.Combo1.isEmpty()) {
        AirlineChooserText.clear();
        ui().showForm(forms::frmAirlineSetup, true);
        registry::SaveSetting(app(), sec(), QStringLiteral("Combo1.text"),
                              AirlineCodeFromChoice(AirlineChooserText));
        SetAirlineCode(get("Combo1.text"));
    }

    // A stored value that cannot be read or is out of range keeps chklcl's current value.
    if (const auto lcl = toWholeNumber(get("chklcl.value")))
        s.chklcl = *lcl;
    s.txtfolder = get("Folderpath");
    s.txtbetreff = get("txtbetreff");

    // LTU's roster mails have a fixed subject.
    if (s.Combo1 == QLatin1String("LTU") && s.txtbetreff.isEmpty())
        s.txtbetreff = QStringLiteral("Informationen aus der Crew Planung");

    // Writes back the defaults and answers gathered above, then hides the dialog through the hook.
    Save();
}

void Save()
{
    // The caption is refreshed on every Save, even when Check1 is off.
    if (hooks().mainCaption)
        hooks().mainCaption(MainCaption());

    const Store& s = Setup();
    // With Check1 off nothing is written, but the dialog is still hidden.
    if (s.Check1) {
        const QList<QPair<QString, QString>> values = {
            {QStringLiteral("txtname.Text"), s.txtname},
            {QStringLiteral("txtsurname.Text"), s.txtsurname},
            {QStringLiteral("txttlc.Text"), s.txttlc},
            {QStringLiteral("txtac1.Text"), s.Text18},
            {QStringLiteral("txtac2.Text"), s.Text19},
            {QStringLiteral("txtac3.Text"), s.Text20},
            {QStringLiteral("txtac9.Text"), s.Text25},
            {QStringLiteral("txtac10.Text"), s.Text28},
            {QStringLiteral("Text2.Text"), s.Text2},
            {QStringLiteral("Text5.Text"), s.Text5},
            {QStringLiteral("txtcia.Text"), s.txtcia},
            {QStringLiteral("txtcoa.Text"), s.txtcoa},
            {QStringLiteral("txtcip.Text"), s.txtcip},
            {QStringLiteral("txtcop.Text"), s.txtcop},
            {QStringLiteral("txtciof.Text"), s.txtciof},
            {QStringLiteral("txtcoof.Text"), s.txtcoof},
            {QStringLiteral("txtcisim.Text"), s.txtcisim},
            {QStringLiteral("txtcosim.Text"), s.txtcosim},
            {QStringLiteral("txtbase.Text"), s.txtbase},
            {QStringLiteral("Combo1.text"), s.Combo1},
            {QStringLiteral("chklcl.value"), QString::number(s.chklcl)},
            {QStringLiteral("Folderpath"), s.txtfolder},
            {QStringLiteral("optdeu"), boolText(s.Optdeu)},
            {QStringLiteral("opteng"), boolText(s.Opteng)},
            {QStringLiteral("txtbetreff"), s.txtbetreff},
        };
        // All pairs go in one call, under the same keys that Load reads.
        registry::SaveSettings(app(), sec(), values);
    }

    if (hooks().hideDialog)
        hooks().hideDialog();
}

// Cancel writes nothing; it only hides the dialog.
void Cancel()
{
    if (hooks().hideDialog)
        hooks().hideDialog();
}

} // namespace quillfare::settings
