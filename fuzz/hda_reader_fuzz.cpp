// Dragonair text on the weekday-grid frame, as the converter leaves it: the
// crew roster's three passes, and the activities list's rules on the same
// text, as the layout test would pick them.
#include "airlines/hda/modHDA.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    if (airlines::hda::IsActivitiesList(files::ProgramFile(files::workfile::Text))) {
        airlines::hda::HdaActivitiesReader rules;
        return readers::ReadConvertedRoster(rules);
    }
    airlines::hda::HdaRosterReader rules;
    return readers::ReadConvertedRoster(rules);
})
