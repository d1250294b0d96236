/*
 * Keeps one calendar file per process in memory as an ordered list of components, with
 * appointments normalised and given search keys. Open looks the cleaned absolute path up in a
 * process-wide map of weak pointers, so callers share a live store and only a missing one is built
 * by load. Add and Update normalise and validate the data, render it, and keep only what parsing
 * the rendered text gives back, then mark the store dirty; Remove only flags the entry. Flush
 * composes the header and the live components into one text and replaces the file, and the
 * destructor flushes what is still pending.
 */
#include "platform/pim/CalendarStore.h"

#include "platform/log/Log.h"
#include "platform/pim/CalendarFormat.h"
#include "platform/sysinfo/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <map>

namespace quillfare::pim {

// Builds the text from the code, then appends the path in parentheses and the detail after a
// colon, each only when it is not empty: CannotWrite with path cal.ics and detail "the folder
// cannot be created" gives "The calendar cannot be written (cal.ics): the folder cannot be
// created".
QString CalendarError::message() const
{
    QString what;
    switch (code) {
    case CalendarErrorCode::CannotRead: what = QStringLiteral("The calendar cannot be read"); break;
    case CalendarErrorCode::CannotParse: what = QStringLiteral("The calendar file is damaged and was left as it is"); break;
    case CalendarErrorCode::CannotWrite: what = QStringLiteral("The calendar cannot be written"); break;
    case CalendarErrorCode::BadFilter: what = QStringLiteral("The calendar search cannot be read"); break;
    case CalendarErrorCode::InvalidItem: what = QStringLiteral("The appointment cannot be saved"); break;
    case CalendarErrorCode::ItemDeleted: what = QStringLiteral("The appointment was deleted"); break;
    case CalendarErrorCode::Unsupported: what = QStringLiteral("Not offered by the calendar"); break;
    }
    if (!path.isEmpty())
        what += QStringLiteral(" (%1)").arg(path);
    if (!detail.isEmpty())
        what += QStringLiteral(": ") + detail;
    return what;
}

namespace detail {
namespace {

// When set, Flush stops once this many bytes would be passed and reports an interrupted write;
// when empty, writes run to the end.
std::optional<qint64> writeFailureAfter;

// A function-local static, so the map exists on first use; it holds weak pointers and so never
// keeps a store alive by itself.
std::map<QString, std::weak_ptr<CalendarStore>>& openStores()
{
    static std::map<QString, std::weak_ptr<CalendarStore>> stores;
    return stores;
}

CalendarError writeError(const QString& path, const QString& detail,
                         CalendarReason reason = CalendarReason::Unknown)
{
    return CalendarError{CalendarErrorCode::CannotWrite, path, detail, reason};
}

// The system's words about a failed file operation, in the message as such.
CalendarError fileError(CalendarErrorCode code, const QString& path, const QString& systemWords)
{
    CalendarError error{code, path, systemWords};
    error.quotedFrom = QStringLiteral("System");
    error.quoted = systemWords;
    return error;
}

// Seconds are the finest step the file keeps.
WallClock toSeconds(WallClock w)
{
    // Drops milliseconds, so 10:15:30.250 becomes 10:15:30; an invalid time, as on a date-only
    // value, is left as it is.
    if (w.time.isValid())
        w.time = QTime(w.time.hour(), w.time.minute(), w.time.second());
    return w;
}

// Expects data that went through Normalized: by then an all-day item always ends after its start,
// so only timed items are checked, and an end equal to the start is allowed.
CalendarStatus validate(const AppointmentData& d)
{
    if (!d.start.isValid())
        return CalendarError{CalendarErrorCode::InvalidItem, {}, QStringLiteral("the appointment has no start"),
                             CalendarReason::NoDate};
    if (!d.allDay && d.end.key() < d.start.key())
        return CalendarError{CalendarErrorCode::InvalidItem, {},
                             QStringLiteral("the appointment ends before it starts"), CalendarReason::EndsBeforeStart};
    return {};
}

} // namespace

// All-day items cover whole days from midnight to the midnight after the last day. With a start on
// day D, no end gives D+1, an end at 00:00 on D+2 gives D+2 (covering D and D+1), an end at 09:00
// on D+2 gives D+3, and an end on or before D gives D+1. A timed item without an end ends at its
// start; data without a valid start is only rounded.
AppointmentData Normalized(const AppointmentData& in)
{
    AppointmentData d = in;
    d.start = toSeconds(d.start);
    d.end = toSeconds(d.end);
    if (!d.start.isValid())
        return d;
    if (d.allDay) {
        const QDate first = d.start.date;
        QDate after; // the day after the last day covered
        if (!d.end.isValid())
            after = first.addDays(1);
        else if (d.end.time == QTime(0, 0) && d.end.date > first)
            after = d.end.date; // ends at a midnight: that day is not covered
        else
            after = d.end.date.addDays(1);
        if (after <= first)
            after = first.addDays(1);
        d.start = {first, QTime(0, 0)};
        d.end = {after, QTime(0, 0)};
    } else if (!d.end.isValid()) {
        d.end = d.start;
    }
    return d;
}

// Must run again whenever component.data changes, as load, Add and Update do. Without a start both
// keys are 0; without an end the end key equals the start key. Categories are split on commas,
// trimmed and case-folded with empty pieces skipped, so "Work, , Home" gives "work" and "home".
void CalendarEntry::refreshKeys()
{
    const AppointmentData& d = component.data;
    hasStart = d.start.isValid();
    startKey = hasStart ? d.start.key() : 0;
    endKey = d.end.isValid() ? d.end.key() : startKey;
    locationFolded = d.location.toCaseFolded();
    subjectFolded = d.subject.toCaseFolded();
    categoriesFolded.clear();
    for (const QString& c : d.categories.split(u',', Qt::SkipEmptyParts))
        categoriesFolded << c.trimmed().toCaseFolded();
    rosterDay = d.rosterDay.isValid() ? d.rosterDay : d.start.date;
}

CalendarResult<std::shared_ptr<CalendarStore>> CalendarStore::Open(const QString& path)
{
    // Different spellings of one path, relative or with "..", give one key and so one store.
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    auto& stores = openStores();
    if (auto it = stores.find(key); it != stores.end())
        if (auto live = it->second.lock())
            return live;
    std::shared_ptr<CalendarStore> store(new CalendarStore(key));
    // A store that failed to load is never entered in the map and is destroyed on return.
    if (CalendarStatus status = store->load(); !status)
        return status.error();
    stores[key] = store;
    return store;
}

CalendarStore::~CalendarStore()
{
    if (dirty_)
        if (CalendarStatus status = Flush(); !status)
            qCWarning(lcPlatform, "%s", qPrintable(status.error().message()));
    auto& stores = openStores();
    // Only an expired entry is removed, so an entry that already points to a live store for the
    // same path stays.
    if (auto it = stores.find(path_); it != stores.end() && it->second.expired())
        stores.erase(it);
}

CalendarStatus CalendarStore::load()
{
    const QFileInfo info(path_);
    // A missing file is written at once with a fresh header, so the next Open finds a readable
    // file; a failure to make the folder or to write becomes the load's error.
    if (!info.exists()) {
        if (!QDir().mkpath(info.absolutePath()))
            return writeError(path_, QStringLiteral("the folder cannot be created"), CalendarReason::FolderNotCreated);
        header_ = NewCalendarHeader();
        dirty_ = true;
        return Flush();
    }
    if (info.isDir())
        return CalendarError{CalendarErrorCode::CannotRead, path_, QStringLiteral("it is a folder"),
                             CalendarReason::IsAFolder};
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(CalendarErrorCode::CannotRead, path_, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fileError(CalendarErrorCode::CannotRead, path_, file.errorString());

    auto parsed = ParseCalendar(bytes, path_);
    if (!parsed)
        return parsed.error();
    header_ = parsed->header.isEmpty() ? NewCalendarHeader() : parsed->header;
    entries_.reserve(parsed->components.size() + 64);
    for (FileComponent& c : parsed->components) {
        auto entry = std::make_shared<CalendarEntry>();
        entry->component = std::move(c);
        entry->seq = nextSeq_++;
        // Records every TZID the file already defines, so ensureZone never adds a second
        // definition of it.
        if (!entry->component.tzid.isEmpty())
            zones_.insert(entry->component.tzid);
        // Only events are normalised, keyed and counted; other components, such as time zone
        // definitions, are kept as their text alone.
        if (entry->component.isEvent) {
            entry->component.data = Normalized(entry->component.data);
            entry->refreshKeys();
            ++eventCount_;
        }
        entries_.push_back(std::move(entry));
    }
    return {};
}

// Writes the header first, then the components in entries_ order without the deleted ones; the
// size reserved also counts deleted entries, so it is at least what is needed.
QByteArray CalendarStore::compose() const
{
    QByteArray out;
    qsizetype size = header_.size() + 64;
    for (const auto& e : entries_)
        size += e->component.text.size();
    out.reserve(size);
    out += "BEGIN:VCALENDAR\r\n";
    out += header_;
    for (const auto& e : entries_)
        if (!e->deleted)
            out += e->component.text;
    out += "END:VCALENDAR\r\n";
    return out;
}

CalendarStatus CalendarStore::Flush()
{
    if (!dirty_)
        return {};
    const QByteArray bytes = compose();
    // QSaveFile writes beside the old file and renames only after every byte
    // is on disk; on any failure the temporary file goes and the old one stays.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return fileError(CalendarErrorCode::CannotWrite, path_, file.errorString());
    // Writes in 64 KiB pieces, so the test limit can stop a write inside a piece.
    constexpr qint64 chunk = 1 << 16;
    for (qint64 done = 0; done < bytes.size();) {
        qint64 n = std::min(chunk, qint64(bytes.size()) - done);
        // With a limit set, the bytes up to the limit are written, then cancelWriting makes commit
        // drop the temporary file and the old file stays as it was.
        if (writeFailureAfter && done + n > *writeFailureAfter) {
            file.write(bytes.constData() + done, *writeFailureAfter - done);
            file.cancelWriting();
            file.commit();
            return writeError(path_, QStringLiteral("the write was interrupted"));
        }
        if (file.write(bytes.constData() + done, n) != n) {
            file.cancelWriting();
            file.commit();
            return fileError(CalendarErrorCode::CannotWrite, path_, file.errorString());
        }
        done += n;
    }
    if (!file.commit())
        return fileError(CalendarErrorCode::CannotWrite, path_, file.errorString());
    // Cleared only after commit succeeded; on any failure the changes stay pending for the next
    // Flush or the destructor.
    dirty_ = false;
    return {};
}

// The item as the next Open reads it from `text`: what the store holds of it.
// Its times name the system zone (or UTC, or none), which reading takes as
// they stand, so the file's zone definitions are not needed. Reading drops
// what a text cannot keep (blanks at either end, a leading byte-order mark).
// An item whose times or roster day do not come back is refused rather than
// written: libical writes a year after 3000 as zeros that it cannot read
// again, which would leave a calendar no later run opens, and gives a UTC time
// before 1902 back as one of 1970.
CalendarResult<FileComponent> CalendarStore::readBack(const QByteArray& text, const AppointmentData& d) const
{
    // The text is parsed inside a calendar with the store's own header, as it will stand after the
    // next Flush, and the item is its last component.
    auto parsed = ParseCalendar("BEGIN:VCALENDAR\r\n" + header_ + text + "END:VCALENDAR\r\n", path_);
    if (parsed && !parsed->components.empty() && parsed->components.back().isEvent) {
        FileComponent read = std::move(parsed->components.back());
        read.data = Normalized(read.data);
        const AppointmentData& r = read.data;
        // Only the times, the all-day flag and the roster day are compared with the caller's data,
        // both sides normalised.
        if (r.start == d.start && r.end == d.end && r.allDay == d.allDay && r.rosterDay == d.rosterDay)
            return read;
    }
    QString detail = QStringLiteral("the calendar file cannot hold the appointment's time");
    if (!parsed)
        detail += QStringLiteral(" (") + parsed.error().detail + QLatin1Char(')');
    return CalendarError{CalendarErrorCode::InvalidItem, {}, detail, CalendarReason::TimeNotKept};
}

// The uid is a random UUID without braces plus "@quillfare", and RenderEvent gets no previous
// component. The entry keeps the read-back component, so memory already holds what the next Open
// would read.
CalendarResult<std::shared_ptr<CalendarEntry>> CalendarStore::Add(const AppointmentData& data)
{
    const AppointmentData d = Normalized(data);
    if (CalendarStatus status = validate(d); !status)
        return status.error();
    auto text = RenderEvent(d, QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@quillfare"),
                            nullptr, clock::NowUtc());
    if (!text)
        return text.error();
    auto read = readBack(*text, d);
    if (!read)
        return read.error();
    auto entry = std::make_shared<CalendarEntry>();
    entry->component = std::move(*read);
    entry->seq = nextSeq_++;
    entry->refreshKeys();

    ensureZone(d);
    entries_.push_back(entry);
    ++eventCount_;
    ++version_;
    dirty_ = true;
    return entry;
}

CalendarStatus CalendarStore::Update(CalendarEntry& entry, const AppointmentData& data)
{
    if (entry.deleted)
        return CalendarError{CalendarErrorCode::ItemDeleted, path_, {}};
    const AppointmentData d = Normalized(data);
    if (CalendarStatus status = validate(d); !status)
        return status;
    // Unchanged data returns before rendering, so version_ and dirty_ stay as they were.
    if (d == entry.component.data)
        return {};
    auto text = RenderEvent(d, entry.component.uid, &entry.component, clock::NowUtc());
    if (!text)
        return text.error();
    auto read = readBack(*text, d);
    if (!read)
        return read.error();
    entry.component = std::move(*read);
    entry.refreshKeys();
    ensureZone(d);
    ++version_;
    dirty_ = true;
    return {};
}

// Timed items name the system zone; the file carries its definition once.
void CalendarStore::ensureZone(const AppointmentData& d)
{
    // All-day items carry no zone; a timed item names the system zone's TZID.
    const QByteArray tzid = d.allDay ? QByteArray() : SystemZoneTzid();
    if (tzid.isEmpty() || zones_.contains(tzid))
        return;
    auto zone = std::make_shared<CalendarEntry>();
    zone->component.name = "VTIMEZONE";
    zone->component.tzid = tzid;
    zone->component.text = RenderTimeZone(tzid);
    zone->seq = nextSeq_++;
    if (zone->component.text.isEmpty())
        return;
    zones_.insert(tzid);
    // Put at the front so the definition comes before the events that name it in the composed
    // file; this shifts every index, hence the version change.
    entries_.insert(entries_.begin(), std::move(zone));
    ++version_;
}

CalendarStatus CalendarStore::Remove(CalendarEntry& entry)
{
    if (entry.deleted)
        return CalendarError{CalendarErrorCode::ItemDeleted, path_, {}};
    // The entry keeps its place and address in entries_ and compose skips it; version_ stays
    // because no entry moves.
    entry.deleted = true;
    --eventCount_;
    dirty_ = true;
    return {};
}

void setWriteFailureAfterBytes(std::optional<qint64> bytes)
{
    writeFailureAfter = bytes;
}

} // namespace detail
} // namespace quillfare::pim
