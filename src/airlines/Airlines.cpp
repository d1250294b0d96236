#include "airlines/Airlines.h"

#include "airlines/aub/kalenderAUB.h"
#include "airlines/aub/modAUB.h"
#include "airlines/bcs/kalenderBCS.h"
#include "airlines/bcs/modBCS.h"
#include "airlines/bee/kalenderBEE.h"
#include "airlines/bee/modBEE.h"
#include "airlines/ber/kalenderAIB.h"
#include "airlines/ber/modAB.h"
#include "airlines/bhp/kalenderBEL.h"
#include "airlines/bhp/modBEL.h"
#include "airlines/bwg/kalenderBWG.h"
#include "airlines/cib/kalenderCIB.h"
#include "airlines/clh/kalenderCLH.h"
#include "airlines/clh/modCLH.h"
#include "airlines/cib/modCIB.h"
#include "airlines/dba/kalenderDBA.h"
#include "airlines/dba/modDBA.h"
#include "airlines/dlh/kalenderCFG.h"
#include "airlines/dlh/kalenderLH.h"
#include "airlines/dlh/modDLH.h"
#include "airlines/etd/kalenderETD.h"
#include "airlines/etd/modETD.h"
#include "airlines/ewg/kalenderEWG.h"
#include "airlines/ewg/modEWG.h"
#include "airlines/ezy/kalenderEZY.h"
#include "airlines/ezy/modEZY.h"
#include "airlines/gfa/kalenderGFA.h"
#include "airlines/gfa/modGFA.h"
#include "airlines/gmi/kalenderGEX.h"
#include "airlines/gmi/modGEXX.h"
#include "airlines/gwi/kalender4U.h"
#include "airlines/gwi/modGWI.h"
#include "airlines/hda/kalenderHDA.h"
#include "airlines/hda/modHDA.h"
#include "airlines/hlf/kalenderHLF.h"
#include "airlines/hlf/modHLF.h"
#include "airlines/kis/kalenderKIS.h"
#include "airlines/kis/modKIS.h"
#include "airlines/ltu/kalender.h"
#include "airlines/ltu/modLTU.h"
#include "airlines/ltu/modLTUhtm.h"
#include "airlines/lux/kalenderLUX.h"
#include "airlines/lux/modLUX.h"
#include "airlines/nly/kalenderNLY.h"
#include "airlines/nly/modNIK.h"
#include "airlines/pia/kalenderPIA.h"
#include "airlines/rus/kalenderRUS.h"
#include "airlines/rus/modRUS.h"
#include "airlines/ryr/kalenderRYN.h"
#include "airlines/ryr/modRYN.h"
#include "airlines/tyr/kalenderTYR.h"
#include "airlines/tyr/modTYR.h"
#include "airlines/wzz/kalenderWIZ.h"
#include "airlines/wzz/modWIZ.h"
#include "calendar/CalendarExport.h"

#include <QHash>

