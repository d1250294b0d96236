#pragma once

#include <QString>

// The PDF-to-text converter: poppler's pdftotext, run with an argument list
// and absolute paths, awaited with a time limit, its result checked.
namespace quillfare::converter {

enum class Failure {
    None,
    ProgramMissing, // no pdftotext to run
    StartFailed,    // found but could not be started
    TimedOut,       // still running at the time limit (it is killed)
    ExitStatus,     // ended with a non-zero status or crashed
    NoOutput,       // ended well but wrote no text file
};

struct Result {
    Failure failure = Failure::None;
    QString detail; // the converter's own words (stderr) or what went wrong
    bool ok() const { return failure == Failure::None; }
};

// The converter program: "pdftotext" in the program folder when there is one,
// else the one on PATH; empty when there is none.
QString ConverterProgram();

// The arguments for a reader's option: "-raw" keeps the roster's reading order
// (UTF-8 text); "-ascii7" gives 7-bit ASCII text.
QStringList ArgumentsFor(const QString& option, const QString& pdf, const QString& txt);

// A started conversion. Start() returns at once; Finish() waits for the
// process (at most until `deadlineMs` after the start) and checks its result.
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
    Impl* d;
};

// Start and finish in one call.
Result Convert(const QString& option, const QString& pdf, const QString& txt, int deadlineMs = 60000);

// For tests: run this program instead (an empty text restores the search; a
// path that does not exist stands for a missing converter).
void setProgramOverride(const QString& program);

} // namespace quillfare::converter
