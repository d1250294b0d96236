#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// What one airline's calendar export does differently from the others. Every
// export runs the same routine (CalendarExport.h); an airline's profile gives
// its values and its category tables, and nothing else.
namespace quillfare::calendar {

// One test of a category entry on the appointment's subject (or the row's
// code). Every comparison is exact, letter case included.
struct CategoryTest {
    enum class Kind {
        Prefix, // the first `length` characters of the subject (all of a shorter one) equal the literal
        Middle, // the characters from `start` (6 unless given) of the subject equal the literal
        Whole,  // the subject without its outer blanks equals the literal
        Code,   // the row's Typeac equals the literal
        // the first 4 characters of the subject, without outer blanks, equal
        // the user's aircraft type `length` (1 to 6), read when the export runs
        AircraftType,
    };
    Kind kind = Kind::Prefix;
    QString literal;
    int length = 0; // Prefix: characters compared; AircraftType: the type's number
    int start = 6;  // Middle only
};

// A prefix test of the literal's own length, or of `length` characters.
inline CategoryTest Prefix(const QString& literal, int length = -1)
{
    return {CategoryTest::Kind::Prefix, literal, length < 0 ? int(literal.size()) : length};
}
// Most airlines print the code behind a four-character aircraft type and a
// blank, so the literal is looked for from character 6 unless told otherwise.
inline CategoryTest Middle(const QString& literal, int start = 6)
{
    return {CategoryTest::Kind::Middle, literal, 0, start};
}
inline CategoryTest Whole(const QString& literal)
{
    return {CategoryTest::Kind::Whole, literal, 0};
}
inline CategoryTest Code(const QString& literal)
{
    return {CategoryTest::Kind::Code, literal, 0};
}
inline CategoryTest AircraftType(int number)
{
    return {CategoryTest::Kind::AircraftType, QString(), number};
}

// What a matching entry does to the appointment, in the entry's order.
enum class CategoryStep {
    Category, // Categories = the entry's word
    AllDay,   // AllDayEvent = True
    Free,     // BusyStatus = free
    BodyFromAl, // Body = the row's Al, unless the row has a Crew text
    CrewFromAl, // the row's Crew becomes its Al, a blank and its Crew, in the body and in table Dienstplan
};

// An entry holds when any of `anyOf` holds and none of `unless` does.
struct CategoryEntry {
    std::vector<CategoryTest> anyOf;
    QString category;
    std::vector<CategoryStep> steps{CategoryStep::Category};
    std::vector<CategoryTest> unless{};
};

// An entry that holds when the subject begins with one of `literals`.
inline CategoryEntry Prefixes(std::initializer_list<const char*> literals, const char* category,
                              std::vector<CategoryStep> steps = {CategoryStep::Category})
{
    CategoryEntry entry{{}, QString::fromUtf8(category), std::move(steps)};
    for (const char* literal : literals)
        entry.anyOf.push_back(Prefix(QString::fromUtf8(literal)));
    return entry;
}

// Ordered: the first entry that holds decides; with none, the location code.
using CategoryTable = std::vector<CategoryEntry>;

// How the subject of a row that is no duration code is made.
enum class SubjectForm {
    // Typeac, Dep, Dest, Al, No joined by blanks, outer blanks removed.
    Joined,
    // Typeac without outer blanks, one blank, then Dep, Dest, Al, No joined by
    // blanks with their outer blanks removed.
    CodeThenDetails,
};

// What an appointment's body holds.
enum class BodyForm {
    Crew,          // the row's Crew
    BlankThenCrew, // a blank, then the row's Crew (a body appended to the new item's empty one)
};

// How the local-time shift moves the stored times.
enum class ShiftForm {
    // The time of day plus one or two hours, wrapping at midnight; a start
    // carried past midnight moves to the next day (for every path alike).
    TimeOfDayWrapping,
    // The stored times are written as they stand, whatever the switch says.
    None,
};

// What the whole export takes from table Airportdata (the period export
// takes nothing). Subjects are compared at their start, exactly.
struct AirportdataRule {
    // These get the hotel pick-up time for the departure of the row that
    // follows (PickupBody) as their body, and no body when there is none.
    QStringList pickupSubjects;
    // A stay's Crew, the hotel text, is kept for the stay's airport
    // (HotelFromStay); its body is as the body form says. Empty: no stays.
    QString staySubject;
    // false: the stay's appointment gets no body, its hotel text having gone
    // to the table.
    bool stayKeepsBody = true;
    // The pick-up text is followed by CR LF and the row's Crew (a row without
    // Crew has the label and the instant alone, without " LCL"), and a duty
    // without a pick-up time keeps its Crew as its body.
    bool pickupKeepsCrew = false;
    // ST and WT count in whole hours, and a negative Fahrzeit gives no
    // pick-up time.
    bool wholeHourOffsets = false;
    // The pick-up counts back from the appointment's start as written, after
    // the local-time shift; false: from the row's stored start.
    bool pickupFromAppointmentStart = false;
};

struct ExportProfile {
    QString procedure; // the export's procedure name ("kalenderTYR")
    QString airline;   // the airline code whose logo the progress window shows
    QString location;  // Location of every appointment, the delete step's key, the default category

