#include "airlines/Airlines.h"

#include "airlines/bcs/kalenderBCS.h"
#include "airlines/bcs/modBCS.h"
#include "airlines/ber/kalenderAIB.h"
#include "airlines/ber/modAB.h"
#include "airlines/gwi/kalender4U.h"
#include "airlines/gwi/modGWI.h"
#include "airlines/pia/kalenderPIA.h"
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

        // No reader: a roster picked under "PIA" is copied, not read.
        {QStringLiteral("PIA"), QString(), nullptr, QStringLiteral("kalenderPIA"), &pia::KalenderPiaProfile},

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
