#pragma once

#include <QDate>
#include <QtGlobal>

// Values the dialogs and the calendar exports hand each other.
namespace quillfare {

// The export period and the period dialog's delete-only answer.
extern QDate PeriodStart;
extern QDate PeriodEnd;
extern bool DeleteOnlyFlag;

// The answer of the last of the two modal choosers. The one value carries two
// meanings; each chooser's readers use that chooser's own names.
extern qint16 DialogResultFlag;

namespace picker {
inline constexpr qint16 Chosen = 1;    // the roster picker: "Wählen"
inline constexpr qint16 Cancelled = 0; // the roster picker: "Abbrechen"
} // namespace picker

namespace period {
inline constexpr qint16 Confirmed = 0; // the period dialog: OK or delete confirmed
inline constexpr qint16 Cancelled = 1; // the period dialog: cancel or delete declined
} // namespace period

} // namespace quillfare
