// The libical adapter: the only file of the program that includes libical.
#include "platform/pim/CalendarFormat.h"

#include "platform/log/Log.h"
#include "platform/sysinfo/Clock.h"

#include <QHash>
#include <QTimeZone>

#include <libical/ical.h>

#include <memory>
#include <optional>

namespace quillfare::pim::detail {
namespace {

// Deleter that lets a unique_ptr own a libical component tree; icalcomponent_free releases the
// component together with its properties and children.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

// Deleter for the strings that libical's `_r` functions return; those strings belong to the caller
// and go back through icalmemory_free_buffer.
struct BufferFree {
    void operator()(char* s) const { icalmemory_free_buffer(s); }
};
using IcalText = std::unique_ptr<char, BufferFree>;

constexpr const char* kRosterDayProperty = "X-QUILLFARE-ROSTERDAY";
// Busy status as written by other calendar programs. The index of a name in kBusyNames is the
// integer kept in AppointmentData::busyStatus, so "TENTATIVE" reads as 1 and "OOF" as 3.
constexpr const char* kBusyStatusProperty = "X-MICROSOFT-CDO-BUSYSTATUS";
constexpr const char* kBusyNames[] = {"FREE", "TENTATIVE", "BUSY", "OOF", "WORKINGELSEWHERE"};

// libical returns null for an absent value. That becomes a null QString, so callers can treat a
// missing property and an empty one alike.
QString text(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// `libicalWords`: what libical itself said, when it said anything.
CalendarError parseError(const QString& path, const QString& detail, CalendarReason reason,
                         const QString& argument = {}, const QString& libicalWords = {})
{
    // The error always carries CannotParse. libical's own message is attached only when it gave
    // one, so quotedFrom stays unset for errors found by this adapter.
    CalendarError error{CalendarErrorCode::CannotParse, path, detail, reason, argument};
    if (!libicalWords.isEmpty()) {
        error.quotedFrom = QStringLiteral("libical");
        error.quoted = libicalWords;
    }
    return error;
}

// Errors from splitRaw have no path yet; ParseCalendar fills it in before returning them.
CalendarError notOneCalendar(const QString& detail)
{
    return parseError({}, detail, CalendarReason::NotOneCalendar);
}

// ---- the file's structure, read from its text ------------------------------

struct RawBlock {
    // Component name, upper-cased, such as "VEVENT" or "VTIMEZONE".
    QByteArray name;
    // Every line of the block from its BEGIN to its END as written, folds and nested components
    // included, each line ended with CR LF.
    QByteArray text;
};

// Result of splitRaw: the VCALENDAR's own property lines and its top-level components in file
// order. BEGIN:VCALENDAR and END:VCALENDAR appear in neither.
struct RawCalendar {
    QByteArray header;
    std::vector<RawBlock> blocks;
};

// Splits the text into the calendar's own lines and its top-level components,
// each kept as written (line ends made CR LF). libical skips what it does not
// know (a stray END, text after the calendar, X- components) without a word,
// so the structure is checked here.
std::optional<CalendarError> splitRaw(const QByteArray& bytes, RawCalendar& out)
{
    // Names of the components open at this point. Size 1 means directly inside VCALENDAR, and size
    // 2 or more means inside one of its top-level blocks.
    std::vector<QByteArray> stack;
    int calendars = 0;
    QByteArray logical; // the current logical line, physical lines joined by CR LF
    bool folded = false;

    // Handles one logical line. `line` keeps its folds so the stored text stays as written; the
    // unfolded copy is used only to find the line's name and value.
    auto process = [&](const QByteArray& line, bool wasFolded) -> std::optional<CalendarError> {
        QByteArray unfolded = line;
        if (wasFolded)
            unfolded.replace("\r\n ", "").replace("\r\n\t", "");
        // libical takes every line whose name (the text before ";" or ":") is
        // BEGIN or END for one, whatever follows, and an END closes whatever is
        // open; only the plain form with a component name can be matched.
        qsizetype nameEnd = unfolded.size();
        // The name ends at the first ';' or ':'. For "DTSTART;TZID=X:..." that is the ';', so the
        // name is "DTSTART".
        for (const char stop : {';', ':'})
            if (const qsizetype at = unfolded.indexOf(stop); at >= 0 && at < nameEnd)
                nameEnd = at;
        const QByteArray lineName = unfolded.left(nameEnd).toUpper();
        // True only when ':' directly follows the name and some non-blank text follows it.
        // "BEGIN;X=1:VEVENT" and "END:" fail this and are rejected, because libical would still
        // treat them as BEGIN/END lines.
        const bool plainValue = nameEnd < unfolded.size() && unfolded.at(nameEnd) == ':'
            && !unfolded.mid(nameEnd + 1).trimmed().isEmpty();
        if ((lineName == "BEGIN" || lineName == "END") && !plainValue)
            return notOneCalendar(
                QStringLiteral("a %1 line without a plain component name").arg(QString::fromLatin1(lineName)));
        auto keyword = [&](const char* word) {
            const qsizetype n = qstrlen(word);
            // The line must be longer than the keyword, so a bare "BEGIN:" never counts. The
            // comparison ignores case, so "begin:vevent" matches.
            return unfolded.size() > n && qstrnicmp(unfolded.constData(), word, n) == 0;
        };
        // The stored text keeps the physical lines, folds included, with CR LF restored after the
        // last one.
        QByteArray raw = line + "\r\n";
        if (keyword("BEGIN:")) {
            const QByteArray name = unfolded.mid(6).trimmed().toUpper();
            if (stack.empty()) {
                if (name != "VCALENDAR")
                    return notOneCalendar(QStringLiteral("the file does not start with BEGIN:VCALENDAR"));
                // A second BEGIN:VCALENDAR at depth 0 can only come after the first calendar has
                // closed, so two calendars back to back are refused here.
                if (++calendars > 1)
                    return notOneCalendar(QStringLiteral("the file holds more than one calendar"));
            } else if (stack.size() == 1) {
                // A BEGIN directly inside VCALENDAR starts a new top-level block. Deeper BEGINs,
                // such as a VALARM, go into the text of the block already open.
                out.blocks.push_back({name, {}});
            }
            stack.push_back(name);
            if (stack.size() >= 2)
                out.blocks.back().text += raw;
            return std::nullopt;
        }
        if (keyword("END:")) {
            const QByteArray name = unfolded.mid(4).trimmed().toUpper();
            // END must name the innermost open component. "END:VEVENT" while a VALARM is open
            // fails, where libical would quietly close the VALARM.
            if (stack.empty() || stack.back() != name)
                return notOneCalendar(
                    QStringLiteral("END:%1 does not close the open component").arg(QString::fromUtf8(name)));
            // The block's own END line is appended before the pop, so each block ends with its
            // END. END:VCALENDAR, seen at depth 1, is stored nowhere.
            if (stack.size() >= 2)
                out.blocks.back().text += raw;
            stack.pop_back();
            return std::nullopt;
        }
        if (stack.empty())
            return notOneCalendar(QStringLiteral("text outside the calendar"));
        // Lines at depth 1 are the calendar's own properties.
        if (stack.size() == 1)
            out.header += raw;
        else
            out.blocks.back().text += raw;
        return std::nullopt;
    };

    qsizetype pos = 0;
    while (pos < bytes.size()) {
        // Lines are split on LF, and a trailing CR is chopped at 185, so LF and CR LF files read
        // the same. The last line may lack a line end.
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        // A line starting with a space or tab continues the previous logical line. It is joined
        // with CR LF so the fold survives in the stored text.
        if (!line.isEmpty() && (line.at(0) == ' ' || line.at(0) == '\t')) {
            // An empty line clears `logical` at 197, so a continuation right after an empty line
            // also lands here.
            if (logical.isEmpty())
                return notOneCalendar(QStringLiteral("a continuation line without a line to continue"));
            logical += "\r\n" + line;
            folded = true;
            continue;
        }
        // The previous logical line is processed only once the next non-continuation line shows it
        // is complete. Empty lines are never processed and so drop out.
        if (!logical.isEmpty())
            if (auto error = process(logical, folded))
                return error;
        logical = line;
        folded = false;
    }
    // Flushes the last logical line, which no following line completed.
    if (!logical.isEmpty())
        if (auto error = process(logical, folded))
            return error;
    // The innermost component still open is named; a file cut off inside a VEVENT reports VEVENT.
    if (!stack.empty())
        return parseError({}, QStringLiteral("the file ends inside %1").arg(QString::fromUtf8(stack.back())),
                          CalendarReason::EndsInside, QString::fromUtf8(stack.back()));
    if (calendars == 0)
        return notOneCalendar(QStringLiteral("no calendar in the file"));
    return std::nullopt;
}

// ---- errors libical reports inside the tree ----------------------------------

// X-LIC-ERROR properties of one component. An unknown property name and an
// empty value (other programs write "LOCATION:") are not fatal: the component
// is then kept only as text. Every other error is.
std::optional<QString> propertyErrors(icalcomponent* c, bool& keptAsText)
{
    // libical records what it could not parse as X-LIC-ERROR properties on the component
    // concerned. All of them are walked, and the first error not on the tolerated list is
    // returned.
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
        const QString message = text(icalproperty_get_xlicerror(p));
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_XLICERRORTYPE_PARAMETER);
        // An error without a type parameter counts as NONE, which never matches the tolerated
        // cases, so it is fatal.
        const icalparameter_xlicerrortype kind =
            type ? icalparameter_get_xlicerrortype(type) : ICAL_XLICERRORTYPE_NONE;
        const bool unknownName = kind == ICAL_XLICERRORTYPE_PROPERTYPARSEERROR
            && message.startsWith(QLatin1String("Parse error in property name"));
        const bool emptyValue = kind == ICAL_XLICERRORTYPE_VALUEPARSEERROR
            && message.startsWith(QLatin1String("No value for"));
        if (!unknownName && !emptyValue)
            return message;
        // Set only for tolerated errors and never cleared, so one such error anywhere in the tree
        // marks the whole component as text-only.
        keptAsText = true;
    }
    return std::nullopt;
}

// Depth first: the component's own properties, then each child such as a VALARM or a zone's
// STANDARD/DAYLIGHT part. The first fatal message ends the walk.
std::optional<QString> treeErrors(icalcomponent* c, bool& keptAsText)
{
    if (auto error = propertyErrors(c, keptAsText))
        return error;
    for (icalcomponent* child = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
        if (auto error = treeErrors(child, keptAsText))
            return error;
    return std::nullopt;
}

// ---- times --------------------------------------------------------------------

WallClock wallFromFields(const icaltimetype& t)
{
    // A DATE value has no time fields, so it reads as midnight of its day.
    return {QDate(t.year, t.month, t.day), t.is_date ? QTime(0, 0) : QTime(t.hour, t.minute, t.second)};
}

// For instants: UTC epoch seconds become the wall-clock time of the system zone.
WallClock wallFromUtc(qint64 secs)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc()).toTimeZone(clock::SystemZone());
    return {local.date(), local.time()};
}

