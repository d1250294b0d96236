#pragma once

#include "calendar/ExportProfile.h"

#include <QStringList>

// What the Lufthansa and the Condor export share.
namespace quillfare::airlines::dlh {

// The profile both start from: every row with a code or a destination (and,
// in the whole export, a date) titled by its joined columns, duty periods
// included, and the stored UTC times written unshifted.
calendar::ExportProfile GroupProfile(const QString& procedure, const QString& location);

// The category table of one path: day off by the prefixes `offCodes`, leave
// all-day or not; the rest is the same in both exports and both paths.
calendar::CategoryTable GroupCategories(const QStringList& offCodes, bool leaveAllDay);

} // namespace quillfare::airlines::dlh
