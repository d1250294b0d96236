#include "airlines/pia/kalenderPIA.h"

#include "airlines/wzz/kalenderWIZ.h"

namespace quillfare::airlines::pia {

namespace {

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p = wzz::MakeWizProfile(QStringLiteral("kalenderPIA"), QStringLiteral("PIA"));
    // The office and standby duties keep their times in DUTYTIME; the days
    // off are listed without.
    p.dutyTimeCodes = {QStringLiteral("QFTT"), QStringLiteral("QFT"), QStringLiteral("SBSP")};
    p.dutyTimeDaysOff = {QStringLiteral("OFF"), QStringLiteral("HP"), QStringLiteral("RF")};
    p.asksLogbookAtEnd = true;
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderPiaProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderPIA()
{
    return calendar::RunCalendarExport(KalenderPiaProfile());
}

} // namespace quillfare::airlines::pia