struct RecurFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// libical expands a zone's rules one change at a time, from their onset to the
// year asked for, without a limit: a rule that recurs every day or every minute
// (a damaged file) keeps it busy for seconds or hours. Real zones change their
// offset a few times a year at most, so the first years of each rule tell.
bool changesRarely(icalcomponent* vtimezone)
{
    // Ten years at twelve changes a year allow 120 occurrences per rule. A rule that repeats daily
    // passes that limit within its first year and makes the zone unusable.
    constexpr int kYearsChecked = 10;
    constexpr int kMaxChanges = 12 * kYearsChecked;
    for (icalcomponent* part = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
        icalproperty* start = icalcomponent_get_first_property(part, ICAL_DTSTART_PROPERTY);
        // Each STANDARD or DAYLIGHT part is expanded from its own DTSTART; a part without one
        // gives the iterator nothing to start from and is skipped.
        if (!start)
            continue;
        const icaltimetype onset = icalproperty_get_dtstart(start);
        for (icalproperty* r = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); r;
             r = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
            std::unique_ptr<icalrecur_iterator, RecurFree> it(
                icalrecur_iterator_new(icalproperty_get_rrule(r), onset));
            // A rule libical cannot turn into an iterator is not counted.
            if (!it)
                continue;
            int changes = 0;
            // The walk stops when the rule runs out (a null time) or reaches the tenth year after
            // onset. Only the count within that span is limited.
            for (icaltimetype t = icalrecur_iterator_next(it.get());
                 !icaltime_is_null_time(t) && t.year < onset.year + kYearsChecked;
                 t = icalrecur_iterator_next(it.get()))
                if (++changes > kMaxChanges)
                    return false;
        }
    }
    return true;
}

