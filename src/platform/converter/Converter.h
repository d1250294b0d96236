#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// The PDF-to-text converter, in process: poppler reads the PDF's words and
// their boxes, and the lines are rebuilt from them (TextLayout.h), so that a
// monospaced roster keeps its columns. It writes the text work file as
// pdftotext did: UTF-8 text, or 7-bit ASCII for the option "-ascii7"; a form
// feed ends every page.
namespace quillfare::converter {

enum class Failure {
    None,
    Unreadable,  // no PDF, or one too damaged to open
    Locked,      // protected by a password
    NoText,      // opened, but not one word on any page (a scanned picture, say)
    TimedOut,    // not finished by the deadline
    WriteFailed, // the text file could not be written
};

struct Result {
    Failure failure = Failure::None;
    QString detail; // what went wrong, for the log (poppler's own words where it has some)
    bool ok() const { return failure == Failure::None; }
};

// A PDF's text as the text work file holds it, or why there is none.
struct PdfText {
    Result result;
    QByteArray bytes;
};

// Reads `pdf` with a reader's option: "-raw" gives UTF-8 text, "-ascii7" 7-bit
// ASCII (Ascii7.h); both keep the lines rebuilt in reading order.
PdfText ReadPdfText(const QString& option, const QString& pdf);

// A started conversion. Start() returns at once: the PDF is read on a worker
// thread while the caller goes on (the converter notice shows meanwhile).
// Finish() waits for it, at most until `deadlineMs` after the start, running
// the event loop so that the windows stay live, and then writes the text
// file. A conversion still running at the deadline is left to end on its own;
// its text is never written.
class Conversion {
public:
    Conversion(const QString& option, const QString& pdf, const QString& txt);
    ~Conversion();
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    void Start();
    Result Finish(int deadlineMs = 60000);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Start and finish in one call.
Result Convert(const QString& option, const QString& pdf, const QString& txt, int deadlineMs = 60000);

// For tests: conversions read PDFs with `reader` instead (an empty function
// restores ReadPdfText). It runs on the worker thread, as the real one does.
using Reader = std::function<PdfText(const QString& option, const QString& pdf)>;
void setReaderOverride(Reader reader);

} // namespace quillfare::converter