namespace quillfare::airlines {

namespace {

// Each row holds the code, the reader's name and function, and the calendar's name and profile
// function. Codes may share entries: CFG, DLH and LCA all read with ReadDlhRoster, and DLH and LCA
// also share the kalenderLH profile. ContractFor returns the first match, so a repeated code would
// hide its later row.
std::vector<AirlineContract> makeContracts()
{
    // One row per code, in code order.
    return {
        {QStringLiteral("4U"), QStringLiteral("ReadGwiRoster"), &gwi::ReadGwiRoster, QStringLiteral("kalender4U"),
         &gwi::Kalender4UProfile},

        {QStringLiteral("AUB"), QStringLiteral("ReadAubRoster"), &aub::ReadAubRoster, QStringLiteral("kalenderAUB"),
         &aub::KalenderAubProfile},

        {QStringLiteral("BCS"), QStringLiteral("ReadBcsRoster"), &bcs::ReadBcsRoster, QStringLiteral("kalenderBCS"),
         &bcs::KalenderBcsProfile},

        {QStringLiteral("BEE"), QStringLiteral("ReadBeeRoster"), &bee::ReadBeeRoster, QStringLiteral("kalenderBEE"),
         &bee::KalenderBeeProfile},

        {QStringLiteral("BER"), QStringLiteral("ReadBerRoster"), &ber::ReadBerRoster, QStringLiteral("kalenderAIB"),
         &ber::KalenderAibProfile},

        {QStringLiteral("BHP"), QStringLiteral("ReadBhpRoster"), &bhp::ReadBhpRoster, QStringLiteral("kalenderBEL"),
         &bhp::KalenderBelProfile},

        // No reader: a roster picked under "BWG" is copied, not read.
        {QStringLiteral("BWG"), QString(), nullptr, QStringLiteral("kalenderBWG"), &bwg::KalenderBwgProfile},

        {QStringLiteral("CFG"), QStringLiteral("ReadDlhRoster"), &dlh::ReadDlhRoster, QStringLiteral("kalenderCFG"),
         &dlh::KalenderCfgProfile},

        {QStringLiteral("CIB"), QStringLiteral("ReadCibRoster"), &cib::ReadCibRoster, QStringLiteral("kalenderCIB"),
         &cib::KalenderCibProfile},

        {QStringLiteral("CLH"), QStringLiteral("ReadClhRoster"), &clh::ReadClhRoster, QStringLiteral("kalenderCLH"),
         &clh::KalenderClhProfile},

        {QStringLiteral("DBA"), QStringLiteral("ReadDbaRoster"), &dba::ReadDbaRoster, QStringLiteral("kalenderDBA"),
         &dba::KalenderDbaProfile},

        {QStringLiteral("DLH"), QStringLiteral("ReadDlhRoster"), &dlh::ReadDlhRoster, QStringLiteral("kalenderLH"),
         &dlh::KalenderLhProfile},

        {QStringLiteral("ETD"), QStringLiteral("ReadEtdRoster"), &etd::ReadEtdRoster, QStringLiteral("kalenderETD"),
         &etd::KalenderEtdProfile},

        {QStringLiteral("EWG"), QStringLiteral("ReadEwgRoster"), &ewg::ReadEwgRoster, QStringLiteral("kalenderEWG"),
         &ewg::KalenderEwgProfile},

        {QStringLiteral("EZY"), QStringLiteral("ReadEzyRoster"), &ezy::ReadEzyRoster, QStringLiteral("kalenderEZY"),
         &ezy::KalenderEzyProfile},

        {QStringLiteral("GFA"), QStringLiteral("ReadGfaRoster"), &gfa::ReadGfaRoster, QStringLiteral("kalenderGFA"),
         &gfa::KalenderGfaProfile},

        {QStringLiteral("GMI"), QStringLiteral("ReadGmiRoster"), &gmi::ReadGmiRoster, QStringLiteral("kalenderGEX"),
         &gmi::KalenderGexProfile},

        {QStringLiteral("HDA"), QStringLiteral("ReadHdaRoster"), &hda::ReadHdaRoster, QStringLiteral("kalenderHDA"),
         &hda::KalenderHdaProfile},

        {QStringLiteral("HLF"), QStringLiteral("ReadHlfRoster"), &hlf::ReadHlfRoster, QStringLiteral("kalenderHLF"),
         &hlf::KalenderHlfProfile},

        {QStringLiteral("KIS"), QStringLiteral("ReadKisRoster"), &kis::ReadKisRoster, QStringLiteral("kalenderKIS"),
         &kis::KalenderKisProfile},

        {QStringLiteral("LCA"), QStringLiteral("ReadDlhRoster"), &dlh::ReadDlhRoster, QStringLiteral("kalenderLH"),
         &dlh::KalenderLhProfile},

        {QStringLiteral("LTU"), QStringLiteral("ReadLtuHtmlRoster"), &ltu::ReadLtuHtmlRoster, QStringLiteral("kalender"),
         &ltu::KalenderLtuProfile},

        {QStringLiteral("LUX"), QStringLiteral("ReadLuxRoster"), &lux::ReadLuxRoster, QStringLiteral("kalenderLUX"),
         &lux::KalenderLuxProfile},

        {QStringLiteral("NLY"), QStringLiteral("ReadNlyRoster"), &nly::ReadNlyRoster, QStringLiteral("kalenderNLY"),
         &nly::KalenderNlyProfile},

        // No reader: a roster picked under "PIA" is copied, not read.
        {QStringLiteral("PIA"), QString(), nullptr, QStringLiteral("kalenderPIA"), &pia::KalenderPiaProfile},

        {QStringLiteral("RUS"), QStringLiteral("ReadRusRoster"), &rus::ReadRusRoster, QStringLiteral("kalenderRUS"),
         &rus::KalenderRusProfile},

        {QStringLiteral("RYR"), QStringLiteral("ReadRyrRoster"), &ryr::ReadRyrRoster, QStringLiteral("kalenderRYN"),
         &ryr::KalenderRynProfile},

        {QStringLiteral("TYR"), QStringLiteral("ReadTyrRoster"), &tyr::ReadTyrRoster, QStringLiteral("kalenderTYR"),
         &tyr::KalenderTyrProfile},

        {QStringLiteral("WZZ"), QStringLiteral("ReadWzzRoster"), &wzz::ReadWzzRoster, QStringLiteral("kalenderWIZ"),
         &wzz::KalenderWizProfile},
    };
}

// Readers reached only by name, never by code. ReaderNamed("ReadLtuPdfRoster") gives the PDF
// reader, while ReaderFor("LTU") gives the HTML one from the contract row.
std::vector<NamedReader> makeNamedReaders()
{
    return {
        {QStringLiteral("ReadLtuPdfRoster"), &ltu::ReadLtuPdfRoster},
    };
}

// Empty unless some ReaderStandIn is alive; it is a function-local static, so it exists before its
// first use from any of the functions below.
QHash<QString, Procedure>& standIns()
{
    static QHash<QString, Procedure> procedures;
    return procedures;
}

} // namespace

// Built on the first call and never changed afterwards, so the row pointers that ContractFor hands
// out stay valid for the rest of the run.
const std::vector<AirlineContract>& Contracts()
{
    static const std::vector<AirlineContract> rows = makeContracts();
    return rows;
}

// The match is exact and case-sensitive: "dlh" finds nothing. An unknown code gives nullptr.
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

const std::vector<NamedReader>& NamedReaders()
{
    static const std::vector<NamedReader> readers = makeNamedReaders();
    return readers;
}

// A linear scan by exact name; an unknown name gives an empty Procedure.
Procedure ReaderNamed(const QString& name)
{
    for (const NamedReader& named : NamedReaders())
        if (named.name == name)
            return named.reader;
    return {};
}

Procedure ExportFor(const QString& code)
{
    const AirlineContract* row = ContractFor(code);
    if (!row || !row->profile)
        return {};
    // The profile function itself is captured, not its result, so profile() runs again each time
    // the returned procedure is called.
    return [profile = row->profile] { calendar::RunCalendarExport(profile()); };
}

ReaderStandIn::ReaderStandIn(QString code, Procedure procedure) : code_(std::move(code))
{
    if (const auto before = standIns().constFind(code_); before != standIns().constEnd())
        previous_ = *before;
    standIns().insert(code_, std::move(procedure));
}

// Continuing the example: when B goes, A is inserted again; when A goes, it saved nothing, so
// "KIS" is removed and ReaderFor falls back to the contract row.
ReaderStandIn::~ReaderStandIn()
{
    if (previous_)
        standIns().insert(code_, *previous_);
    else
        standIns().remove(code_);
}

} // namespace quillfare::airlines
