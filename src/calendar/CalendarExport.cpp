#include "calendar/CalendarExport.h"

#include "calendar/Airportdata.h"
#include "calendar/CalendarErrorText.h"
#include "calendar/DutyTimeTransfer.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Strings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/ProgramFolder.h"
#include "platform/log/Log.h"
#include "platform/pim/OutlookCalendar.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"


#include <QFile>

#include <algorithm>
#include <limits>

namespace quillfare::calendar {

qint16 ExportCounter = 0;

namespace {

using modSprache::Text;

const QString kPeriodDialog = forms::frmDienstplanzeitraum;
const QString kArchiveDialog = forms::frmDienstplanAblage;
const QString kSettingsDialog = forms::frmSetup;
const QString kCrLf = QStringLiteral("\r\n");

QString dateText(const QDate& day)
{
    return basic::ShortDateFormat(day);
}

// "<a> <first> <to> <last> <b>", the form of the question and the closing texts.
QString periodText(int before, const QDate& first, const QDate& last, int after)
{
    return Text(before) + QLatin1Char(' ') + dateText(first) + QLatin1Char(' ') + Text(129) + QLatin1Char(' ')
           + dateText(last) + QLatin1Char(' ') + Text(after);
}

// A profile's trace file: emptied when the export begins, then written a line
// at a time, so that whatever happens later the lines written stay.
class TraceFile {
public:
    void open(const QString& name)
    {
        if (name.isEmpty())
            return;
        file_.setFileName(files::ProgramFile(name));
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            qCWarning(lcCalendar, "The trace file %s could not be written: %s", qPrintable(file_.fileName()),
                      qPrintable(file_.errorString()));
    }
    void line(const QString& text)
    {
        if (!file_.isOpen())
            return;
        file_.write((text + QLatin1Char('\n')).toUtf8());
        file_.flush();
    }

private:
    QFile file_;
};

class ExportRun {
public:
    ExportRun(const ExportProfile& profile, db::Connection& connection, const QString& calendarPath)
        : profile_(profile), connection_(connection), app_(calendarPath)
    {
    }

    ExportOutcome whole();

private:
    ExportOutcome periodExport();
    std::optional<pim::CalendarError> openCalendar();
    bool deleteStep();
    void writeItems(const std::vector<CalendarRow>& rows, ExportPath path);
    void rewriteCrews(const QString& sql);
    ExportOutcome finishExport(ExportPath path);
    bool release();

    void count();
    void closeProgress();
    void fail(const QString& what, const QString& consequence, const pim::CalendarError* cause = nullptr);
    QString writtenReport() const;

