#pragma once

#include "platform/dialogs/UserInterface.h"

#include <QByteArray>
#include <QString>

// What several benchmarks build their world from.
namespace quillfare::bench {

// A calendar file of `events` items as the exports write them: the first
// `march` are Tyrolean items of March 2008, the rest other airlines' and the
// user's own, spread over three years outside that month.
QByteArray makeCalendar(int events, int march);

// Writes the whole file or aborts: a benchmark on half a file measures nothing.
void writeFile(const QString& path, const QByteArray& bytes);

// Never asks anybody: Yes to a question, OK to anything else, no forms or
// progress window. Benchmarks derive from it to count what they were asked.
class QuietUserInterface : public UserInterface {
public:
    int MsgBox(const QString& prompt, int buttons, const QString& title) override;
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    int showForm(const QString&, bool) override { return 0; }
    void hideForm(const QString&) override {}
    void progressShow(const QString&) override {}
    void progressSetMaximum(int) override {}
    void progressSetValue(int) override {}
    void progressSetText(const QString&) override {}
    void progressHide() override {}
};

} // namespace quillfare::bench
