/*
 * Builds the Germania export profile once from Gulf Air's profile, with the code "GMI" and the
 * procedure name "kalenderGEX", and runs the common calendar export on it.
 */
#include "airlines/gmi/kalenderGEX.h"

#include "airlines/gfa/kalenderGFA.h"

namespace quillfare::airlines::gmi {

const calendar::ExportProfile& KalenderGexProfile()
{
    static const calendar::ExportProfile profile =
        gfa::GulfAirProfile(QStringLiteral("GMI"), QStringLiteral("kalenderGEX"));
    return profile;
}

calendar::ExportOutcome kalenderGEX()
{
    return calendar::RunCalendarExport(KalenderGexProfile());
}

} // namespace quillfare::airlines::gmi
