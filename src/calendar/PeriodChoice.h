#pragma once

#include <QDate>

// The two days the period dialog leaves when it closes: the first and the
// last day the user chose. The calendar exports preset both from PeriodStart
// and PeriodEnd before they show the dialog, so a dialog that leaves them as
// they are confirms the preset period.
namespace quillfare {

extern QDate PeriodChosenStart;
extern QDate PeriodChosenEnd;

} // namespace quillfare