    const ExportProfile& profile_;
    db::Connection& connection_;
    pim::Application app_;
    std::optional<pim::CalendarItems> items_;
    int maximum_ = 0;
    ExportOutcome outcome_;
    std::optional<pim::CalendarError> saveError_;
    TraceFile trace_;
    QString lastFailure_; // what the trace file reports
    // Rows whose Crew a category step rewrote: their place in the rows query and the new text.
    std::vector<std::pair<size_t, QString>> crewRewrites_;
};

void ExportRun::count()
{
    if (ExportCounter < std::numeric_limits<qint16>::max())
        ++ExportCounter;
    // A value above the bar's maximum is not shown: the bar keeps its last one.
    if (ExportCounter <= maximum_)
        ui().progressSetValue(ExportCounter);
}

void ExportRun::closeProgress()
{
    ui().progressSetValue(0);
    ui().progressHide();
    ui().progressSetText(QString());
}

// `what` names the failure in the user's language; another program's own
// words about its `cause` come last, on a line of their own.
void ExportRun::fail(const QString& what, const QString& consequence, const pim::CalendarError* cause)
{
    qCWarning(lcCalendar, "%s: %s", qPrintable(profile_.procedure), qPrintable(what));
    if (cause)
        qCWarning(lcCalendar, "%s: %s", qPrintable(profile_.procedure), qPrintable(cause->message()));
    closeProgress();
    QString text = what + kCrLf + consequence;
    if (cause && !CalendarErrorQuote(*cause).isEmpty())
        text += kCrLf + CalendarErrorQuote(*cause);
    ui().MsgBox(text, mb::vbCritical | mb::vbOKOnly);
    outcome_.end = ExportEnd::Failed;
}

// Opens the default calendar; what went wrong when it cannot be opened.
std::optional<pim::CalendarError> ExportRun::openCalendar()
{
    auto ns = app_.GetNamespace(QStringLiteral("MAPI"));
    auto folder = ns ? ns->GetDefaultFolder(pim::olFolderCalendar)
                     : pim::CalendarResult<pim::CalendarFolder>(ns.error());
    if (!folder)
        return folder.error();
    items_ = folder->Items();
    return std::nullopt;
}

// Removes the airline's appointments of PeriodStart..PeriodEnd. False when a
// removal failed; the user has been told.
bool ExportRun::deleteStep()
{
    ExportCounter = 0;
    ui().progressSetText(Text(132));
    const DeleteResult result =
        DeleteRosterItems(*items_, PeriodStart, PeriodEnd, profile_.location, [this] { count(); });
    outcome_.deleted = result.deleted;
    if (!result.error)
        return true;
    // What was removed so far goes to the file with the release; the new items
    // are not written, so the old ones that stay are not doubled.
    const QString what = Text(462) + QLatin1Char(' ') + CalendarErrorText(*result.error);
    if (!release())
        return false;
    fail(what, Text(463).arg(result.deleted), &*result.error);
    return false;
}

void ExportRun::writeItems(const std::vector<CalendarRow>& rows, ExportPath path)
{
    const bool shift = settings::Setup().LocalTimeShift();
    ExportCounter = 0;
    ui().progressSetText(Text(133));
    outcome_.rows = int(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const CalendarRow& row = rows[i];
        count();
        if (!row.Datum.isValid()) {
            qCWarning(lcCalendar, "%s: a row without a date is not written", qPrintable(profile_.procedure));
            if (!saveError_)
                saveError_ = pim::CalendarError{pim::CalendarErrorCode::InvalidItem, {},
                                                QStringLiteral("a roster row without a date"),
                                                pim::CalendarReason::NoDate};
            continue;
        }
        if (!profile_.skipWhenDepContains.isEmpty()
            && basic::Trim(row.Dep).contains(profile_.skipWhenDepContains, Qt::CaseSensitive)) {
            ++outcome_.skipped;
            continue;
        }
        auto item = app_.CreateItem(pim::olAppointmentItem);
        pim::CalendarStatus saved = item ? pim::CalendarStatus() : item.status();
        if (item) {
            AppointmentPlan plan = PlanAppointment(profile_, row, path, shift);
            if (path == ExportPath::Whole)
                if (auto body = AirportdataBody(profile_.wholeAirportdata, connection_, plan.Subject, row,
                                                i + 1 < rows.size() ? &rows[i + 1] : nullptr, plan.Times.Start))
                    plan.Body = *body;
            FillAppointment(*item, plan);
            saved = item->Save();
            if (plan.RewrittenCrew)
                crewRewrites_.emplace_back(i, *plan.RewrittenCrew);
        }
        if (saved)
            ++outcome_.written;
        else if (!saveError_)
            saveError_ = saved.error();
    }
}

// Writes the calendar file. False when it could not be written; the user has
// been told that nothing changed.
bool ExportRun::release()
{
    const pim::CalendarStatus status = app_.Release();
    if (status)
        return true;
    outcome_.written = 0;
    outcome_.deleted = 0;
    fail(Text(465) + QLatin1Char(' ') + CalendarErrorText(status.error()), Text(461), &status.error());
    return false;
}

QString ExportRun::writtenReport() const
{
    return Text(464).arg(outcome_.written).arg(outcome_.rows - outcome_.skipped);
}

ExportOutcome ExportRun::finishExport(ExportPath path)
{
    closeProgress();
    if (!release())
        return outcome_;
    if (saveError_) {
        fail(writtenReport() + QLatin1Char(' ') + CalendarErrorText(*saveError_), Text(136), &*saveError_);
        return outcome_;
    }
    ui().MsgBox(periodText(134, PeriodStart, PeriodEnd, 135) + kCrLf + Text(136) + kCrLf + Text(137) + kCrLf
                    + Text(138),
                mb::vbExclamation | mb::vbOKOnly);
    outcome_.end = ExportEnd::Exported;
    if (profile_.asksLogbookAtEnd && ui().MsgBox(Text(141), mb::vbYesNo | mb::vbQuestion) == mb::vbYes) {
        // The logbook lies outside the program: the roster stays where it is.
        ui().hideForm(kPeriodDialog);
        return outcome_;
    }
    // The profile's choice is the whole export's; the period export always
    // offers the archive.
    if (profile_.closesWithArchiveDialog || path == ExportPath::Period) {
        ui().hideForm(kPeriodDialog);
        ui().showForm(kArchiveDialog, false);
    }
    return outcome_;
}

ExportOutcome ExportRun::whole()
{
    trace_.open(profile_.traceFile);
    trace_.line(QStringLiteral("1") + lastFailure_);
    const auto rows = LoadRows(connection_, profile_.rowsQuery, &lastFailure_);
    if (rows)
        maximum_ = int(rows->size());
    ui().progressSetMaximum(maximum_);

    QDate first, last;
    if (rows)
        for (const CalendarRow& row : *rows)
            if (row.Datum.isValid()) {
                if (!first.isValid())
                    first = row.Datum;
                last = row.Datum;
            }
    // The calendar is opened only when there is something to write into it.
    std::optional<pim::CalendarError> calendarFailure;
    if (first.isValid() && !profile_.archivesOnly) {
        calendarFailure = openCalendar();
        if (calendarFailure)
            lastFailure_ = calendarFailure->message();
    }
    trace_.line(QStringLiteral("2") + lastFailure_);

    if (!first.isValid()) {
        ui().MsgBox(Text(127), mb::vbCritical | mb::vbOKOnly);
        ui().progressHide();
        ui().showForm(kSettingsDialog, false);
        outcome_.end = ExportEnd::NothingToExport;
        return outcome_;
    }
    PeriodStart = first;
    PeriodEnd = last;
    if (profile_.archivesOnly) {
        closeProgress();
        ui().hideForm(kPeriodDialog);
        ui().showForm(kArchiveDialog, false);
        outcome_.end = ExportEnd::Archived;
        outcome_.rows = int(rows->size());
        return outcome_;
    }
    // The duty times go to the database whatever becomes of the calendar.
    TransferDutyTimes(connection_, profile_, PeriodStart, PeriodEnd);
    if (calendarFailure) {
        // The file is left as it is: nothing has been read from it or written to it.
        fail(Text(460) + QLatin1Char(' ') + CalendarErrorText(*calendarFailure), Text(461), &*calendarFailure);
        return outcome_;
    }

    const int answer = ui().MsgBox(periodText(128, PeriodStart, PeriodEnd, 130),
                                   mb::vbYesNo | mb::vbQuestion, QStringLiteral("Outlook"));
    if (answer != mb::vbYes) {
        if (profile_.asksLogbook
            && ui().MsgBox(periodText(128, PeriodStart, PeriodEnd, 131), mb::vbYesNo | mb::vbQuestion) == mb::vbYes) {
            // The logbook lies outside the program: nothing is deleted or written.
            ui().progressHide();
            outcome_.end = ExportEnd::Cancelled;
            return outcome_;
        }
        return periodExport();
    }

    if (!deleteStep())
        return outcome_;
    writeItems(*rows, ExportPath::Whole);
    rewriteCrews(profile_.rowsQuery);
    return finishExport(ExportPath::Whole);
}

void ExportRun::rewriteCrews(const QString& sql)
{
    if (crewRewrites_.empty())
        return;
    db::Recordset rows;
    if (db::Status opened = rows.Open(connection_, sql); !opened) {
        qCWarning(lcCalendar, "%s: the rewritten crews are not stored: %s", qPrintable(profile_.procedure),
                  qPrintable(opened.error()));
        return;
    }
    // The rows are saved in one transaction, not a commit each; one that a
    // caller holds open is left to it.
    const bool grouped = !connection_.InTransaction() && connection_.BeginTrans();
    size_t at = 0;
    auto next = crewRewrites_.begin();
    for (rows.MoveFirst(); !rows.Eof() && next != crewRewrites_.end(); rows.MoveNext(), ++at) {
        if (at != next->first)
            continue;
        // Crew holds 200 characters: the appointment keeps the whole text.
        db::Status saved = rows.SetField(QStringLiteral("Crew"), basic::Variant(next->second.left(200)));
        if (saved)
            saved = rows.Update();
        if (!saved)
            qCWarning(lcCalendar, "%s: a rewritten crew is not stored: %s", qPrintable(profile_.procedure),
                      qPrintable(saved.error()));
        ++next;
    }
    if (grouped)
        if (db::Status committed = connection_.CommitTrans(); !committed)
            qCWarning(lcCalendar, "%s: the rewritten crews are not stored: %s", qPrintable(profile_.procedure),
                      qPrintable(committed.error()));
    crewRewrites_.clear();
}

ExportOutcome ExportRun::periodExport()
{
    ui().progressHide();
    // The dialog presets its calendars from PeriodStart/PeriodEnd when shown;
    // days left from an earlier showing must not stand in for them.
    period::clearChosenDays();
    ui().showForm(kPeriodDialog, true);

    if (!DeleteOnlyFlag && DialogResultFlag == period::Cancelled) {
        DeleteOnlyFlag = false;
        outcome_.end = ExportEnd::Cancelled;
        return outcome_;
    }
    if (DialogResultFlag != period::Confirmed) {
        PeriodStart = QDate(1899, 12, 30);
        PeriodEnd = QDate(1899, 12, 30);
        DeleteOnlyFlag = false;
        outcome_.end = ExportEnd::Cancelled;
        return outcome_;
    }

    ui().progressShow(profile_.airline);
    // The days left in the dialog's two month calendars.
    const QDate chosenStart = period::MonthView1Value();
    const QDate chosenEnd = period::MonthView2Value();
    if (chosenStart.isValid() && chosenEnd.isValid()) {
        PeriodStart = chosenStart;
        PeriodEnd = chosenEnd;
    }

    const bool deleteOnly = DeleteOnlyFlag;
    DeleteOnlyFlag = false;
    if (!deleteStep())
        return outcome_;

    if (deleteOnly) {
        closeProgress();
        if (!release())
            return outcome_;
        ui().MsgBox(periodText(139, PeriodStart, PeriodEnd, 140), mb::vbInformation | mb::vbOKOnly);
        outcome_.end = ExportEnd::DeletedOnly;
        return outcome_;
    }

    const QString sql = profile_.periodRowsQuery.arg(PeriodStart.toString(QStringLiteral("MM-dd-yyyy")),
                                                     PeriodEnd.toString(QStringLiteral("MM-dd-yyyy")));
    const auto rows = LoadRows(connection_, sql);
    writeItems(rows.value_or(std::vector<CalendarRow>{}), ExportPath::Period);
    return finishExport(ExportPath::Period);
}

} // namespace

QString RosterDeleteFilter(const QDate& first, const QDate& last, const QString& location)
{
    return QStringLiteral("[RosterDay] >= '%1' AND [RosterDay] <= '%2' AND [Location] = '%3'")
        .arg(dateText(first), dateText(last), location);
}

DeleteResult DeleteRosterItems(pim::CalendarItems& items, const QDate& first, const QDate& last,
                               const QString& location, const std::function<void()>& onPass)
{
    DeleteResult result;
    items.Sort(QStringLiteral("Start"));
    items.setIncludeRecurrences(true);
    std::vector<pim::AppointmentItem> matches;
    auto found = items.Find(RosterDeleteFilter(first, last, location));
    while (found && found.value()) {
        matches.push_back(found.value());
        found = items.FindNext();
    }
    if (!found) {
        result.error = found.error();
        return result;
    }
    for (pim::AppointmentItem& item : matches) {
        if (pim::CalendarStatus status = item.Delete(); !status) {
            result.error = status.error();
            return result;
        }
        ++result.deleted;
        if (onPass)
            onPass();
    }
    if (onPass)
        onPass();
    return result;
}

std::optional<std::vector<CalendarRow>> LoadRows(db::Connection& connection, const QString& sql, QString* failure)
{
    db::Recordset rows;
    if (db::Status opened = rows.Open(connection, sql); !opened) {
        qCWarning(lcCalendar, "Calendar export: the rows query failed: %s", qPrintable(opened.error()));
        if (failure)
            *failure = opened.error();
        return std::nullopt;
    }
    std::vector<CalendarRow> out;
    out.reserve(size_t(std::max(0L, rows.RecordCount())));
    const CalendarColumns columns(rows);
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext())
        out.push_back(ReadRow(rows, columns));
    return out;
}

ExportOutcome RunCalendarExport(const ExportProfile& profile, db::Connection& connection, const QString& calendarPath)
{
    ExportRun run(profile, connection, calendarPath);
    return run.whole();
}

ExportOutcome RunCalendarExport(const ExportProfile& profile)
{
    db::Connection connection;
    if (db::Status opened = connection.Open(files::RosterDatabasePath()); !opened)
        qCWarning(lcCalendar, "%s: %s", qPrintable(profile.procedure), qPrintable(opened.error()));
    return RunCalendarExport(profile, connection);
}

} // namespace quillfare::calendar
