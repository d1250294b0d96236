#pragma once

#include "calendar/ExportProfile.h"

#include <QDate>

namespace quillfare::db {
class Connection;
}

// The duty-time transfer some exports offer once they know the roster
// period: the roster's duties and days off of the profile's two code lists
// are copied into table DUTYTIME, replacing that table's rows of the period.
namespace quillfare::calendar {

enum class DutyTimeEnd {
    NotOffered,  // the profile names no codes
    Declined,    // the user answered No: the table is untouched
    Transferred, // the period's rows were replaced
    Failed,      // nothing was changed; the user has been told
};

struct DutyTimeOutcome {
    DutyTimeEnd end = DutyTimeEnd::NotOffered;
    int written = 0;
};

// Asks text 263, the period and text 275 ("Duty Times"); on Yes removes the
// table's rows of first..last and copies, in one transaction, every roster
// row whose whole Typeac is one of the profile's timed codes (date, code,
// start, end, the length - a day when the end is not later than the start -
// and DTTRUE) or day-off codes (date and code). A transfer that fails leaves
// the table as it was.
DutyTimeOutcome TransferDutyTimes(db::Connection& connection, const ExportProfile& profile, const QDate& first,
                                  const QDate& last);

} // namespace quillfare::calendar
