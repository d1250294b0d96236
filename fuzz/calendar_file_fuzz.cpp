// The calendar file, which other calendar programs write too: read it, find and
// delete one item, save a new one, write the file, and read it again.
//
// What every input must keep:
// - a file the store refuses is one the parser refuses, and it stays byte for
//   byte as it was, also after a save was tried;
// - a file the store accepts is written back so that it parses again, with
//   every component but the deleted one unchanged and in its place, the header
//   kept, and the new item reading back as it was saved.
#include "platform/pim/CalendarFormat.h"
#include "platform/pim/OutlookCalendar.h"
#include "platform/sysinfo/Clock.h"
#include "support/FuzzWorld.h"

#include <QDir>

#include <optional>
#include <vector>

using namespace quillfare;
using pim::detail::FileComponent;

namespace {

// The delete step's kind of search: the items of a range of roster days.
const QString kFilter = QStringLiteral("[RosterDay] >= '01.01.1900' AND [RosterDay] <= '31.12.2099'");

struct Saved {
    QString uid;
    pim::detail::AppointmentData data;
};

pim::detail::AppointmentData newItem()
{
    pim::detail::AppointmentData d;
    d.subject = QStringLiteral("F70 VIE INN OS 905");
    d.location = QStringLiteral("TYR");
    d.categories = QStringLiteral("TYR");
    d.start = {QDate(2008, 3, 6), QTime(7, 0)};
    d.end = {QDate(2008, 3, 6), QTime(8, 5)};
    d.rosterDay = QDate(2008, 3, 6);
    return d;
}

QDateTime local(const pim::detail::WallClock& w)
{
    return QDateTime(w.date, w.time, clock::SystemZone());
}

// Opens the file as the exports do; nothing when the store refuses it.
std::optional<Saved> findDeleteAndSave(const QString& path, QString& deletedUid, bool& deleted)
{
    pim::Application app(path);
    auto ns = app.GetNamespace(QStringLiteral("MAPI"));
    fuzz::Require(ns.ok(), "namespace MAPI refused");
    auto folder = ns->GetDefaultFolder(pim::olFolderCalendar);
    if (!folder) {
        fuzz::Require(folder.error().code == pim::CalendarErrorCode::CannotParse,
                      "a calendar in a writable folder was refused for another reason than its text");
        auto item = app.CreateItem(pim::olAppointmentItem);
        item->setStart(local(newItem().start));
        fuzz::Require(!item->Save(), "an item was saved into a calendar that could not be read");
        fuzz::Require(bool(app.Release()), "releasing a calendar that was never read failed");
        return std::nullopt;
    }
    {
        pim::CalendarItems items = folder->Items();
        fuzz::Require(bool(items.Sort(QStringLiteral("Start"))), "Sort by Start refused");
        auto found = items.Find(kFilter);
        fuzz::Require(found.ok(), "the delete step's filter was refused");
        if (found.value()) {
            deletedUid = found->EntryID();
            fuzz::Require(bool(found->Delete()), "a found item could not be deleted");
            deleted = true;
        }
    }
    const pim::detail::AppointmentData d = newItem();
    auto item = app.CreateItem(pim::olAppointmentItem);
    fuzz::Require(item.ok(), "CreateItem refused");
    item->setSubject(d.subject);
    item->setStart(local(d.start));
    item->setEnd(local(d.end));
    item->setAllDayEvent(false);
    item->setLocation(d.location);
    item->setCategories(d.categories);
    item->setRosterDay(d.rosterDay);
    fuzz::Require(bool(item->Save()), "a new item could not be saved into a calendar that was read");
    Saved saved{item->EntryID(), d};
    fuzz::Require(bool(app.Release()), "the calendar could not be written");
    return saved;
}

bool sameComponent(const FileComponent& a, const FileComponent& b)
{
    return a.name == b.name && a.text == b.text;
}

void fuzzCalendarFile(const fuzz::World& world, const QByteArray& bytes)
{
    const QString path = QDir(world.dataFolder).filePath(QStringLiteral("Calendar.ics"));
    fuzz::WriteFile(path, bytes);
    auto before = pim::detail::ParseCalendar(bytes, path);

    QString deletedUid;
    bool deleted = false;
    const std::optional<Saved> saved = findDeleteAndSave(path, deletedUid, deleted);
    if (!saved) {
        fuzz::Require(!before.ok(), "the store refused a file the parser reads");
        fuzz::Require(fuzz::ReadFile(path) == bytes, "a calendar that could not be read was changed");
        return;
    }
    fuzz::Require(before.ok(), "the store read a file the parser refuses");

    auto after = pim::detail::ParseCalendar(fuzz::ReadFile(path), path);
    fuzz::Require(after.ok(), "the written calendar does not parse again");
    const QByteArray header = before->header.isEmpty() ? pim::detail::NewCalendarHeader() : before->header;
    fuzz::Require(after->header == header, "the calendar's own lines changed");

    // What the save added: the new item, and the system zone's definition
    // when the file had none.
    bool hadZone = false;
    for (const FileComponent& c : before->components)
        hadZone = hadZone || c.tzid == pim::detail::SystemZoneTzid();
    std::vector<FileComponent> kept;
    int added = 0;
    for (const FileComponent& c : after->components) {
        if (c.isEvent && c.uid == saved->uid) {
            ++added;
            fuzz::Require(pim::detail::Normalized(c.data) == pim::detail::Normalized(saved->data),
                          "the new item reads back otherwise");
        } else if (!hadZone && !c.tzid.isEmpty() && c.tzid == pim::detail::SystemZoneTzid()) {
            hadZone = true;
        } else {
            kept.push_back(c);
        }
    }
    fuzz::Require(added == 1, "the new item is not in the written calendar once");

    // Every component of the file but the deleted one, unchanged and in order.
    const std::vector<FileComponent>& was = before->components;
    fuzz::Require(kept.size() + (deleted ? 1 : 0) == was.size(), "components were lost or added");
    std::size_t i = 0;
    while (i < kept.size() && sameComponent(kept[i], was[i]))
        ++i;
    if (deleted) {
        fuzz::Require(was[i].isEvent && was[i].uid == deletedUid, "another component than the deleted item went");
        for (; i < kept.size(); ++i)
            fuzz::Require(sameComponent(kept[i], was[i + 1]), "a component was changed or moved");
    }
    fuzz::Require(i == kept.size(), "a component was changed or moved");
}

} // namespace

QUILLFARE_FUZZ_TARGET(false, fuzzCalendarFile)
