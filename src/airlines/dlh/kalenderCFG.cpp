#include "airlines/dlh/kalenderCFG.h"

#include "airlines/dlh/DlhCategories.h"

namespace quillfare::airlines::dlh {

namespace {

calendar::ExportProfile makeProfile()
{
    calendar::ExportProfile p = GroupProfile(QStringLiteral("kalenderCFG"), QStringLiteral("CFG"));
    p.airline = QStringLiteral("CFG");
    // No "VM"; the period export also takes "GDO" as a day off; leave is
    // never all-day.
    p.wholeCategories = GroupCategories({QStringLiteral("OFF")}, false);
    p.periodCategories = GroupCategories({QStringLiteral("OFF"), QStringLiteral("GDO")}, false);
    return p;
}

} // namespace

const calendar::ExportProfile& KalenderCfgProfile()
{
    static const calendar::ExportProfile profile = makeProfile();
    return profile;
}

calendar::ExportOutcome kalenderCFG()
{
    return calendar::RunCalendarExport(KalenderCfgProfile());
}

} // namespace quillfare::airlines::dlh