// Converts the times of one file to wall-clock times of the system zone.
class TimeReader {
public:
    // The system zone's id is read once per file and compared with each TZID in `read`.
    explicit TimeReader(icalcomponent* calendar)
        : calendar_(calendar), systemId_(clock::SystemZone().id()) {}

    // Tried in order: a DATE value, a UTC time, a floating time or the system zone, a
    // zone-database name, a zone the file defines, then a zone built into libical. When none
    // applies, the fields are taken as local time.
    WallClock read(icalproperty* p, const icaltimetype& t)
    {
        if (t.is_date)
            return wallFromFields(t);
        if (icaltime_is_utc(t))
            return wallFromUtc(icaltime_as_timet(t));
        icalparameter* param = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
        const char* tzid = param ? icalparameter_get_tzid(param) : nullptr;
        // Both cases keep the written fields unchanged: a floating time has no zone, and the
        // system zone is already the target.
        if (!tzid || systemId_ == tzid)
            return wallFromFields(t); // floating, or already the system zone
        const QByteArray id(tzid);
        auto cached = zones_.find(id);
        // Only a name of the zone database: Qt also takes a name such as
        // "Eastern" for a POSIX rule (no offset, so UTC), where the file's own
        // definition is meant.
        if (cached == zones_.end())
            cached = zones_.insert(id, QTimeZone::isTimeZoneIdAvailable(id) ? QTimeZone(id) : QTimeZone());
        if (cached->isValid()) {
            // Converting through Qt puts the written wall time into its zone, then moves it to the
            // system zone. For example, 09:00 in a zone one hour ahead of the system zone reads as
            // 08:00.
            const QDateTime there(wallFromFields(t).date, wallFromFields(t).time, *cached);
            const QDateTime here = there.toTimeZone(clock::SystemZone());
            return {here.date(), here.time()};
        }
        // A zone only the file defines (Outlook's "W. Europe Standard Time").
        icaltimezone* zone = icalcomponent_get_timezone(calendar_, tzid);
        // Expanding a zone with runaway rules is refused before libical starts converting times
        // with it; the time is then read as written.
        if (zone && !fileZoneUsable(id, zone)) {
            qCWarning(lcPlatform, "calendar: time zone %s changes too often to be read, read as local time", tzid);
            return wallFromFields(t);
        }
        if (!zone)
            zone = icaltimezone_get_builtin_timezone_from_tzid(tzid);
        if (zone)
            return wallFromUtc(icaltime_as_timet_with_zone(t, zone));
        qCWarning(lcPlatform, "calendar: unknown time zone %s, read as local time", tzid);
        return wallFromFields(t);
    }

private:
    bool fileZoneUsable(const QByteArray& id, icaltimezone* zone)
    {
        auto known = usable_.find(id);
        if (known == usable_.end())
            known = usable_.insert(id, changesRarely(icaltimezone_get_component(zone)));
        return *known;
    }

