#pragma once

#include "platform/pim/CalendarData.h"
#include "platform/pim/CalendarError.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The calendar file in memory: every component of the file, the appointments
// with their search keys. Changes stay in memory until Flush, which writes the
// whole file to a temporary file and renames it over the old one. One store
// per file in the process: two application objects on the same file see each
// other's changes, and neither overwrites the other's. What the store holds
// of an item is what reading the file gives; every Open reads the file.
namespace quillfare::pim::detail {

struct CalendarEntry : std::enable_shared_from_this<CalendarEntry> {
    FileComponent component;
    quint64 seq = 0; // order in the file; new items after the old ones
    bool deleted = false;

    // Search keys of an event, from component.data.
    qint64 startKey = 0;
    qint64 endKey = 0;
    bool hasStart = false;
    QString locationFolded;
    QString subjectFolded;
    QStringList categoriesFolded;
    QDate rosterDay; // the stored one, else the day the item starts on

    void refreshKeys();
};

class CalendarStore {
public:
    // Opens the file, or the store already open on it. A missing file is
    // created (with its folder); a file that cannot be read or parsed is an
    // error and stays as it is.
    static CalendarResult<std::shared_ptr<CalendarStore>> Open(const QString& path);

    ~CalendarStore(); // writes what is still pending; a failure goes to the log
    CalendarStore(const CalendarStore&) = delete;
    CalendarStore& operator=(const CalendarStore&) = delete;

    const QString& path() const { return path_; }
    bool dirty() const { return dirty_; }
    CalendarStatus Flush();

    // All components, deleted ones included (skip them). Stable addresses.
    const std::vector<std::shared_ptr<CalendarEntry>>& entries() const { return entries_; }
    int eventCount() const { return eventCount_; }
    // Changes whenever an order built over the entries may be out of date.
    quint64 version() const { return version_; }

    CalendarResult<std::shared_ptr<CalendarEntry>> Add(const AppointmentData& data);
    CalendarStatus Update(CalendarEntry& entry, const AppointmentData& data);
    CalendarStatus Remove(CalendarEntry& entry);

private:
    explicit CalendarStore(QString path) : path_(std::move(path)) {}
    CalendarStatus load();
    QByteArray compose() const;
    void ensureZone(const AppointmentData& d);
    CalendarResult<FileComponent> readBack(const QByteArray& text, const AppointmentData& d) const;

    QString path_;
    QByteArray header_;
    std::vector<std::shared_ptr<CalendarEntry>> entries_;
    QSet<QByteArray> zones_; // TZIDs the file defines
    int eventCount_ = 0;
    quint64 nextSeq_ = 0;
    quint64 version_ = 0;
    bool dirty_ = false;
};

// Test hook: the next writes fail after this many bytes, as a full disk or a
// crash would stop them; std::nullopt ends it.
void setWriteFailureAfterBytes(std::optional<qint64> bytes);

} // namespace quillfare::pim::detail
