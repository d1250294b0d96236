/*
 * Drives a whole roster import through the program. startWith pins the zone, today and date
 * locale, writes the roster text as a PDF into the roster folder, and starts the program for the
 * airline with the crew code and any extra settings. importFromRosterButton then imports that file
 * through the roster button and checks the dialogue and the cleanup. startWith must run first,
 * since it sets rosterFile and starts the program.
 */
#include "support/ui/ImportEndToEnd.h"

#include "platform/dialogs/FormNames.h"
#include "platform/basic/DateTime.h"
#include "support/MinimalPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace quillfare::test {

void ImportEndToEnd::startWith(const Roster& roster)
{
    env.setTimeZone("Europe/Vienna");
    env.setToday(roster.today);
    basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));

    QList<QByteArray> lines;
    for (const QString& line : roster.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.toLatin1(); // the PDF's text is code page 1252
    rosterFile = roster.fileName;
    QFile pdf(QDir(env.rosterFolder()).filePath(rosterFile));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    // Courier keeps leading blanks and runs of blanks at their width; Helvetica does not.
    pdf.write(roster.monospaced ? monospacedPdf(lines) : minimalPdf(lines));
    pdf.close();

    // The crew code goes in first as txttlc.Text, followed by the roster's own settings in their
    // given order.
    std::vector<std::pair<const char*, QString>> settings{{"txttlc.Text", roster.crewCode}};
    settings.insert(settings.end(), roster.settings.begin(), roster.settings.end());
    startProgram(roster.airline, settings);
}

void ImportEndToEnd::importFromRosterButton(const QString& question, const QString& closing)
{
    ASSERT_NE(mainWindow, nullptr);
    const std::vector<Asked> asked = ProgramWorld::importFromRosterButton(
        rosterFile, question, closing, [this] { script.answerForm(forms::frmPause, 0); });
    EXPECT_EQ(asked.size(), 4u) << "picker, converter notice, question, closing";
    // After the import, neither the converted PDF nor the text file may remain in the program
    // folder.
    EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt"))));
}

} // namespace quillfare::test
