#pragma once

#include "platform/pim/OutlookCalendar.h"

#include <QStringList>

namespace quillfare::test {

// One calendar item as a readable table line: subject | start | end |
// all-day or timed | categories | location | body | roster day.
inline QString appointmentLine(const pim::AppointmentItem& i)
{
    const QString format = i.AllDayEvent() ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm");
    return QStringList{i.Subject(), i.Start().toString(format), i.End().toString(format),
                       i.AllDayEvent() ? QStringLiteral("all-day") : QStringLiteral("timed"),
                       i.Categories(), i.Location(), i.Body(),
                       i.RosterDay().toString(QStringLiteral("yyyy-MM-dd"))}
        .join(QStringLiteral(" | "));
}

} // namespace quillfare::test
