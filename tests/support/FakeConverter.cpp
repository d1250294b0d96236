/*
 * While the object lives, every conversion reads the captured text file again, or reports
 * Unreadable with Qt's error text; the destructor clears the override.
 */
#include "support/FakeConverter.h"

#include "platform/converter/Converter.h"

#include <QFile>

namespace quillfare::test {

FakeConverter::FakeConverter(const QString& textFile)
{
    converter::setReaderOverride([textFile](const QString&, const QString&) {
        QFile f(textFile);
        if (!f.open(QIODevice::ReadOnly))
            return converter::PdfText{{converter::Failure::Unreadable, f.errorString()}, {}};
        return converter::PdfText{{}, f.readAll()};
    });
}

FakeConverter::~FakeConverter()
{
    converter::setReaderOverride({});
}

} // namespace quillfare::test
