#include "airlines/Airlines.h"

#include "airlines/bcs/kalenderBCS.h"
#include "airlines/bcs/modBCS.h"
#include "airlines/ber/kalenderAIB.h"
#include "airlines/ber/modAB.h"
#include "airlines/bhp/kalenderBEL.h"
#include "airlines/bhp/modBEL.h"
#include "airlines/cib/kalenderCIB.h"
#include "airlines/cib/modCIB.h"
#include "airlines/dlh/kalenderCFG.h"
#include "airlines/dlh/kalenderLH.h"
#include "airlines/dlh/modDLH.h"
#include "airlines/ewg/kalenderEWG.h"
#include "airlines/ewg/modEWG.h"
#include "airlines/ezy/kalenderEZY.h"
#include "airlines/ezy/modEZY.h"
#include "airlines/gwi/kalender4U.h"
#include "airlines/gwi/modGWI.h"
#include "airlines/hlf/kalenderHLF.h"
#include "airlines/hlf/modHLF.h"
#include "airlines/kis/kalenderKIS.h"
#include "airlines/kis/modKIS.h"
#include "airlines/lux/kalenderLUX.h"
#include "airlines/lux/modLUX.h"
#include "airlines/pia/kalenderPIA.h"
#include "airlines/rus/kalenderRUS.h"
#include "airlines/rus/modRUS.h"
#include "airlines/tyr/kalenderTYR.h"
#include "airlines/tyr/modTYR.h"
#include "airlines/wzz/kalenderWIZ.h"
#include "airlines/wzz/modWIZ.h"
#include "calendar/CalendarExport.h"

#include <QHash>

namespace quillfare::airlines {

namespace {

std::vector<AirlineContract> makeContracts()
{
    // One row per code, in code order.
    return {
        {QStringLiteral("4U"), QStringLiteral("ReadGwiRoster"), &gwi::ReadGwiRoster, QStringLiteral("kalender4U"),
         &gwi::Kalender4UProfile},

        {QStringLiteral("BCS"), QStringLiteral("ReadBcsRoster"), &bcs::ReadBcsRoster, QStringLiteral("kalenderBCS"),
         &bcs::KalenderBcsProfile},

        {QStringLiteral("BER"), QStringLiteral("ReadBerRoster"), &ber::ReadBerRoster, QStringLiteral("kalenderAIB"),
         &ber::KalenderAibProfile},

        {QStringLiteral("BHP"), QStringLiteral("ReadBhpRoster"), &bhp::ReadBhpRoster, QStringLiteral("kalenderBEL"),
         &bhp::KalenderBelProfile},

        {QStringLiteral("CFG"), QStringLiteral("ReadDlhRoster"), &dlh::ReadDlhRoster, QStringLiteral("kalenderCFG"),
         &dlh::KalenderCfgProfile},

        {QStringLiteral("CIB"), QStringLiteral("ReadCibRoster"), &cib::ReadCibRoster, QStringLiteral("kalenderCIB"),
         &cib::KalenderCibProfile},

        {QStringLiteral("DLH"), QStringLiteral("ReadDlhRoster"), &dlh::ReadDlhRoster, QStringLiteral("kalenderLH"),
         &dlh::KalenderLhProfile},

        {QStringLiteral("EWG"), QStringLiteral("ReadEwgRoster"), &ewg::ReadEwgRoster, QStringLiteral("kalenderEWG"),
         &ewg::KalenderEwgProfile},

        {QStringLiteral("EZY"), QStringLiteral("ReadEzyRoster"), &ezy::ReadEzyRoster, QStringLiteral("kalenderEZY"),
         &ezy::KalenderEzyProfile},

        {QStringLiteral("HLF"), QStringLiteral("ReadHlfRoster"), &hlf::ReadHlfRoster, QStringLiteral("kalenderHLF"),
         &hlf::KalenderHlfProfile},

        {QStringLiteral("KIS"), QStringLiteral("ReadKisRoster"), &kis::ReadKisRoster, QStringLiteral("kalenderKIS"),
         &kis::KalenderKisProfile},

        {QStringLiteral("LCA"), QStringLiteral("ReadDlhRoster"), &dlh::ReadDlhRoster, QStringLiteral("kalenderLH"),
         &dlh::KalenderLhProfile},

        {QStringLiteral("LUX"), QStringLiteral("ReadLuxRoster"), &lux::ReadLuxRoster, QStringLiteral("kalenderLUX"),
         &lux::KalenderLuxProfile},

        // No reader: a roster picked under "PIA" is copied, not read.
        {QStringLiteral("PIA"), QString(), nullptr, QStringLiteral("kalenderPIA"), &pia::KalenderPiaProfile},

        {QStringLiteral("RUS"), QStringLiteral("ReadRusRoster"), &rus::ReadRusRoster, QStringLiteral("kalenderRUS"),
         &rus::KalenderRusProfile},

        {QStringLiteral("TYR"), QStringLiteral("ReadTyrRoster"), &tyr::ReadTyrRoster, QStringLiteral("kalenderTYR"),
         &tyr::KalenderTyrProfile},

        {QStringLiteral("WZZ"), QStringLiteral("ReadWzzRoster"), &wzz::ReadWzzRoster, QStringLiteral("kalenderWIZ"),
         &wzz::KalenderWizProfile},
    };
}

QHash<QString, Procedure>& standIns()
{
    static QHash<QString, Procedure> procedures;
    return procedures;
}

} // namespace

const std::vector<AirlineContract>& Contracts()
{
    static const std::vector<AirlineContract> rows = makeContracts();
    return rows;
}

const AirlineContract* ContractFor(const QString& code)
{
    for (const AirlineContract& row : Contracts())
        if (row.code == code)
            return &row;
    return nullptr;
}

Procedure ReaderFor(const QString& code)
{
    if (const auto standIn = standIns().constFind(code); standIn != standIns().constEnd())
        return *standIn;
    const AirlineContract* row = ContractFor(code);
    if (!row || !row->reader)
        return {};
    return row->reader;
}

Procedure ExportFor(const QString& code)
{
    const AirlineContract* row = ContractFor(code);
    if (!row || !row->profile)
        return {};
    return [profile = row->profile] { calendar::RunCalendarExport(profile()); };
}

ReaderStandIn::ReaderStandIn(QString code, Procedure procedure) : code_(std::move(code))
{
    if (const auto before = standIns().constFind(code_); before != standIns().constEnd())
        previous_ = *before;
    standIns().insert(code_, std::move(procedure));
}

ReaderStandIn::~ReaderStandIn()
{
    if (previous_)
        standIns().insert(code_, *previous_);
    else
        standIns().remove(code_);
}

} // namespace quillfare::airlines
