/*
 * Keeps the state for the crew lines of the weekday-grid legends between calls: each step is fed
 * one line with the frame's number for it and remembers the number of the line that opened a
 * pattern, so the next call can tell whether it directly follows. The day and event names go to
 * the writers given at construction, and the block form to the writer set by SetBlockWriter. The
 * free functions wrap these steps as LineStep entries that read the current line and its number
 * from a GridImport.
 */
#include "readers/common/CrewLines.h"

#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::readers {

using grid::Col;
using grid::Trimmed;

QString LegendCrewText(const QString& names)
{
    QString text = names;
    // Removes every occurrence, so "- Ann, - Bob" becomes "Ann, Bob".
    text.remove(QStringLiteral("- "));
    return text;
}

CrewLines::CrewLines(Writer writeDay, Writer writeEvent)
    : writeDay_(std::move(writeDay)), writeEvent_(std::move(writeEvent))
{
}

void CrewLines::CockpitStep(const QString& line, int lineNumber)
{
    // Both checks run on the same call: a "cockpit:" line only records its number, and the check
    // below matches on the next call.
    if (Col(line, 1, 8) == QLatin1String("cockpit:") && grid::BlankAt(line, 9)) {
        cockpitLineNo_ = lineNumber;
        cockpitText_ = Trimmed(Col(line, 10, 60));
    }
    // When the next line is a "cabin:" line, nothing is written here; cockpitText_ is never
    // cleared, so CabinStep joins the latest cockpit names.
    if (lineNumber == cockpitLineNo_ + 1 && Col(line, 1, 6) != QLatin1String("cabin:")) {
        cockpitText_ += QLatin1Char(' ') + Trimmed(Col(line, 1, 60));
        if (writeDay_)
            writeDay_(LegendCrewText(cockpitText_));
        cockpitLineNo_ = 0;
    }
}

void CrewLines::CabinStep(const QString& line, int lineNumber)
{
    if (Col(line, 1, 6) == QLatin1String("cabin:") && grid::BlankAt(line, 8)) {
        cabinLineNo_ = lineNumber;
        cabinText_ = Trimmed(Col(line, 10, 500));
    }
    // The continuation is taken whatever it holds; only the cabin text is cleared, the cockpit
    // names stay for the next cabin line.
    if (lineNumber == cabinLineNo_ + 1) {
        if (writeDay_)
            writeDay_(LegendCrewText(cockpitText_ + QStringLiteral(", ") + cabinText_ + QLatin1Char(' ') +
                               Trimmed(Col(line, 1, 500))));
        cabinText_.clear();
        cabinLineNo_ = 0;
    }
}

bool CrewLines::IsEventLine(const QString& line)
{
    return Col(line, 1, 14) == QLatin1String("crew on event:") && grid::BlankAt(line, 15);
}

void CrewLines::OpenEvent(const QString& line, int lineNumber)
{
    eventOpen_ = true;
    eventLineNo_ = lineNumber;
    // The leading blank means the written event text also begins with a blank.
    eventText_ = QLatin1Char(' ') + Trimmed(Col(line, 16, 500));
}

bool CrewLines::InEventWindow(int lineNumber) const
{
    return eventOpen_ && lineNumber <= eventLineNo_ + EventWindowLines;
}

void CrewLines::GatherEventLine(const QString& line, int lineNumber)
{
    eventText_ += QLatin1Char(' ') + Trimmed(Col(line, 1, 500));
    // Written after every gathered line, so the event's rows end up with the text as of the last
    // line seen.
    if (writeEvent_)
        writeEvent_(LegendCrewText(eventText_));
    // Drops a cabin continuation still awaited, so it cannot overwrite the event's names.
    cabinLineNo_ = 0;
    if (lineNumber == eventLineNo_ + EventWindowLines)
        eventOpen_ = false;
}

void CrewLines::CloseEvent()
{
    eventOpen_ = false;
    eventText_.clear();
}

void CrewLines::OpenEventBlock(const QString& line, int lineNumber, basic::Date day)
{
    blockOpen_ = true;
    blockLineNo_ = lineNumber;
    blockExtraLines_ = 0;
    blockDay_ = day;
    blockText_ = Trimmed(Col(line, 16, 500));
}

void CrewLines::GatherBlockLine(const QString& line)
{
    ++blockExtraLines_;
    blockText_ += QLatin1Char(' ') + Trimmed(line);
}

void CrewLines::FlushEventBlock(int lineNumber)
{
    if (!blockOpen_)
        return;
    if (lineNumber == blockLineNo_ + blockExtraLines_ + 1) {
        if (writeBlock_)
            writeBlock_(blockDay_, LegendCrewText(blockText_));
        blockText_.clear();
        cabinLineNo_ = 0;
    }
    blockExtraLines_ = 0;
    blockOpen_ = false;
}

std::vector<LineStep> EventBlockSteps(CrewLines& crew, const GridImport& io, const std::function<basic::Date()>& day,
                                      const QString& flushLabel, const QString& gatherLabel, const QString& openLabel)
{
    // Wraps an action so it returns Flow::next(), so none of the block steps ends the line.
    auto next = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // The steps keep references to `crew` and `io`, which must outlive them; `day` is copied into
    // the open step.
    return {
        {flushLabel, [&crew, &io] { return crew.EventBlockOpen() && io.RosterLine.size() <= 1; },
         next([&crew, &io] { crew.FlushEventBlock(io.LineNumberAfterRead); })},
        {gatherLabel, [&crew] { return crew.EventBlockOpen(); },
         next([&crew, &io] { crew.GatherBlockLine(io.RosterLine); })},
        {openLabel, [&io] { return CrewLines::IsEventLine(io.RosterLine); },
         next([&crew, &io, day] { crew.OpenEventBlock(io.RosterLine, io.LineNumberAfterRead, day()); })},
    };
}

void WriteDayCrewRows(ReaderRows& io, basic::Date day, const QString& crew, int limit)
{
    io.WriteDayCrew(day, false, crew, limit);
}

std::vector<LineStep> CockpitCabinSteps(CrewLines& crew, const GridImport& io, const QString& cockpitLabel,
                                        const QString& cabinLabel)
{
    return {
        {cockpitLabel, {}, [&crew, &io] {
             crew.CockpitStep(io.RosterLine, io.LineNumberAfterRead);
             return Flow::next();
         }},
        {cabinLabel, {}, [&crew, &io] {
             crew.CabinStep(io.RosterLine, io.LineNumberAfterRead);
             return Flow::next();
         }},
    };
}

std::vector<LineStep> EventCrewSteps(CrewLines& crew, const GridImport& io, const QString& openLabel,
                                     const QString& windowLabel, const QString& closeLabel)
{
    return {
        {openLabel, [&io] { return CrewLines::IsEventLine(io.RosterLine); },
         [&crew, &io] {
             crew.OpenEvent(io.RosterLine, io.LineNumberAfterRead);
             // Each window step ends the line, so a line that opens, extends or closes a window
             // goes no further in the dispatch.
             return Flow::endLine();
         }},
        {windowLabel, [&crew, &io] { return crew.InEventWindow(io.LineNumberAfterRead); },
         [&crew, &io] {
             crew.GatherEventLine(io.RosterLine, io.LineNumberAfterRead);
             return Flow::endLine();
         }},
        {closeLabel, [&crew] { return crew.EventOpen(); },
         [&crew] {
             crew.CloseEvent();
             return Flow::endLine();
         }},
    };
}

} // namespace quillfare::readers
