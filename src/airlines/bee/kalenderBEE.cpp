#include "airlines/bee/kalenderBEE.h"

namespace quillfare::airlines::bee {

namespace {

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p;
    p.procedure = QStringLiteral("kalenderBEE");
    p.airline = QStringLiteral("BEE");
    p.location = QStringLiteral("BEE");
    p.rowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE (Typeac IS NOT NULL or Dest IS NOT NULL) ORDER BY Datum, Off");
    // The duty period is "FDT"; its length comes from its times.
    p.wholeDurationCodes = p.periodDurationCodes = {QStringLiteral("FDT"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    // A row of one of the user's aircraft types 1 to 5 leaves its type to the
    // body; other rows keep the code apart from the details; the crew follows
    // whatever the body holds after a blank. Both paths alike.
    p.ownTypeSubjectTypes = 5;
    p.wholeSubject = p.periodSubject = calendar::SubjectForm::CodeThenDetails;
    p.wholeBody = p.periodBody = calendar::BodyForm::BlankThenCrew;
    // No category tables: every appointment is filed under "BEE".
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderBeeProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderBEE()
{
    return calendar::RunCalendarExport(KalenderBeeProfile());
}

} // namespace quillfare::airlines::bee