    // The root of the parsed file, whose VTIMEZONE components define zones that the database does
    // not know. It must outlive the reader.
    icalcomponent* calendar_;
    QByteArray systemId_;
    // Zone-database lookups per TZID; an invalid entry means the name is not in the database.
    QHash<QByteArray, QTimeZone> zones_;
    QHash<QByteArray, bool> usable_; // zones the file defines: whether libical may expand them
};

// Case-insensitive match on the X- name; the first match is returned, and null when there is none.
icalproperty* findX(icalcomponent* c, const char* name)
{
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_X_PROPERTY))
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            return p;
    return nullptr;
}

// The value as libical writes it, in a buffer that the caller owns and IcalText frees. Empty when
// libical gives none.
QByteArray valueText(icalproperty* p)
{
    IcalText s(icalproperty_get_value_as_string_r(p));
    return s ? QByteArray(s.get()) : QByteArray();
}

QString bodyFromIcal(const char* s)
{
    // CR LF is first reduced to LF, so that turning every LF into CR LF does not double the CR.
    // "a\r\nb\nc" becomes "a\r\nb\r\nc".
    QString body = text(s);
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(u'\n', QLatin1String("\r\n"));
    return body;
}

void readEvent(icalcomponent* ev, TimeReader& times, FileComponent& out)
{
    AppointmentData& d = out.data;
    // A missing property reads as an empty string through `text`, so an event without SUMMARY has
    // an empty subject.
    out.uid = text(icalcomponent_get_uid(ev));
    d.subject = text(icalcomponent_get_summary(ev));
    d.location = text(icalcomponent_get_location(ev));
    d.body = bodyFromIcal(icalcomponent_get_description(ev));

    QStringList categories;
    // Every CATEGORIES property is read, each split on commas and trimmed, then joined with ", ".
    // "Work,Travel" and "Home" give "Work, Travel, Home".
    for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(ev, ICAL_CATEGORIES_PROPERTY))
        categories << text(icalproperty_get_categories(p)).split(u',', Qt::SkipEmptyParts);
    for (QString& c : categories)
        c = c.trimmed();
    d.categories = categories.join(QLatin1String(", "));

    icaltimetype start = icaltime_null_time();
    if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY)) {
        start = icalproperty_get_dtstart(p);
        d.start = times.read(p, start);
        // allDay comes only from DTSTART being a DATE value; an event without DTSTART keeps the
        // default of `d`.
        d.allDay = start.is_date;
    }
    if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY)) {
        d.end = times.read(p, icalproperty_get_dtend(p));
    } else if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY);
               p && d.start.isValid()) {
        // Seconds of the DURATION, added as plain arithmetic: the wall time is put in UTC, so a
        // daylight-saving change cannot shift it. A start of 10:00 with PT1H30M (5400 s) ends at
        // 11:30.
        const int secs = icaldurationtype_as_int(icalproperty_get_duration(p));
        const QDateTime end = QDateTime(d.start.date, d.start.time, QTimeZone::utc()).addSecs(secs);
        d.end = {end.date(), end.time()};
    } else if (d.allDay && d.start.isValid()) {
        // An all-day event without DTEND or DURATION lasts its one day, ending at midnight of the
        // next date.
        d.end = {d.start.date.addDays(1), QTime(0, 0)};
    } else {
        // A timed event without DTEND or DURATION ends as it starts. RenderEvent writes
        // zero-length items that way, so they read back unchanged.
        d.end = d.start;
    }

    // BUSY (2) unless TRANSP says TRANSPARENT, which gives FREE. An X-MICROSOFT-CDO-BUSYSTATUS
    // value from kBusyNames then overrides both, and any other value leaves the earlier result.
    d.busyStatus = 2;
    if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_TRANSP_PROPERTY))
        if (icalproperty_get_transp(p) == ICAL_TRANSP_TRANSPARENT)
            d.busyStatus = 0;
    if (icalproperty* p = findX(ev, kBusyStatusProperty)) {
        const QByteArray v = valueText(p).trimmed().toUpper();
        for (int i = 0; i < 5; ++i)
            if (v == kBusyNames[i])
                d.busyStatus = i;
    }
    // Only whether a VALARM exists is read; its trigger and action are not.
    d.reminderSet = icalcomponent_get_first_component(ev, ICAL_VALARM_COMPONENT) != nullptr;
    if (icalproperty* p = findX(ev, kRosterDayProperty))
        d.rosterDay = QDate::fromString(QString::fromLatin1(valueText(p).trimmed()), QStringLiteral("yyyyMMdd"));
}

