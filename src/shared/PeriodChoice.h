#pragma once

#include <QDate>

// The days chosen in the period dialog (frmDienstplanzeitraum), as the
// calendar exports read them after the dialog has returned.
//
// While the dialog is loaded its two month calendars keep these values up to
// date; once it is unloaded they are gone, and reading them gives the presets
// a freshly loaded dialog would show: PeriodStart and PeriodEnd.
namespace quillfare::period {

// The first day (MonthView1) and the last day (MonthView2).
QDate MonthView1Value();
QDate MonthView2Value();

// Set by the dialog whenever a month calendar changes; cleared when it unloads.
void setChosenDays(const QDate& first, const QDate& last);
void clearChosenDays();

} // namespace quillfare::period
