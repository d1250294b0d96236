/*
 * Puts an Outlook-like calendar object model (Application, NameSpace, CalendarFolder,
 * CalendarItems, AppointmentItem) over one calendar file held by CalendarStore. Application owns a
 * Session with the file path, shared with its NameSpace and with new items, which opens the store
 * on first need and caches it. Found items, folders and item collections hold the store itself. An
 * AppointmentItem edits a private copy of its data that only Save writes through. CalendarItems
 * keeps a sorted list of event entries, rebuilt only when the store's version or the sort changes,
 * and Find and FindNext walk it with a parsed filter, remembering positions so that repeated
 * searches resume instead of starting over.
 */
#include "platform/pim/OutlookCalendar.h"

#include "platform/log/Log.h"
#include "platform/registry/Registry.h"

#include "platform/pim/CalendarFilter.h"
#include "platform/pim/CalendarStore.h"
#include "platform/sysinfo/Clock.h"

#include <QStandardPaths>

#include <algorithm>

namespace quillfare::pim {

using detail::AppointmentData;
using detail::CalendarEntry;
using detail::CalendarStore;
using detail::WallClock;

namespace detail {

// What an Application and the objects it hands out share: the file and,
// once opened, its store.
struct Session {
    QString path;
    std::shared_ptr<CalendarStore> store;

    // Returns the cached store when there is one. A failed open leaves store null, so the next
    // call tries the file again.
    CalendarResult<std::shared_ptr<CalendarStore>> open()
    {
        if (store)
            return store;
        auto opened = CalendarStore::Open(path);
        if (opened)
            store = *opened;
        return opened;
    }
};

// Shared by every copy of one AppointmentItem. A created item has only session until Save; a found
// item has store and entry from the start; deleted makes Save and Delete refuse.
struct ItemState {
    std::shared_ptr<Session> session; // where a new item is saved
    std::shared_ptr<CalendarStore> store;
    std::shared_ptr<CalendarEntry> entry; // null until saved
    AppointmentData data;                 // as assigned; once saved, as the file holds it
    bool deleted = false;
};

// File keeps the store's own entry order; the others sort by that entry field.
enum class SortKey { File, Start, End, Location, Subject, Categories, RosterDay };

struct ItemsState {
    std::shared_ptr<CalendarStore> store;
    SortKey key = SortKey::File;
    bool descending = false;
    bool includeRecurrences = false;

    // The events in the current sort order. The built* fields record the store version and sort
    // this list was made for.
    std::vector<CalendarEntry*> order;
    quint64 builtVersion = 0;
    SortKey builtKey = SortKey::File;
    bool builtDescending = false;
    bool built = false;

    std::optional<CalendarFilter> filter; // of the last Find
    // The item and its index in order that the last scan returned. A saved index is only used
    // while lastPosVersion is unchanged.
    CalendarEntry* lastFound = nullptr;
    size_t lastPos = 0;
    quint64 lastPosVersion = 0; // changes with every rebuilt order

    // Where the last Find's text first matched. While the order stands, the
    // items before it still do not match (deleting changes no other item), so
    // the same search again starts there: the delete loop stays linear.
    QString findText;
    size_t firstMatchPos = 0;
    quint64 firstMatchVersion = 0;

    // Strict order: the key, then the order of the file.
    bool less(const CalendarEntry* a, const CalendarEntry* b) const
    {
        // Three-way compare built from operator< alone, so it also serves for dates and strings.
        auto byKey = [&](const auto& x, const auto& y) -> int { return x < y ? -1 : (y < x ? 1 : 0); };
        int c = 0;
        switch (key) {
        case SortKey::File: break;
        case SortKey::Start: c = byKey(a->startKey, b->startKey); break;
        case SortKey::End: c = byKey(a->endKey, b->endKey); break;
        case SortKey::Location: c = byKey(a->locationFolded, b->locationFolded); break;
        case SortKey::Subject: c = byKey(a->subjectFolded, b->subjectFolded); break;
        case SortKey::Categories:
            // Category lists compare as one text, e.g. {"a","b"} as "a,b".
            c = byKey(a->categoriesFolded.join(u','), b->categoriesFolded.join(u','));
            break;
        case SortKey::RosterDay: c = byKey(a->rosterDay, b->rosterDay); break;
        }
        // Only the key is reversed, so equal keys stay in file order even when descending.
        if (descending)
            c = -c;
        // The seq tiebreak makes the order strict and total, which std::sort and the upper_bound
        // in FindNext rely on.
        return c != 0 ? c < 0 : a->seq < b->seq;
    }