// ---- writing ------------------------------------------------------------------

enum class ZoneMode { Tzid, Utc, Floating };

// Chooses how timed values are written. A UTC alias is written in UTC with a Z, a zone libical
// knows is written with a TZID, and anything else is written as floating local time. `tzid` gets
// the system zone id in every case.
ZoneMode systemZoneMode(QByteArray& tzid)
{
    const QTimeZone zone = clock::SystemZone();
    tzid = zone.id();
    static const QByteArrayList utcNames = {"UTC", "Etc/UTC", "Etc/Universal", "Universal", "Zulu",
                                            "Etc/Zulu", "GMT", "Etc/GMT", "UTC+00:00"};
    if (utcNames.contains(tzid))
        return ZoneMode::Utc;
    if (!tzid.isEmpty() && icaltimezone_get_builtin_timezone(tzid.constData()))
        return ZoneMode::Tzid;
    return ZoneMode::Floating;
}

icaltimetype icalFromWall(const WallClock& w, bool isDate)
{
    icaltimetype t = icaltime_null_time();
    t.year = w.date.year();
    t.month = w.date.month();
    // Date fields copied one by one; the zone stays unset, so the time is floating until
    // timeProperty adds a TZID or converts it to UTC.
    t.day = w.date.day();
    t.is_date = isDate ? 1 : 0;
    // A DATE value keeps hour, minute and second at zero from the null time.
    if (!isDate) {
        t.hour = w.time.hour();
        t.minute = w.time.minute();
        t.second = w.time.second();
    }
    return t;
}

// A time property (DTSTART or DTEND) for a wall-clock time of the system zone.
icalproperty* timeProperty(icalproperty_kind kind, const WallClock& w, bool isDate)
{
    icaltimetype t = icalFromWall(w, isDate);
    QByteArray tzid;
    // DATE values are always floating, so systemZoneMode is not consulted and `tzid` stays empty
    // for them.
    const ZoneMode mode = isDate ? ZoneMode::Floating : systemZoneMode(tzid);
    if (mode == ZoneMode::Utc) {
        // The wall time is taken in the system zone and turned into an instant, which libical then
        // writes as a UTC time.
        const QDateTime utc = QDateTime(w.date, w.time, clock::SystemZone()).toUTC();
        t = icaltime_from_timet_with_zone(utc.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    }
    icalproperty* p = icalproperty_new(kind);
    // The value type follows `isDate`, and VALUE=DATE is added to say so explicitly.
    icalproperty_set_value(p, isDate ? icalvalue_new_date(t) : icalvalue_new_datetime(t));
    if (isDate)
        icalproperty_add_parameter(p, icalparameter_new_value(ICAL_VALUE_DATE));
    // In Tzid mode the wall-clock fields stay as they are and the TZID names their zone. A
    // matching VTIMEZONE comes from RenderTimeZone.
    if (mode == ZoneMode::Tzid)
        icalproperty_add_parameter(p, icalparameter_new_tzid(tzid.constData()));
    return p;
}

void removeAll(icalcomponent* c, icalproperty_kind kind)
{
    // Always takes the first remaining property of the kind until none is left; each is taken out
    // of the component before it is freed.
    while (icalproperty* p = icalcomponent_get_first_property(c, kind)) {
        icalcomponent_remove_property(c, p);
        icalproperty_free(p);
    }
}

void removeX(icalcomponent* c, const char* name)
{
    // Same pattern as removeAll, for X- properties matched by name.
    while (icalproperty* p = findX(c, name)) {
        icalcomponent_remove_property(c, p);
        icalproperty_free(p);
    }
}

icalproperty* xProperty(const char* name, const char* value)
{
    // The value is set first and the X- name after it, on the same property.
    icalproperty* p = icalproperty_new_x(value);
    icalproperty_set_x_name(p, name);
    return p;
}

QByteArray serialize(icalcomponent* c)
{
    // The buffer belongs to the caller and is freed by IcalText.
    IcalText s(icalcomponent_as_ical_string_r(c));
    QByteArray out = s ? QByteArray(s.get()) : QByteArray();
    // libical ends lines with CR LF; make sure of it.
    if (!out.contains("\r\n"))
        out.replace("\n", "\r\n");
    return out;
}

QByteArray zoneId(icalcomponent* zone)
{
    // Empty when the zone has no TZID property; such zones then only match other zones without
    // one.
    icalproperty* p = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
    return p ? QByteArray(icalproperty_get_tzid(p)) : QByteArray();
}

// Takes the zone of the tree that the text of one VTIMEZONE block defines;
// nullptr when there is none.
icalcomponent* takeZone(std::vector<icalcomponent*>& zones, const QByteArray& blockText)
{
    // The block is parsed on its own only to learn its TZID; the parsed copy is freed on return.
    ComponentPtr alone(icalparser_parse_string(blockText.constData()));
    if (!alone || icalcomponent_isa(alone.get()) != ICAL_VTIMEZONE_COMPONENT)
        return nullptr;
    const QByteArray id = zoneId(alone.get());
    // The first zone with that TZID is taken out of `zones`. Duplicates are then matched in turn,
    // and any zone left over makes ParseCalendar fail.
    for (auto it = zones.begin(); it != zones.end(); ++it) {
        if (zoneId(*it) == id) {
            icalcomponent* zone = *it;
            zones.erase(it);
            return zone;
        }
    }
    return nullptr;
}

} // namespace

