#pragma once

#include "platform/dialogs/UserInterface.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// What several benchmarks build their world from.
namespace quillfare::bench {

// A calendar file of `events` items as the exports write them: the first
// `march` are Tyrolean items of March 2008, the rest other airlines' and the
// user's own, spread over three years outside that month.
QByteArray makeCalendar(int events, int march);

// Writes the whole file or aborts: a benchmark on half a file measures nothing.
void writeFile(const QString& path, const QByteArray& bytes);

// Never asks anybody: Yes to a question, OK to anything else, no forms or
// progress window. Benchmarks derive from it to count what they were asked.
class QuietUserInterface : public UserInterface {
public:
    int MsgBox(const QString& prompt, int buttons, const QString& title) override;
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    int showForm(const QString&, bool) override { return 0; }
    void hideForm(const QString&) override {}
    void progressShow(const QString&) override {}
    void progressSetMaximum(int) override {}
    void progressSetValue(int) override {}
    void progressSetText(const QString&) override {}
    void progressHide() override {}
};

// The user's answers to an import: "Ja" to the question, OK to the closing
// message; anything else is counted as a fault of the run.
class ImportAnswers : public QuietUserInterface {
public:
    int MsgBox(const QString& prompt, int buttons, const QString& title) override;

    int questions = 0;
    int closings = 0;
    int faults = 0;
    QString lastFault;
};

// A private program folder (an empty Roster.mdb with table Dienstplan),
// settings, data folder (the calendar) and roster folder for one benchmark,
// in the time zone `zone` with German short dates and texts; `answers`
// answers for the user while it lives. The main window's connection to the
// roster database is open, as it is while the program runs (so no import's
// connection is the last to close and none pays the log's checkpoint).
class BenchWorld {
public:
    BenchWorld(const QByteArray& zone, UserInterface& answers);
    ~BenchWorld();
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    QString path(const char* relative) const;
    QString calendarFile() const { return path("data/Quillfare/Calendar.ics"); }

private:
    QTemporaryDir dir_;
};

// The appointments in a calendar file; -1 when it cannot be read.
int EventsIn(const QString& calendarFile);

} // namespace quillfare::bench
