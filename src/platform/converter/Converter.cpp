#include "platform/converter/Converter.h"

#include "platform/files/ProgramFolder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace quillfare::converter {
namespace {
QString programOverride;
bool overridden = false;
} // namespace

void setProgramOverride(const QString& program)
{
    programOverride = program;
    overridden = !program.isEmpty();
}

QString ConverterProgram()
{
    if (overridden)
        return QFileInfo(programOverride).isExecutable() ? programOverride : QString();
    const QString local = files::ProgramFile(QStringLiteral("pdftotext"));
    if (QFileInfo(local).isFile() && QFileInfo(local).isExecutable())
        return local;
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

QStringList ArgumentsFor(const QString& option, const QString& pdf, const QString& txt)
{
    QStringList args;
    if (option == QLatin1String("-ascii7"))
        args << QStringLiteral("-enc") << QStringLiteral("ASCII7");
    else
        args << option << QStringLiteral("-enc") << QStringLiteral("UTF-8");
    // Absolute paths: the current directory is never the program folder's business.
    args << QFileInfo(pdf).absoluteFilePath() << QFileInfo(txt).absoluteFilePath();
    return args;
}

struct Conversion::Impl {
    QString option, pdf, txt;
    QProcess process;
    QElapsedTimer clock;
    Result startResult;
    bool started = false;
};

Conversion::Conversion(const QString& option, const QString& pdf, const QString& txt) : d(new Impl)
{
    d->option = option;
    d->pdf = pdf;
    d->txt = txt;
}

Conversion::~Conversion()
{
    if (d->process.state() != QProcess::NotRunning) {
        d->process.kill();
        d->process.waitForFinished(2000);
    }
    delete d;
}

void Conversion::Start()
{
    d->clock.start();
    const QString program = ConverterProgram();
    if (program.isEmpty()) {
        d->startResult = {Failure::ProgramMissing, QStringLiteral("pdftotext was not found")};
        return;
    }
    d->process.setProgram(program);
    d->process.setArguments(ArgumentsFor(d->option, d->pdf, d->txt));
    d->process.setStandardInputFile(QProcess::nullDevice());
    d->process.start();
    if (!d->process.waitForStarted(10000)) {
        d->startResult = {Failure::StartFailed, d->process.errorString()};
        return;
    }
    d->started = true;
}

Result Conversion::Finish(int deadlineMs)
{
    if (!d->started)
        return d->startResult.ok() ? Result{Failure::StartFailed, QStringLiteral("not started")}
                                   : d->startResult;
    const int left = std::max<qint64>(0, deadlineMs - d->clock.elapsed());
    if (d->process.state() != QProcess::NotRunning && !d->process.waitForFinished(left)) {
        d->process.kill();
        d->process.waitForFinished(2000);
        return {Failure::TimedOut, QStringLiteral("pdftotext did not finish in time")};
    }
    const QString stderrText = QString::fromLocal8Bit(d->process.readAllStandardError()).trimmed();
    if (d->process.exitStatus() != QProcess::NormalExit || d->process.exitCode() != 0)
        return {Failure::ExitStatus,
                stderrText.isEmpty() ? QStringLiteral("exit status %1").arg(d->process.exitCode()) : stderrText};
    if (!QFileInfo(d->txt).isFile())
        return {Failure::NoOutput, QStringLiteral("no text file was written")};
    return {};
}

Result Convert(const QString& option, const QString& pdf, const QString& txt, int deadlineMs)
{
    Conversion c(option, pdf, txt);
    c.Start();
    return c.Finish(deadlineMs);
}

} // namespace quillfare::converter