    QString rowsQuery; // rows of the whole export, ordered by Datum
    // Rows of the period export; %1 and %2 are the first and the last day,
    // written mm-dd-yyyy.
    QString periodRowsQuery = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum BETWEEN #%1# AND #%2#  AND "
                                             "(Typeac IS NOT NULL or Dest IS NOT NULL)ORDER BY Datum, Off");

    // Typeac values whose subject is code + duty length + unit, in each path.
    QStringList wholeDurationCodes{QStringLiteral("FDZ"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    QStringList periodDurationCodes{QStringLiteral("FDZ"), QStringLiteral("SIM"), QStringLiteral("TSP")};
    QString durationUnit = QStringLiteral(" Std.");
    // A duration row lacking a time has no length: the code, two blanks and
    // the unit ("SIM  Std."), not a length of 00:00.
    bool durationLengthNeedsBothTimes = false;
    QString dutyPeriodCode;    // its subject is the code and Dep; empty: none

    // A row flown on one of the user's aircraft types 1 to this number (the
    // first four characters of its Typeac without outer blanks equal the
    // type; an empty type setting matches an empty Typeac, never a missing
    // one) has the subject Dep, Dest, Al, No without the type, and its body
    // begins with the type. 0: no row is taken apart this way.
    int ownTypeSubjectTypes = 0;
    // How each path makes the subject of a row that is no duration code.
    SubjectForm wholeSubject = SubjectForm::Joined;
    SubjectForm periodSubject = SubjectForm::Joined;
    ShiftForm shiftForm = ShiftForm::TimeOfDayWrapping;
    // The body of each path.
    BodyForm wholeBody = BodyForm::Crew;
    BodyForm periodBody = BodyForm::Crew;
    // In the whole export, a row whose times are equal (not both 00:00) ends
    // on the next day at that time: it lasts 24 hours.
    bool wholeEqualTimesEndNextDay = false;

    CategoryTable wholeCategories;
    CategoryTable periodCategories;

    // A row whose Dep, without its outer blanks, contains this text (letter
    // case exact) is counted but written as no appointment, and is no
    // failure. Empty: every row is written.
    QString skipWhenDepContains;

    AirportdataRule wholeAirportdata; // empty: the table is not used

    // The whole export ends by unloading the period dialog and offering the
    // roster archive.
    bool closesWithArchiveDialog = true;

    // A roster that is filed, never exported: once its rows and their period
    // are read, the progress window closes, the period dialog goes and the
    // archive dialog is offered, without a question; the calendar is neither
    // opened nor changed. Without rows the export ends as for any roster
    // (text 127).
    bool archivesOnly = false;

    // On "No" to the export question, a second question first offers the
    // roster to the airline's logbook (text 131): "Yes" hides the progress
    // window and ends, "No" goes on to the period dialog.
    bool asksLogbook = false;
    // After the closing message, a question (text 141) whether the roster
    // goes to the airline's logbook: "Yes" ends without the archive dialog.
    bool asksLogbookAtEnd = false;

    // The duty-time transfer into table DUTYTIME, offered before the question
    // when either list names a code: rows whose whole Typeac is a timed code
    // give their times and length, day-off codes their day alone.
    QStringList dutyTimeCodes;
    QStringList dutyTimeDaysOff;

    // A trace file in the program folder that the whole export empties and
    // writes two lines into: "1" once it has begun, "2" once the calendar and
    // the rows have been opened, each followed by the text of the last
    // failure so far (nothing when there was none). Empty: no trace file.
    QString traceFile;
};

// Which of the two item loops writes the appointment.
enum class ExportPath { Whole, Period };

} // namespace quillfare::calendar