CalendarResult<ParsedCalendar> ParseCalendar(const QByteArray& bytes, const QString& path)
{
    ParsedCalendar result;
    // Text that is empty or only whitespace is a calendar with no header and no components.
    if (bytes.trimmed().isEmpty())
        return result;

    RawCalendar raw;
    // The structure is checked before libical parses anything, because libical skips structural
    // faults without a word.
    if (auto error = splitRaw(bytes, raw)) {
        error->path = path;
        return *error;
    }

    icalerror_set_errors_are_fatal(0);
    // The global error number is reset so that only errors from this parse are seen. Errors are
    // non-fatal, so libical sets icalerrno instead of aborting.
    icalerrno = ICAL_NO_ERROR;
    ComponentPtr root(icalparser_parse_string(bytes.constData()));
    if (icalerrno != ICAL_NO_ERROR)
        return parseError(path, text(icalerror_strerror(icalerrno)), CalendarReason::Unknown, {},
                          text(icalerror_strerror(icalerrno)));
    if (!root)
        return parseError(path, QStringLiteral("libical could not read the calendar"), CalendarReason::NotOneCalendar);
    if (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        return parseError(path, QStringLiteral("the file does not hold exactly one calendar"),
                          CalendarReason::NotOneCalendar);
    // An unknown calendar property is harmless: the header is kept as text.
    bool headerKeptAsText = false;
    // Only the root's own properties are checked here; its children are checked one block at a
    // time below, where the component concerned can be named.
    if (auto error = propertyErrors(root.get(), headerKeptAsText))
        return parseError(path, *error, CalendarReason::ComponentUnreadable, QStringLiteral("VCALENDAR"), *error);

    // libical moves every VTIMEZONE to the front of its tree, in an order of
    // its own; the other components keep the file's order. So a zone is
    // matched by its TZID, everything else by position.
    std::vector<icalcomponent*> zones;
    // Non-zone components in the tree's order, which follows the file. They are consumed from the
    // front through nextOther.
    std::vector<icalcomponent*> others;
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(root.get(), ICAL_ANY_COMPONENT))
        (icalcomponent_isa(c) == ICAL_VTIMEZONE_COMPONENT ? zones : others).push_back(c);
    std::size_t nextOther = 0;

    TimeReader times(root.get());
    // Each raw block is paired with its tree component. A block named VTIMEZONE is matched through
    // its TZID; any other block must have the kind of the next unmatched tree component.
    for (RawBlock& block : raw.blocks) {
        FileComponent fc;
        fc.name = block.name;
        // The stored text is the block as written, not libical's re-serialisation, so unknown
        // content survives an unchanged save.
        fc.text = std::move(block.text);
        icalcomponent* child = nullptr;
        if (fc.name == "VTIMEZONE") {
            child = takeZone(zones, fc.text);
        } else if (nextOther < others.size()
                   && fc.name == icalcomponent_kind_to_string(icalcomponent_isa(others[nextOther]))) {
            child = others[nextOther++];
        }
        if (!child) {
            // libical drops X- components silently; they are kept as text.
            if (!fc.name.startsWith("X-"))
                return parseError(path,
                                  QStringLiteral("component %1 could not be read").arg(QString::fromUtf8(fc.name)),
                                  CalendarReason::ComponentUnreadable, QString::fromUtf8(fc.name));
            // X- blocks are kept as text and never rewritten.
            fc.rewritable = false;
            result.components.push_back(std::move(fc));
            // When libical did keep an X component at this position, it is stepped over so that
            // the position match stays in step.
            if (nextOther < others.size() && icalcomponent_isa(others[nextOther]) == ICAL_X_COMPONENT)
                ++nextOther;
            continue;
        }
        bool keptAsText = false;
        if (auto error = treeErrors(child, keptAsText)) {
            const QString component =
                QStringLiteral("%1 %2").arg(QString::fromUtf8(fc.name), text(icalcomponent_get_uid(child))).trimmed();
            return parseError(path, component + QStringLiteral(": ") + *error, CalendarReason::ComponentUnreadable,
                              component, *error);
        }
        // A component with a tolerated error can be stored and written back as text, but
        // RenderEvent refuses to rewrite it.
        fc.rewritable = !keptAsText;
        const icalcomponent_kind kind = icalcomponent_isa(child);
        if (kind == ICAL_VEVENT_COMPONENT) {
            fc.isEvent = true;
            readEvent(child, times, fc);
        } else if (kind == ICAL_VTIMEZONE_COMPONENT) {
            fc.tzid = zoneId(child);
        }
        result.components.push_back(std::move(fc));
    }
    // Every tree component must have been paired with a block; anything libical read that the text
    // split did not find fails the whole file.
    if (nextOther < others.size() || !zones.empty())
        return parseError(path, QStringLiteral("the calendar's components could not be matched"),
                          CalendarReason::NotOneCalendar);
    result.header = std::move(raw.header);
    return result;
}