    // The current order; rebuilt only when the sort or the set of items changed
    // (a delete leaves the order valid: deleted items are skipped).
    void ensureOrder()
    {
        if (built && builtVersion == store->version() && builtKey == key && builtDescending == descending)
            return;
        order.clear();
        order.reserve(size_t(store->eventCount()));
        // Deleted entries and components that are not events are left out.
        for (const auto& e : store->entries())
            if (e->component.isEvent && !e->deleted)
                order.push_back(e.get());
        if (key != SortKey::File)
            std::sort(order.begin(), order.end(), [this](auto* a, auto* b) { return less(a, b); });
        builtVersion = store->version();
        builtKey = key;
        builtDescending = descending;
        built = true;
        // Any index saved against the old list now fails the version check.
        ++lastPosVersion;
    }

    CalendarResult<AppointmentItem> scan(size_t from);
};

} // namespace detail

namespace {

// An invalid WallClock gives an invalid QDateTime.
QDateTime toDateTime(const WallClock& w)
{
    if (!w.isValid())
        return {};
    const QTimeZone zone = clock::SystemZone();
    QDateTime dt(w.date, w.time, zone);
    if (!dt.isValid()) {
        // A wall-clock time the clocks skip when summer time starts: the moment
        // it would have been without the jump (02:30 becomes 03:30).
        const QDateTime naive(w.date, w.time, QTimeZone::utc());
        // The offset a day earlier is the one before the jump. With +1h before and 02:30: 02:30
        // UTC minus 3600 s is 01:30 UTC, which reads 03:30 in the zone after the jump.
        const int before = zone.offsetFromUtc(naive.addDays(-1));
        dt = QDateTime::fromMSecsSinceEpoch(naive.toMSecsSinceEpoch() - before * 1000LL, zone);
    }
    return dt;
}

WallClock toWallClock(const QDateTime& dt)
{
    // A QDateTime in the gap of a summer-time start is invalid but keeps the
    // date and time it was given: that is the wall-clock time meant.
    if (!dt.isValid())
        return dt.date().isValid() && dt.time().isValid() ? WallClock{dt.date(), dt.time()} : WallClock{};
    // A local-time value already holds the wall clock and is taken unconverted; other specs are
    // converted to the system zone.
    if (dt.timeSpec() == Qt::LocalTime)
        return {dt.date(), dt.time()};
    const QDateTime here = dt.toTimeZone(clock::SystemZone());
    return {here.date(), here.time()};
}

CalendarError unsupported(const QString& what)
{
    return CalendarError{CalendarErrorCode::Unsupported, {}, what};
}

} // namespace

// The registry's "CalendarFile" setting, or Quillfare/Calendar.ics under the generic data
// location.
QString DefaultCalendarPath()
{
    return registry::PlatformSetting(QStringLiteral("CalendarFile"),
                                     QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                         + QStringLiteral("/Quillfare/Calendar.ics"));
}

// ---- AppointmentItem --------------------------------------------------------------

#define QF_ITEM_TEXT(Name, member)                                                                      \
    QString AppointmentItem::Name() const { return d_ ? d_->data.member : QString(); }                 \
    void AppointmentItem::set##Name(const QString& value)                                               \
    {                                                                                                   \
        if (d_)                                                                                         \
            d_->data.member = value;                                                                    \
    }

// Each getter returns empty text without state, and each setter is then ignored; a change stays in
// the item until Save.
QF_ITEM_TEXT(Subject, subject)
QF_ITEM_TEXT(Location, location)
QF_ITEM_TEXT(Categories, categories)
#undef QF_ITEM_TEXT

QString AppointmentItem::Body() const
{
    return d_ ? d_->data.body : QString();
}

void AppointmentItem::setBody(const QString& body)
{
    if (!d_)
        return;
    // Outlook keeps CR LF line breaks; lone LF or CR become CR LF.
    QString b = body;
    // CR LF is folded to LF first, so it does not become two breaks; "a\rb\nc\r\nd" becomes
    // "a\nb\nc\nd", then "a\r\nb\r\nc\r\nd".
    b.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    d_->data.body = b.replace(u'\n', QLatin1String("\r\n"));
}

QDateTime AppointmentItem::Start() const
{
    // Read from the normalized data, not the raw assigned value; End does the same.
    return d_ ? toDateTime(detail::Normalized(d_->data).start) : QDateTime();
}

void AppointmentItem::setStart(const QDateTime& start)
{
    if (d_)
        d_->data.start = toWallClock(start);
}

QDateTime AppointmentItem::End() const
{
    return d_ ? toDateTime(detail::Normalized(d_->data).end) : QDateTime();
}

void AppointmentItem::setEnd(const QDateTime& end)
{
    if (d_)
        d_->data.end = toWallClock(end);
}

bool AppointmentItem::AllDayEvent() const
{
    return d_ && d_->data.allDay;
}

void AppointmentItem::setAllDayEvent(bool allDay)
{
    if (d_)
        d_->data.allDay = allDay;
}

int AppointmentItem::BusyStatus() const
{
    // Without state an item reports olBusy.
    return d_ ? d_->data.busyStatus : olBusy;
}

bool AppointmentItem::setBusyStatus(int status)
{
    // Values outside olFree..olWorkingElsewhere are refused and leave the status unchanged.
    if (!d_ || status < olFree || status > olWorkingElsewhere)
        return false;
    d_->data.busyStatus = status;
    return true;
}

bool AppointmentItem::ReminderSet() const
{
    return d_ && d_->data.reminderSet;
}

void AppointmentItem::setReminderSet(bool reminder)
{
    if (d_)
        d_->data.reminderSet = reminder;
}

QDate AppointmentItem::RosterDay() const
{
    if (!d_)
        return {};
    // Without a stored roster day, the date of the normalized start stands in.
    return d_->data.rosterDay.isValid() ? d_->data.rosterDay : detail::Normalized(d_->data).start.date;
}

void AppointmentItem::setRosterDay(const QDate& day)
{
    if (d_)
        d_->data.rosterDay = day;
}

QString AppointmentItem::EntryID() const
{
    // Empty until the item has been saved or was found.
    return d_ && d_->entry ? d_->entry->component.uid : QString();
}

CalendarStatus AppointmentItem::Save()
{
    if (!d_)
        return unsupported(QStringLiteral("no appointment"));
    if (d_->deleted)
        return CalendarError{CalendarErrorCode::ItemDeleted, {}, {}};
    // A saved or found item updates its entry; a new one opens the store through its session and
    // adds itself, keeping the store and entry it gets.
    if (d_->entry) {
        if (CalendarStatus status = d_->store->Update(*d_->entry, d_->data); !status)
            return status;
    } else {
        auto store = d_->session->open();
        if (!store)
            return store.error();
        auto entry = (*store)->Add(d_->data);
        if (!entry)
            return entry.error();
        d_->store = *store;
        d_->entry = *entry;
    }
    // From here on the item shows what the file holds of it, as a found one does.
    d_->data = d_->entry->component.data;
    return {};
}

CalendarStatus AppointmentItem::Delete()
{
    if (!d_)
        return unsupported(QStringLiteral("no appointment"));
    if (d_->deleted)
        return CalendarError{CalendarErrorCode::ItemDeleted, {}, {}};
    // An unsaved item is only marked deleted; the file is not touched.
    if (d_->entry)
        if (CalendarStatus status = d_->store->Remove(*d_->entry); !status)
            return status;
    d_->deleted = true;
    return {};
}

// ---- CalendarItems ------------------------------------------------------------------

CalendarResult<AppointmentItem> detail::ItemsState::scan(size_t from)
{
    // A start index at or past the end finds nothing.
    for (size_t i = from; i < order.size(); ++i) {
        CalendarEntry* e = order[i];
        if (!e->deleted && filter->Matches(*e)) {
            lastFound = e;
            lastPos = i;
            auto state = std::make_shared<ItemState>();
            state->store = store;
            // The item holds the entry through a shared_ptr, so it stays valid for the item.
            state->entry = e->shared_from_this();
            state->data = e->component.data;
            return AppointmentItem(std::move(state));
        }
    }
    // A failed scan clears lastFound, so a FindNext after it returns an empty item.
    lastFound = nullptr;
    return AppointmentItem();
}

CalendarStatus CalendarItems::Sort(const QString& property, bool descending)
{
    // "[Start]" and "start" both pick the Start key.
    QString name = property.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2).trimmed();
    static const std::pair<const char*, detail::SortKey> keys[] = {
        {"Start", detail::SortKey::Start},       {"End", detail::SortKey::End},
        {"Location", detail::SortKey::Location}, {"Subject", detail::SortKey::Subject},
        {"Categories", detail::SortKey::Categories}, {"RosterDay", detail::SortKey::RosterDay}};
    for (const auto& [text, key] : keys)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            // Only the sort is recorded; ensureOrder rebuilds the list at the next Find.
            d_->key = key;
            d_->descending = descending;
            return {};
        }
    return CalendarError{CalendarErrorCode::BadFilter, {}, QStringLiteral("cannot sort by %1").arg(property)};
}

