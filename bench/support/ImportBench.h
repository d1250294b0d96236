#pragma once

#include "support/BenchKit.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

// The whole import of one month as the user runs it, from the roster PDF in
// the roster folder to the calendar file: the dispatch (picker answer, work
// files, copy), the conversion, the airline's reader, table Dienstplan and its
// calendar export replacing the month of the previous import. Its floor is the
// in-process conversion alone of the same PDF; a second yardstick is pdftotext
// alone on it (the program the conversion once ran).
//
// The answers come from a stand-in user interface: the picker is "answered"
// at once, and the converter notice, which only waits for its own 2000 ms
// timer, returns at once, so that the time is the work alone.
namespace quillfare::bench {

// The user's answers to an import (BenchKit.h), and the roster picked in
// the picker; an input box is a fault of the run.
class RosterPickAnswers final : public ImportAnswers {
public:
    QString rosterFolder;
    QString rosterFile;

    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    int showForm(const QString& name, bool modal) override;
};

// How the roster's PDF is drawn and converted: single-blank Helvetica lines
// read "-raw", or Courier lines read column for column with the airline's
// option.
struct RosterPdf {
    bool monospaced = false;
    QString option = QStringLiteral("-raw");
    // Empty: the roster dispatch starts the airline's reader. Else the reader
    // of this name, which no airline code maps to, runs on the roster as
    // "Dienstplan.pdf" in the program folder.
    QString reader{};
};

// A benchmark world (BenchWorld) with a user of `airline` whose code is ABC,
// the local-time shift off, and the roster PDF made of `rosterLines`.
class ImportWorld {
public:
    ImportWorld(const QString& airline, const QList<QByteArray>& rosterLines, const RosterPdf& form = {});

    QString path(const char* relative) const { return base.path(relative); }
    QString calendarFile() const { return base.calendarFile(); }

    RosterPickAnswers answers;
    BenchWorld base{"Europe/Vienna", answers};
    QString pdf;
    QString option;
    QString reader;
};

// The day's name as the weekday grids print it: "Mon03".
QByteArray GridDay(const QDate& day);

// Registers the benchmarks of an airline's import: BM_PdftotextAlone,
// pdftotext -raw as a process on the roster's PDF (the yardstick), then
// BM_<name>ConversionAlone, the in-process conversion, and BM_<name>Import,
// the whole import, with `items` the calendar items one import writes. The
// import's counter "x_conversion" is its mean time over the conversion's;
// "x_pdftotext" (conversion and import) is the mean time over pdftotext's.
void RegisterImportBenchmarks(const char* name, const QString& airline, QList<QByteArray> (*roster)(), int items,
                              const RosterPdf& form = {});

} // namespace quillfare::bench
