#include "airlines/ezy/kalenderEZY.h"

namespace quillfare::airlines::ezy {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;
using calendar::Whole;

namespace {

constexpr CategoryStep kCategory = CategoryStep::Category;
constexpr CategoryStep kAllDay = CategoryStep::AllDay;

CategoryEntry leave()
{
    CategoryEntry entry = Prefixes({"ABS", "URL", "UUR", "OFM", "URB", "SU"}, "Urlaub", {kCategory, kAllDay});
    entry.anyOf.push_back(Whole("U"));
    return entry;
}

// Both tables begin with positioning, simulator and flights. The whole
// export's flight test of "100" could match no subject: it takes the period
// export's "A319" test, so an A319 flight is a "Flight" in both paths.
CategoryTable table(bool whole)
{
    CategoryTable t{
        Prefixes({"DH"}, "DeadHead"),
        {{Middle("SIM")}, "Simulator"},
        Prefixes({"A319"}, "Flight"),
        Prefixes({"B"}, "Flight"),
        Prefixes({"C"}, "Flight"),
    };
    // "REST" is a day off and "ORG" a whole day in the whole export only.
    t.push_back(whole ? Prefixes({"OFF", "GDO", "D/O", "REST"}, "Off", {kCategory, kAllDay})
                      : Prefixes({"OFF", "GDO", "D/O"}, "Off", {kCategory, kAllDay}));
    t.push_back(Prefixes({"3OFF"}, "Off", {kCategory, kAllDay}));
    t.push_back(whole ? Prefixes({"ORG"}, "Off", {kCategory, kAllDay}) : Prefixes({"ORG"}, "Off"));
    t.push_back(Prefixes({"OT"}, "Off", {kCategory, kAllDay}));
    t.push_back(Prefixes({"V"}, "Urlaub", {kCategory, kAllDay}));
    for (CategoryEntry e : {
             Prefixes({"Stay"}, "Stay", {kCategory, kAllDay}),
             Prefixes({"DTY"}, "Duty"),
             Prefixes({"LIM"}, "Limousine"),
             Prefixes({"IT"}, "Transport"),
             Prefixes({"SBE"}, "SBE"),
             Prefixes({"SBL"}, "SBL"),
             Prefixes({"SB"}, "SB"),
             leave(),
             Prefixes({"KR"}, "Krankheit", {kCategory, kAllDay}),
             Prefixes({"MED"}, "Medical"),
             Prefixes({"KUR"}, "Kur", {kCategory, kAllDay}),
             Prefixes({"OFC", "DGR", "SEC", "ASI", "E33", "E32", "E57", "E67", "AID", "PER", "PV", "TK", "EM"}, "Büro"),
         })
        t.push_back(std::move(e));
    return t;
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderEZY");
    p.airline = QStringLiteral("EZY");
    p.location = QStringLiteral("EZY");
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The duty-period row "FDT" is no duration code: its subject joins its
    // code and the length the reader wrote into Dep ("FDT 10:30 hrs.").
    p.wholeSubject = calendar::SubjectForm::Joined;
    p.periodSubject = calendar::SubjectForm::Joined;
    p.wholeCategories = table(true);
    p.periodCategories = table(false);
    p.dutyTimeCodes = {"MOCK", "MEET", "SB",  "RETO", "SBY", "MED", "CTS1", "CTS2", "TK",   "CRM", "DGR", "EM",
                       "SEC",  "ASI",  "E33", "E32",  "SEP", "ASEC", "AID", "PER",  "DGC", "CTW2", "ZZC", "WPD"};
    p.dutyTimeDaysOff = {"OFF", "POFF", "ROFF", "URL", "REST", "D/O"};
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderEzyProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderEZY()
{
    return calendar::RunCalendarExport(KalenderEzyProfile());
}

} // namespace quillfare::airlines::ezy
