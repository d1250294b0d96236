#include "platform/converter/Converter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <exception>
#include <mutex>
#include <thread>

namespace quillfare::converter {

namespace {

Reader& readerOverride()
{
    static Reader reader;
    return reader;
}

} // namespace

void setReaderOverride(Reader reader)
{
    readerOverride() = std::move(reader);
}

// What the worker thread and the waiting caller share. The worker may
// outlive the Conversion (it is not waited for after the deadline), so it
// holds its own reference.
struct Shared {
    std::mutex mutex;
    bool done = false;
    PdfText text;
    QEventLoop* waiter = nullptr; // the caller's loop while it waits
};

struct Conversion::Impl {
    QString option, pdf, txt;
    Reader reader;
    QElapsedTimer clock;
    std::shared_ptr<Shared> shared;
};

Conversion::Conversion(const QString& option, const QString& pdf, const QString& txt) : d(std::make_unique<Impl>())
{
    d->option = option;
    d->pdf = pdf;
    d->txt = txt;
    d->reader = readerOverride() ? readerOverride() : Reader(ReadPdfText);
}

Conversion::~Conversion() = default;

void Conversion::Start()
{
    d->clock.start();
    d->shared = std::make_shared<Shared>();
    std::thread([shared = d->shared, reader = d->reader, option = d->option, pdf = d->pdf] {
        PdfText text;
        try {
            text = reader(option, pdf);
        } catch (const std::exception& e) { // nothing may escape a detached thread
            text = {{Failure::Unreadable, QString::fromLocal8Bit(e.what())}, {}};
        }
        const std::lock_guard lock(shared->mutex);
        shared->text = std::move(text);
        shared->done = true;
        if (shared->waiter)
            QMetaObject::invokeMethod(shared->waiter, &QEventLoop::quit, Qt::QueuedConnection);
    }).detach();
}

Result Conversion::Finish(int deadlineMs)
{
    if (!d->shared)
        Start();
    Shared& shared = *d->shared;
    std::unique_lock lock(shared.mutex);
    if (!shared.done) {
        const qint64 left = std::max<qint64>(0, deadlineMs - d->clock.elapsed());
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(left), &loop, &QEventLoop::quit);
        shared.waiter = &loop;
        lock.unlock();
        loop.exec();
        lock.lock();
        shared.waiter = nullptr;
    }
    if (!shared.done)
        return {Failure::TimedOut, QStringLiteral("the PDF was not read within %1 ms").arg(deadlineMs)};
    const PdfText text = std::move(shared.text);
    lock.unlock();
    if (!text.result.ok())
        return text.result;

    // A work file, read at once and deleted: written plainly, as pdftotext
    // wrote it (no sync to disk).
    QFile out(d->txt);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.bytes) != text.bytes.size() ||
        !out.flush()) {
        const QString why = out.errorString();
        out.close();
        QFile::remove(d->txt); // never half a roster
        return {Failure::WriteFailed, why};
    }
    return {};
}

Result Convert(const QString& option, const QString& pdf, const QString& txt, int deadlineMs)
{
    Conversion c(option, pdf, txt);
    c.Start();
    return c.Finish(deadlineMs);
}

} // namespace quillfare::converter
