#pragma once

#include "platform/pim/CalendarDateText.h"
#include "platform/pim/OutlookCalendar.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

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

// Every item of the default calendar as such a line, in the order of their
// starts.
inline std::vector<QString> calendarLines()
{
    std::vector<QString> lines;
    pim::Application app;
    auto ns = app.GetNamespace(QStringLiteral("MAPI"));
    auto folder = ns ? ns->GetDefaultFolder(pim::olFolderCalendar)
                     : pim::CalendarResult<pim::CalendarFolder>(ns.error());
    EXPECT_TRUE(folder.ok());
    if (!folder.ok())
        return lines;
    pim::CalendarItems items = folder->Items();
    items.Sort(QStringLiteral("Start"));
    auto found = items.Find(QStringLiteral("[Start] >= '%1'").arg(pim::ShortDateText(QDate(1990, 1, 1))));
    while (found.ok() && found.value()) {
        lines.push_back(appointmentLine(found.value()));
        found = items.FindNext();
    }
    EXPECT_TRUE(found.ok());
    return lines;
}

} // namespace quillfare::test