bool CalendarItems::IncludeRecurrences() const
{
    return d_->includeRecurrences;
}

void CalendarItems::setIncludeRecurrences(bool include)
{
    d_->includeRecurrences = include;
}

CalendarResult<AppointmentItem> CalendarItems::Find(const QString& filter)
{
    // The same filter text as last time reuses the parsed filter and may resume.
    const bool again = d_->filter && filter == d_->findText;
    if (!again) {
        auto parsed = detail::CalendarFilter::Parse(filter);
        if (!parsed)
            return parsed.error();
        d_->filter = std::move(*parsed);
        d_->findText = filter;
    }
    d_->ensureOrder();
    // Resumes from the first match only while the list is the one it was found in. In a delete
    // loop, Find returns index 5, Delete, and Find again starts at 5.
    const size_t from = again && d_->firstMatchVersion == d_->lastPosVersion ? d_->firstMatchPos : 0;
    auto found = d_->scan(from);
    // After no match the end is stored, so the same Find again returns empty without scanning
    // while the list stands.
    d_->firstMatchPos = d_->lastFound ? d_->lastPos : d_->order.size();
    d_->firstMatchVersion = d_->lastPosVersion;
    return found;
}

CalendarResult<AppointmentItem> CalendarItems::FindNext()
{
    if (!d_->filter)
        return CalendarError{CalendarErrorCode::BadFilter, {}, QStringLiteral("FindNext without Find")};
    // After the search has run out, FindNext gives an empty item, not an error.
    if (!d_->lastFound)
        return AppointmentItem();
    const quint64 before = d_->lastPosVersion;
    d_->ensureOrder();
    size_t from = d_->lastPos + 1;
    // A rebuilt list has other indices; since it is sorted by less, upper_bound finds where the
    // last found item would sort and goes on right after it.
    if (d_->lastPosVersion != before) {
        // The order was rebuilt: go on after where the last found item sorts.
        auto it = std::upper_bound(d_->order.begin(), d_->order.end(), d_->lastFound,
                                   [this](auto* a, auto* b) { return d_->less(a, b); });
        from = size_t(it - d_->order.begin());
    }
    return d_->scan(from);
}

