#include "airlines/ltu/modLTUhtm.h"

#include "airlines/ber/modAB.h"
#include "airlines/ltu/kalender.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace quillfare::airlines::ltu {

using namespace readers;

namespace {

// The position just after the rule that tests `code` (the end when none does).
std::vector<CodeRule>::iterator after(std::vector<CodeRule>& rules, const char* code)
{
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&](const CodeRule& r) { return r.codes.contains(QLatin1String(code)); });
    return rule == rules.end() ? rule : rule + 1;
}

} // namespace

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart)
{
    return readers::ParseMonthDay(line, markerPosition, periodStartYear, rosterPeriodStart, MonthsWithMrz());
}

const LegForm& LtuLegForm()
{
    return ber::BerLegForm();
}

const std::vector<CodeRule>& LtuCodes()
{
    static const std::vector<CodeRule> codes = [] {
        using S = CodeShape;
        std::vector<CodeRule> rules = ber::BerCodes();
        // A sick day is noted like a standby day: without times.
        rules.insert(after(rules, "AVLB"), CodeRule{{"SICK"}, S::Untimed});
        // A reserve day is a whole day and, from the same cell, a duty with
        // its own times.
        rules.insert(after(rules, "ASMT"), CodeRule{{"RESV"}, S::Timed});
        // Standby at home by its level, with its times.
        rules.insert(after(rules, "FF"), CodeRule{{"S1", "S2", "S3", "S4", "S5"}, S::Timed});
        return rules;
    }();
    return codes;
}

DutyPeriodForm LtuDutyPeriodForm()
{
    DutyPeriodForm form = ber::BerDutyPeriodForm();
    // The crew lists fill the duty rows themselves; no day's crew is copied.
    form.copyDayCrew = false;
    return form;
}

CrewListForm LtuCrewListForm()
{
    CrewListForm form;
    const QStringList roles{QStringLiteral("CP"), QStringLiteral("FO")};
    form.lineTests = {
        {{QStringLiteral("Class=")}, {QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S0")}, roles},
        {{QStringLiteral("CP&gt")}},
        {{QStringLiteral("FO&gt")}},
    };
    // The names begin at the first role mark of the line, whichever it is.
    form.nameStarts = roles;
    return form;
}

void LtuReader::PostPasses(PortalImport& io)
{
    FillDefaultAircraftType(io.ReaderConnection, settings::Setup().Text18, {QStringLiteral("LT"), QStringLiteral("AB")});
    AddDutyPeriodRows(io, LtuDutyPeriodForm());
}

void ReadLtuHtmlRoster()
{
    LtuReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalender();
}

} // namespace quillfare::airlines::ltu
