/*
 * Holds the first and last day the period dialog leaves.
 */
#include "calendar/PeriodChoice.h"

namespace quillfare {

QDate PeriodChosenStart;
QDate PeriodChosenEnd;

} // namespace quillfare
