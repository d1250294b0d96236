#include "airlines/etd/kalenderETD.h"

namespace quillfare::airlines::etd {

using calendar::CategoryEntry;
using calendar::CategoryStep;
using calendar::CategoryTable;
using calendar::Middle;
using calendar::Prefixes;
using calendar::Whole;

namespace {

const std::vector<CategoryStep> kAllDay{CategoryStep::Category, CategoryStep::AllDay};

CategoryEntry leave()
{
    CategoryEntry entry = Prefixes({"URL", "UUR", "OFM", "URB", "SU"}, "Urlaub", kAllDay);
    entry.anyOf.push_back(Whole("U"));
    return entry;
}

// Every subject beginning "A", "B" or "C" is a flight: aircraft types, and
// "CheckIn" too. Available days ("AVLB", before the flights) are their own
// category and "ORG" a whole day in the whole export only; the period
// export files "AVLB" as a flight. "OT" is filed as "OFF", in capitals.
CategoryTable table(bool whole)
{
    CategoryTable t{Prefixes({"DH"}, "DeadHead"), {{Middle("SIM")}, "Simulator"}};
    if (whole)
        t.push_back(Prefixes({"AVLB"}, "AVAIL", kAllDay));
    for (CategoryEntry entry :
         {Prefixes({"A", "B", "C"}, "Flight"), Prefixes({"OFF", "GDO"}, "Off", kAllDay),
          whole ? Prefixes({"ORG"}, "Off", kAllDay) : Prefixes({"ORG"}, "Off"), Prefixes({"OT"}, "OFF", kAllDay),
          Prefixes({"V"}, "Urlaub", kAllDay), Prefixes({"Stay"}, "Stay", kAllDay), Prefixes({"DTY"}, "Duty"),
          Prefixes({"LIM"}, "Limousine"), Prefixes({"IT"}, "Transport"), Prefixes({"SBE"}, "SBE"),
          Prefixes({"SBL"}, "SBL"), Prefixes({"SB"}, "SB"), leave(), Prefixes({"KR"}, "Krankheit", kAllDay),
          Prefixes({"MED"}, "Medical"), Prefixes({"KUR"}, "Kur", kAllDay),
          Prefixes({"OFC", "PVA", "DGR", "SEC", "E33", "E32", "E57", "E67", "PER", "PV", "TK", "EM"}, "Büro")})
        t.push_back(std::move(entry));
    return t;
}

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderETD");
    p.airline = QStringLiteral("ETD");
    p.location = QStringLiteral("ETD");
    p.rowsQuery = QStringLiteral(
        "SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, [Off] ASC");
    // The whole export names flight duties "FDT", the period export "FDZ".
    p.wholeDurationCodes = {QStringLiteral("FDT"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    p.durationUnit = QStringLiteral(" hrs.");
    p.wholeCategories = table(true);
    p.periodCategories = table(false);
    // Flight duties and transports begin their body with the hotel pick-up
    // time for the next row's departure, in whole hours, then the crew. The
    // pick-up counts back from the start the appointment shows, local-time
    // shift included.
    calendar::AirportdataRule airportdata;
    airportdata.pickupSubjects = {QStringLiteral("FDT"), QStringLiteral("TSP")};
    airportdata.staySubject = QStringLiteral("Stay");
    airportdata.pickupKeepsCrew = true;
    airportdata.wholeHourOffsets = true;
    airportdata.pickupFromAppointmentStart = true;
    p.wholeAirportdata = airportdata;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderEtdProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderETD()
{
    return calendar::RunCalendarExport(KalenderEtdProfile());
}

} // namespace quillfare::airlines::etd