int CalendarItems::Count() const
{
    // Counts every event of the store, whatever Find or Sort did.
    return d_->store->eventCount();
}

// ---- folder, namespace, application ---------------------------------------------------

CalendarItems CalendarFolder::Items() const
{
    // Each call gets fresh state: sort and search positions are not shared between collections.
    auto state = std::make_shared<detail::ItemsState>();
    state->store = store_;
    return CalendarItems(std::move(state));
}

CalendarResult<CalendarFolder> NameSpace::GetDefaultFolder(int folderType) const
{
    if (folderType != olFolderCalendar)
        return unsupported(QStringLiteral("default folder %1").arg(folderType));
    // The first GetDefaultFolder opens the file through the session.
    auto store = session_->open();
    if (!store)
        return store.error();
    return CalendarFolder(*store);
}

Application::Application(const QString& calendarPath)
    : session_(std::make_shared<detail::Session>())
{
    // An empty path means the default calendar file.
    session_->path = calendarPath.isEmpty() ? DefaultCalendarPath() : calendarPath;
}

Application::~Application()
{
    // A destructor cannot return the failure, so it is only logged.
    if (CalendarStatus status = Release(); !status)
        qCWarning(lcPlatform, "%s", qPrintable(status.error().message()));
}

QString Application::calendarPath() const
{
    return session_->path;
}

CalendarResult<NameSpace> Application::GetNamespace(const QString& type) const
{
    // Only "MAPI" is accepted, in any letter case.
    if (type.compare(QLatin1String("MAPI"), Qt::CaseInsensitive) != 0)
        return unsupported(QStringLiteral("namespace %1").arg(type));
    return NameSpace(session_);
}

CalendarResult<AppointmentItem> Application::CreateItem(int itemType) const
{
    if (itemType != olAppointmentItem)
        return unsupported(QStringLiteral("item type %1").arg(itemType));
    // The new item opens no store; Save does that through the session.
    auto state = std::make_shared<detail::ItemState>();
    state->session = session_;
    return AppointmentItem(std::move(state));
}

CalendarStatus Application::Flush()
{
    // Without an opened store there is nothing to write, and it succeeds.
    return session_->store ? session_->store->Flush() : CalendarStatus();
}

CalendarStatus Application::Release()
{
    CalendarStatus status = Flush();
    // The store is dropped even when Flush failed; the next open reads the file again. Objects
    // holding the store keep their own reference.
    session_->store.reset();
    return status;
}

} // namespace quillfare::pim
