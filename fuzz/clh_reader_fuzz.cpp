// Lufthansa CityLine roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/clh/modCLH.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::clh::ClhReader rules({QStringLiteral("ABC"),
                                    QStringLiteral("FRA"),
                                    {QStringLiteral("CR1"), QStringLiteral("CR7"), QStringLiteral("CR9"),
                                     QStringLiteral("AR8"), QStringLiteral("E90"), QStringLiteral("E95")}});
    return readers::ReadConvertedRoster(rules);
})
