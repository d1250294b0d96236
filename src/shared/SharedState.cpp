/*
 * Defines the shared values, starting as invalid dates, false and zero.
 */
#include "shared/SharedState.h"

namespace quillfare {

QDate PeriodStart;
QDate PeriodEnd;
bool DeleteOnlyFlag = false;
qint16 DialogResultFlag = 0;

} // namespace quillfare