QByteArray NewCalendarHeader()
{
    // Each line ends in CR LF, like the header lines that ParseCalendar keeps.
    return "PRODID:-//Quillfare//Quillfare Calendar//EN\r\nVERSION:2.0\r\nCALSCALE:GREGORIAN\r\n";
}

QByteArray SystemZoneTzid()
{
    QByteArray tzid;
    return systemZoneMode(tzid) == ZoneMode::Tzid ? tzid : QByteArray();
}

QByteArray RenderTimeZone(const QByteArray& tzid)
{
    // Only zones built into libical can be rendered; an empty or unknown TZID gives empty text.
    icaltimezone* zone = tzid.isEmpty() ? nullptr : icaltimezone_get_builtin_timezone(tzid.constData());
    if (!zone)
        return {};
    // A clone, so that changing the TZID and truncating leave libical's shared zone untouched.
    ComponentPtr vtz(icalcomponent_new_clone(icaltimezone_get_component(zone)));
    // libical names its zones with a prefix of its own; subscribers know the
    // plain IANA name.
    removeAll(vtz.get(), ICAL_TZID_PROPERTY);
    // The plain name replaces libical's own TZID, so it matches the TZID parameter that
    // timeProperty writes.
    icalcomponent_add_property(vtz.get(), icalproperty_new_tzid(tzid.constData()));
    icaltimetype from = icaltime_null_time();
    from.year = 1970;
    from.month = 1;
    from.day = 1;
    from.zone = icaltimezone_get_utc_timezone();
    // The zone is cut to the part from the start of 1970 UTC onward; the null end time leaves the
    // end open.
    icaltimezone_truncate_vtimezone(vtz.get(), from, icaltime_null_time(), 0);
    return serialize(vtz.get());
}

