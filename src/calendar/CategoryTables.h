#pragma once

#include "calendar/ExportProfile.h"

#include <initializer_list>

// What the airlines' category tables are written with.
namespace quillfare::calendar {

// An entry that holds when the subject begins with one of `codes` (each
// compared over its own length).
inline CategoryEntry Prefixes(std::initializer_list<const char*> codes, const char* category,
                              std::vector<CategoryStep> steps = {CategoryStep::Category})
{
    CategoryEntry entry{{}, QString::fromUtf8(category), std::move(steps)};
    for (const char* code : codes)
        entry.anyOf.push_back(Prefix(QString::fromLatin1(code)));
    return entry;
}

} // namespace quillfare::calendar
