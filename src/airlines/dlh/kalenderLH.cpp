#include "airlines/dlh/kalenderLH.h"

#include "airlines/dlh/DlhCategories.h"

namespace quillfare::airlines::dlh {

namespace {

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p = GroupProfile(QStringLiteral("kalenderLH"), QStringLiteral("LH"));
    p.airline = QStringLiteral("DLH");
    // The whole export lets a duty whose two times are equal last a day.
    p.wholeEqualTimesEndNextDay = true;
    // Only the whole export knows "VM" as a day off and makes leave all-day.
    p.wholeCategories = GroupCategories({QStringLiteral("OFF"), QStringLiteral("VM")}, true);
    p.periodCategories = GroupCategories({QStringLiteral("OFF")}, false);
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderLhProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderLH()
{
    return calendar::RunCalendarExport(KalenderLhProfile());
}

} // namespace quillfare::airlines::dlh