CalendarResult<QByteArray> RenderEvent(const AppointmentData& data, const QString& uid,
                                       const FileComponent* previous, const QDateTime& stamp)
{
    ComponentPtr ev;
    if (previous) {
        // Text that holds tolerated errors is refused, because rebuilding it through libical would
        // drop what libical could not read.
        if (!previous->rewritable)
            return CalendarError{CalendarErrorCode::InvalidItem, {},
                                 QStringLiteral("the appointment holds properties that only the "
                                                "program that wrote it can change")};
        // Editing starts from the stored text, reparsed, so properties and components this code
        // does not set stay as they were.
        ev.reset(icalparser_parse_string(previous->text.constData()));
        if (!ev || icalcomponent_isa(ev.get()) != ICAL_VEVENT_COMPONENT)
            return CalendarError{CalendarErrorCode::InvalidItem, {},
                                 QStringLiteral("the stored appointment could not be read again")};
    } else {
        ev.reset(icalcomponent_new_vevent());
        // The UID is written only for a new event; an existing one keeps its own, and `uid` is
        // then unused.
        icalcomponent_add_property(ev.get(), icalproperty_new_uid(uid.toUtf8().constData()));
    }
    const AppointmentData* old = previous ? &previous->data : nullptr;
    // With no previous data every member counts as changed, so a new event gets all properties.
    // Otherwise only members that differ are rewritten.
    auto changed = [&](auto member) { return !old || data.*member != old->*member; };
    // Removes every property of the kind first; an empty value then leaves the property out
    // entirely.
    auto setText = [&](icalproperty_kind kind, const QString& value, icalproperty* (*make)(const char*)) {
        removeAll(ev.get(), kind);
        if (!value.isEmpty())
            icalcomponent_add_property(ev.get(), make(value.toUtf8().constData()));
    };

    // DTSTAMP is replaced on every render, changed or not.
    removeAll(ev.get(), ICAL_DTSTAMP_PROPERTY);
    icalcomponent_add_property(
        ev.get(), icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
                      stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone())));

    // Start, end and all-day are written together. Any existing DURATION is removed too, so that
    // it cannot conflict with the new DTEND.
    if (changed(&AppointmentData::start) || changed(&AppointmentData::end) || changed(&AppointmentData::allDay)) {
        removeAll(ev.get(), ICAL_DTSTART_PROPERTY);
        removeAll(ev.get(), ICAL_DTEND_PROPERTY);
        removeAll(ev.get(), ICAL_DURATION_PROPERTY);
        icalcomponent_add_property(ev.get(), timeProperty(ICAL_DTSTART_PROPERTY, data.start, data.allDay));
        // A timed item of no length has no DTEND (RFC 5545: it ends as it starts).
        if (data.allDay || data.end != data.start)
            icalcomponent_add_property(ev.get(), timeProperty(ICAL_DTEND_PROPERTY, data.end, data.allDay));
    }
    if (changed(&AppointmentData::subject))
        setText(ICAL_SUMMARY_PROPERTY, data.subject, icalproperty_new_summary);
    if (changed(&AppointmentData::location))
        setText(ICAL_LOCATION_PROPERTY, data.location, icalproperty_new_location);
    if (changed(&AppointmentData::body)) {
        QString body = data.body;
        // Line ends are reduced to LF; lone CRs count as line ends too. readEvent turns them back
        // into CR LF.
        body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        setText(ICAL_DESCRIPTION_PROPERTY, body, icalproperty_new_description);
    }
    if (changed(&AppointmentData::categories)) {
        QStringList list;
        for (const QString& c : data.categories.split(u',', Qt::SkipEmptyParts))
            if (!c.trimmed().isEmpty())
                list << c.trimmed();
        // Blank entries are dropped, and the rest go into one CATEGORIES property joined with
        // plain commas. "Work, , Travel" becomes "Work,Travel".
        setText(ICAL_CATEGORIES_PROPERTY, list.join(u','), icalproperty_new_categories);
    }
    if (changed(&AppointmentData::busyStatus)) {
        removeAll(ev.get(), ICAL_TRANSP_PROPERTY);
        removeX(ev.get(), kBusyStatusProperty);
        // TRANSP is TRANSPARENT only for FREE (0). TENTATIVE and the other states are written as
        // OPAQUE, and the X- property carries the exact state.
        icalcomponent_add_property(ev.get(), icalproperty_new_transp(data.busyStatus == 0 ? ICAL_TRANSP_TRANSPARENT
                                                                                         : ICAL_TRANSP_OPAQUE));
        // A status outside 0 to 4 is written as BUSY, so the index into kBusyNames stays in range.
        const int busy = data.busyStatus >= 0 && data.busyStatus < 5 ? data.busyStatus : 2;
        icalcomponent_add_property(ev.get(), xProperty(kBusyStatusProperty, kBusyNames[busy]));
    }
    if (changed(&AppointmentData::reminderSet)) {
        // Every VALARM is removed when the flag changes, including alarms that other programs
        // wrote.
        while (icalcomponent* alarm = icalcomponent_get_first_component(ev.get(), ICAL_VALARM_COMPONENT)) {
            icalcomponent_remove_component(ev.get(), alarm);
            icalcomponent_free(alarm);
        }
        if (data.reminderSet) {
            icalcomponent* alarm = icalcomponent_new_valarm();
            icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
            icaltriggertype trigger;
            trigger.time = icaltime_null_time();
            // A display alarm fifteen minutes (-900 s) before the start. It shows the subject, or
            // "Reminder" when the subject is empty.
            trigger.duration = icaldurationtype_from_int(-15 * 60);
            icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
            const QByteArray what = data.subject.isEmpty() ? QByteArray("Reminder") : data.subject.toUtf8();
            icalcomponent_add_property(alarm, icalproperty_new_description(what.constData()));
            icalcomponent_add_component(ev.get(), alarm);
        }
    }
    if (changed(&AppointmentData::rosterDay)) {
        removeX(ev.get(), kRosterDayProperty);
        if (data.rosterDay.isValid()) {
            icalproperty* p = xProperty(kRosterDayProperty,
                                        data.rosterDay.toString(QStringLiteral("yyyyMMdd")).toLatin1().constData());
            // The roster day is written as a yyyyMMdd DATE value, the form that readEvent parses
            // back.
            icalproperty_add_parameter(p, icalparameter_new_value(ICAL_VALUE_DATE));
            icalcomponent_add_property(ev.get(), p);
        }
    }
    // Only the VEVENT is returned; the caller places it in the calendar text.
    return serialize(ev.get());
}

} // namespace quillfare::pim::detail
