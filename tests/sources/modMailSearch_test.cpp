/*
 * Exercises the mail roster search against a temporary Maildir. The first group checks the helpers
 * on their own: the roster file names, default and resolved mail folder paths, how saving picks a
 * free name, and which attachments count as rosters. The scan tests drive
 * mnudienstplan_suchen_Click end to end, with a ScriptedUserInterface recording messages, progress
 * and forms. Across those tests, matching inbox mails are moved to the roster mail folder and
 * their PDFs are saved to the roster folder, or the mails are left in place with a message. The
 * fixture points the Maildir platform setting and the roster-folder registry value at the test box
 * and resets settings::Setup() before and after each test.
 */
#include "sources/modMailSearch.h"

#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "platform/pim/MailTestMaildir.h"
#include "platform/registry/Registry.h"
#include "settings/basOutlook.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace quillfare;
using namespace quillfare::modMailSearch;
using quillfare::modSprache::Text;
using quillfare::test::MailTestMaildir;
using quillfare::test::samplePdf;

namespace {

// This is the subject the scan looks for; SetUp stores it in txtbetreff.
const QString kSubject = QStringLiteral("Dienstplan f\u00fcr M\u00e4rz");
// This is the header form of kSubject as delivered mails carry it. The scan must match it against
// the decoded kSubject.
const QByteArray kSubjectHeader = "=?ISO-8859-1?Q?Dienstplan_f=FCr_M=E4rz?=";
// The German name of the roster mail folder for airline "TYR". On disk it appears as
// ".TYR-Dienstpl&AOQ-ne", its IMAP modified UTF-7 form.
const QString kRosterMailFolder = QStringLiteral("TYR-Dienstpl\u00e4ne");
// The path DefaultRosterMailFolderPath gives for store "Maildir", airline "TYR" and German: the
// store, the German inbox name, then the folder.
const QString kDefaultPath = QStringLiteral("\\Maildir\\Posteingang\\TYR-Dienstpl\u00e4ne");

// Received times are given in Vienna time, matching the time zone the fixture sets, so the minutes
// in roster file names come out as written.
QDateTime vienna(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone("Europe/Vienna"));
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing roster compares unequal to any
    // sample PDF.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Pdf {
    QByteArray name; // Content-Disposition filename, as it stands in the header
    // Selects the samplePdf content, so a saved file can be traced back to the attachment it came
    // from.
    char tag;
};

// A mail with one text body and the given base64 attachments.
QByteArray mailWith(const QByteArray& messageId, const QByteArray& subjectHeader, const QList<Pdf>& pdfs)
{
    // The Date header is fixed. The received time that roster names use comes from deliver, not
    // from this header.
    QByteArray m = "From: crew@airline.example\r\nTo: ann@example.org\r\nSubject: " + subjectHeader
        + "\r\nDate: Mon, 05 Mar 2007 09:04:00 +0100\r\nMessage-ID: <" + messageId
        + ">\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
          "--b\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\nroster\r\n";
    // Each PDF becomes its own base64 part after the text body, in list order.
    for (const Pdf& p : pdfs) {
        m += "--b\r\nContent-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n"
             "Content-Disposition: attachment; filename=\""
            + p.name + "\"\r\n\r\n" + test::base64Lines(samplePdf(p.tag));
    }
    m += "--b--\r\n";
    return m;
}

// Each test gets its own Maildir box and scripted user interface. Both are recreated for every
// test, so no mail or answer carries over.
class MailSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Vienna time makes received times and the stored program date come out in the zone the
        // expectations use.
        box.env.setTimeZone("Europe/Vienna");
        modSprache::setLanguageOffset(0);
        // The scan finds the Maildir through this platform setting. Without it, the box would not
        // be the store that is searched.
        ASSERT_TRUE(registry::SetPlatformSetting(QStringLiteral("Maildir"), box.path()));
        // The roster folder is read from the registry, so it must point at the box's folder for
        // saved PDFs to land where rosters() looks.
        setRosterFolder(box.env.rosterFolder());
        // A fresh Store clears txtfolder and every other option before airline and subject are
        // set. This lets tests check that txtfolder is written only by a filing scan.
        settings::Setup() = settings::Store {};
        settings::Setup().Combo1 = QStringLiteral("TYR");
        settings::Setup().txtbetreff = kSubject;
    }
    void TearDown() override
    {
        // Resetting settings and the import hook keeps a test's changes from reaching the next
        // test.
        settings::Setup() = settings::Store {};
        mayStartImport() = nullptr;
        modSprache::setLanguageOffset(0);
    }

    // Uses ASSERT_TRUE, so a failed registry write ends only this helper. The calling test
    // continues.
    static void setRosterFolder(const QString& folder)
    {
        ASSERT_TRUE(registry::RegSetValueEx(registry::HKEY_CURRENT_USER,
            QLatin1String(registry::RosterFolderKey), QStringLiteral("Path"), registry::StringValue(folder)));
    }

    QStringList rosters() const
    {
        // Hidden and System are included so that dotfiles and dangling links, which QDir reports
        // under System on Unix, are also counted as taken names. Results are sorted by name.
        return QDir(box.env.rosterFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QByteArray roster(const QString& name) const
    {
        // The file is looked up in the roster folder by its bare name.
        return fileBytes(QDir(box.env.rosterFolder()).filePath(name));
    }
    // The mail files of the inbox (new/ and cur/ of the Maildir itself).
    QStringList inboxFiles() const
    {
        QStringList out;
        // In a Maildir the inbox's own mail lies in the top-level new/ and cur/. Subfolders are
        // dot-prefixed directories.
        for (const QString& f : box.files())
            if (f.startsWith(QLatin1String("new/")) || f.startsWith(QLatin1String("cur/")))
                out << f;
        return out;
    }
    // The mail files of the folders below the inbox.
    QStringList filedMails() const
    {
        QStringList out;
        // Dot-prefixed entries are mails in subfolders. The empty maildirfolder marker file is
        // skipped, so it is not counted as a mail.
        for (const QString& f : box.files())
            if (f.startsWith(QLatin1Char('.')) && !f.endsWith(QLatin1String("/maildirfolder")))
                out << f;
        return out;
    }
    bool questionShown() const
    {
        const auto& shown = ui.shownForms();
        // True when the roster question form was shown at any point during the scan.
        return std::find(shown.begin(), shown.end(), forms::frmDienstplanabfrage) != shown.end();
    }

    MailTestMaildir box;
    test::ScriptedUserInterface ui;
};

} // namespace

// --- the parts -------------------------------------------------------------------------

TEST(MailSearchParts, RosterFileNamesCarryDayMonthYearHourMinute)
{
    // Seconds are dropped and the fields run day, month, year, hour, minute. German uses the
    // prefix "Dienstplan" and English uses "Roster".
    const struct {
        QDateTime received;
        bool german;
        const char* name;
    } cases[] = {
        { QDateTime(QDate(2007, 3, 5), QTime(9, 4, 59)), true, "Dienstplan050320070904.pdf" },
        { QDateTime(QDate(2007, 3, 5), QTime(9, 4)), false, "Roster050320070904.pdf" },
        { QDateTime(QDate(2008, 12, 31), QTime(23, 59)), true, "Dienstplan311220082359.pdf" },
        { QDateTime(QDate(2010, 10, 1), QTime(0, 0)), true, "Dienstplan011020100000.pdf" },
    };
    // 9:04:59 still gives "0904": the minute is truncated, not rounded.
    for (const auto& c : cases)
        EXPECT_EQ(RosterFileName(c.received, c.german), QString::fromLatin1(c.name));
}

TEST(MailSearchParts, DefaultPathsAndWhatResolves)
{
    // German defaults use the inbox name "Posteingang" and the suffix "-Dienstpläne" after the
    // airline.
    EXPECT_EQ(DefaultRosterMailFolderPath(QStringLiteral("Maildir"), QStringLiteral("TYR"), true), kDefaultPath);
    // English defaults use "Inbox" and "-Rosters".
    EXPECT_EQ(DefaultRosterMailFolderPath(QStringLiteral("Maildir"), QStringLiteral("BER"), false),
        QStringLiteral("\\Maildir\\Inbox\\BER-Rosters"));

    MailTestMaildir box;
    const pim::MailNamespace ns(box.path());
    // Two levels below the inbox are built here: the roster folder, and "2007\März" under it.
    const pim::MailFolder inbox = *ns.GetDefaultFolder(pim::olFolderInbox);
    const pim::MailFolder rosters = *inbox.Folders().Add(kRosterMailFolder);
    const pim::MailFolder deep = *rosters.Folders().Add(QStringLiteral("2007")).value().Folders().Add(
        QStringLiteral("M\u00e4rz"));

    // Resolution accepts the German inbox name …
    EXPECT_EQ(ResolveFolderPath(ns, kDefaultPath), rosters);
    // … and the English one for the same folder.
    EXPECT_EQ(ResolveFolderPath(ns, QStringLiteral("\\Maildir\\Inbox\\TYR-Dienstpl\u00e4ne")), rosters);
    // A path the folder picker wrote, three levels below the inbox.
    EXPECT_EQ(ResolveFolderPath(ns, basOutlook::GetOutlookFolderPath(deep)), deep);
    // The bare store path resolves to the inbox's parent, the top folder of the store.
    EXPECT_EQ(ResolveFolderPath(ns, QStringLiteral("\\Maildir")), *inbox.Parent());
    // Rejected paths include: an empty path, a lone separator, a missing leading separator, a
    // trailing separator and another store name. Also rejected are a name differing only in letter
    // case (matching is case-sensitive) and a subfolder that does not exist.
    for (const char* bad : { "", "\\", "Maildir\\Inbox", "\\Maildir\\Inbox\\", "\\Outlook\\Inbox",
             "\\Maildir\\Inbox\\tyr-dienstpl\xc3\xa4ne", "\\Maildir\\Inbox\\TYR-Dienstpl\xc3\xa4ne\\2008" })
        EXPECT_FALSE(ResolveFolderPath(ns, QString::fromUtf8(bad))) << bad;
}

TEST(MailSearchParts, SavedRostersNeverReplaceAFile)
{
    // This test needs no fixture: it saves one attachment directly into the box's roster folder.
    MailTestMaildir box;
    box.deliver(mailWith("m1", "x", { { "a.pdf", 'N' } }), vienna(2007, 3, 5, 9, 4));
    // Items and Attachments are counted from 1.
    const pim::MailItem mail = *pim::MailNamespace(box.path()).GetDefaultFolder(6)->Items().Item(1);
    const pim::MailAttachment pdf = *mail.Attachments().Item(1);
    const QDir dir(box.env.rosterFolder());
    const QString name = QStringLiteral("Dienstplan050320070904.pdf");

    // Occupies the plain name with a regular file.
    QFile old(dir.filePath(name));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old roster");
    old.close();
    // A dangling link takes its name too, and is never written through.
    const QString linkTarget = QDir(box.env.root()).filePath(QStringLiteral("outside.pdf"));
    // A link whose target does not exist still occupies "(2)". Saving must skip it rather than
    // create the target through it.
    ASSERT_TRUE(QFile::link(linkTarget, dir.filePath(QStringLiteral("Dienstplan050320070904 (2).pdf"))));

    // The plain name and "(2)" are both taken, so the first save gets "(3)".
    EXPECT_EQ(SaveRosterAttachment(pdf, dir.path(), name),
        std::optional(dir.filePath(QStringLiteral("Dienstplan050320070904 (3).pdf"))));
    // Saving the same attachment again does not overwrite "(3)"; it moves on to "(4)".
    EXPECT_EQ(SaveRosterAttachment(pdf, dir.path(), name),
        std::optional(dir.filePath(QStringLiteral("Dienstplan050320070904 (4).pdf"))));
    // The file that held the plain name keeps its old content.
    EXPECT_EQ(fileBytes(dir.filePath(name)), QByteArray("old roster"));
    // Nothing was written through the dangling link.
    EXPECT_FALSE(QFile::exists(linkTarget));
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("Dienstplan050320070904 (3).pdf"))), samplePdf('N'));

    // A roster folder that does not exist makes saving fail (nullopt). It is not created.
    EXPECT_FALSE(SaveRosterAttachment(pdf, dir.filePath(QStringLiteral("missing")), name));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());

    // However many rosters came in one minute, the next one finds a name.
    for (int n = 5; n <= 1000; ++n) {
        // Names "(5)" to "(1000)" are all taken as well.
        QFile taken(dir.filePath(QStringLiteral("Dienstplan050320070904 (%1).pdf").arg(n)));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    // The counter is not capped near these numbers: the next free name, "(1001)", is still found.
    EXPECT_EQ(SaveRosterAttachment(pdf, dir.path(), name),
        std::optional(dir.filePath(QStringLiteral("Dienstplan050320070904 (1001).pdf"))));
}

// A roster is what the mail program's user sees as a PDF: the extension in any
// letter case, or, without a name, a part declared a PDF document.
TEST(MailSearchParts, WhichAttachmentsAreRosters)
{
    const struct {
        QByteArray type;
        QByteArray name; // empty: no file name at all
        bool roster;
    } cases[] = {
        { "application/pdf", "plan.pdf", true },
        { "application/octet-stream", "PLAN.PDF", true },
        { "application/pdf", "Plan.Pdf", true },
        { "application/pdf", {}, true },
        { "Application/PDF", {}, true },
        { "application/octet-stream", {}, false },
        { "application/pdf", "plan.pdf.txt", false },
        { "image/png", "logo.png", false },
    };
    // All parts go into one mail, so part i of the mail is row i of the table.
    QByteArray m = "From: crew@airline.example\r\nSubject: x\r\nMIME-Version: 1.0\r\n"
                   "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n";
    for (const auto& c : cases) {
        m += "--b\r\nContent-Type: " + c.type + "\r\nContent-Transfer-Encoding: base64\r\n";
        // A row without a name gets a bare attachment disposition, so only the Content-Type can
        // make it a roster.
        m += c.name.isEmpty() ? QByteArray("Content-Disposition: attachment\r\n")
                              : "Content-Disposition: attachment; filename=\"" + c.name + "\"\r\n";
        m += "\r\n" + test::base64Lines(samplePdf('x'));
    }
    m += "--b--\r\n";
    MailTestMaildir box;
    box.deliver(m, vienna(2007, 3, 5, 9, 4));
    // The inbox holds only this one mail.
    const pim::MailAttachments attachments
        = pim::MailNamespace(box.path()).GetDefaultFolder(6)->Items().Item(1)->Attachments();
    // If the MIME layer split the parts differently, the row-by-row comparison below would be
    // meaningless, hence the ASSERT.
    ASSERT_EQ(attachments.Count(), int(std::size(cases)));
    // Attachments are 1-based, the table rows are 0-based.
    for (int i = 1; i <= attachments.Count(); ++i)
        EXPECT_EQ(IsRosterAttachment(*attachments.Item(i)), cases[i - 1].roster)
            << cases[i - 1].type.constData() << " " << cases[i - 1].name.constData();
}

// --- the scan ----------------------------------------------------------------------------

TEST_F(MailSearchTest, FilesTheRosterMailAndSavesItsPdfs)
{
    // Three PDFs (RFC 2231 and RFC 2047 names, one ".PDF"), umlaut subject,
    // multipart/alternative body.
    box.deliver(test::rosterMail("roster-1@airline.example"), vienna(2007, 3, 5, 9, 4, 30));
    // A second mail with another subject must stay in the inbox.
    box.deliver(test::plainMail("other@x", "Urlaubsantrag"), vienna(2007, 3, 6, 8, 0));

    // Runs the whole search as the menu command would.
    mnudienstplan_suchen_Click();

    // Attachments are visited from the last one down: "ROSTER.PDF" is a
    // roster as the mail program shows it, and takes the plain name.
    EXPECT_EQ(rosters(), (QStringList { QStringLiteral("Dienstplan050320070904 (2).pdf"),
                             QStringLiteral("Dienstplan050320070904 (3).pdf"),
                             QStringLiteral("Dienstplan050320070904.pdf") }));
    // 'C' is the last attachment, so it is saved first and takes the plain name. 'B' and 'A'
    // follow as "(2)" and "(3)".
    EXPECT_EQ(roster(QStringLiteral("Dienstplan050320070904.pdf")), samplePdf('C'));
    EXPECT_EQ(roster(QStringLiteral("Dienstplan050320070904 (2).pdf")), samplePdf('B'));
    EXPECT_EQ(roster(QStringLiteral("Dienstplan050320070904 (3).pdf")), samplePdf('A'));

    // What a mail program sees: the roster mail once, in the roster folder's
    // cur/; the other mail alone in the inbox; no copy anywhere else.
    const QStringList filed = filedMails();
    ASSERT_EQ(filed.size(), 1) << filed.join(u' ').toStdString();
    // The mail sits in cur/ of the roster folder, under the folder's IMAP-encoded directory name.
    EXPECT_TRUE(filed.first().startsWith(QStringLiteral(".TYR-Dienstpl&AOQ-ne/cur/")));
    EXPECT_EQ(box.copiesOf("roster-1@airline.example"), 1);
    EXPECT_EQ(inboxFiles().size(), 1);
    EXPECT_EQ(box.copiesOf("other@x"), 1);
    // The marker file shows the folder was created as a Maildir++ subfolder.
    EXPECT_TRUE(box.files().contains(QStringLiteral(".TYR-Dienstpl&AOQ-ne/maildirfolder")));

    // The filed mail keeps its received time and every attachment.
    const pim::MailFolder folder = *ResolveFolderPath(pim::MailNamespace(box.path()), kDefaultPath);
    ASSERT_EQ(folder.Items().Count(), 1);
    // The received time survives the move. Roster file names depend on it.
    EXPECT_EQ(folder.Items().Item(1)->ReceivedTime(), vienna(2007, 3, 5, 9, 4, 30));
    EXPECT_EQ(folder.Items().Item(1)->Attachments().Count(), 3);

    EXPECT_EQ(settings::Setup().txtfolder, kDefaultPath);
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(ui.shownForms(), std::vector<QString> { forms::frmDienstplanabfrage });
    // The progress text passes through three stages and is cleared at the end. The window ends
    // hidden.
    EXPECT_EQ(ui.progress().texts,
        (std::vector<QString> { Text(444), Text(445), Text(446), QString() }));
    EXPECT_FALSE(ui.progress().visible);
    EXPECT_EQ(ui.progress().airline, QStringLiteral("TYR"));
    // No scan is left marked as running after the command returns.
    EXPECT_FALSE(ScanRunning());
}

TEST_F(MailSearchTest, EnglishNamesTheFolderAndTheRostersSo)
{
    // Both language options are switched, together with the text offset, so that Text and the
    // folder naming both switch to English.
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    // An offset of 1000 makes Text return the English texts.
    modSprache::setLanguageOffset(1000);
    box.deliver(mailWith("m1", kSubjectHeader, { { "plan.pdf", 'E' } }), vienna(2007, 3, 5, 9, 4));

    mnudienstplan_suchen_Click();

    // With English selected, the default path uses "Inbox" and the "-Rosters" suffix, and it is
    // written to txtfolder after the scan files a mail.
    EXPECT_EQ(settings::Setup().txtfolder, QStringLiteral("\\Maildir\\Inbox\\TYR-Rosters"));
    EXPECT_EQ(rosters(), QStringList { QStringLiteral("Roster050320070904.pdf") });
    const QStringList filed = filedMails();
    ASSERT_EQ(filed.size(), 1);
    EXPECT_TRUE(filed.first().startsWith(QStringLiteral(".TYR-Rosters/cur/")));
    EXPECT_TRUE(inboxFiles().isEmpty());
    // The first progress text is the English form of Text(444).
    EXPECT_EQ(ui.progress().texts.front(), QStringLiteral("Searching the inbox for new rosters!"));
}

TEST_F(MailSearchTest, EveryMatchingMailIsFiledAndNoRosterIsLost)
{
    // A roster of an earlier search under the name the first mail will want.
    QFile earlier(QDir(box.env.rosterFolder()).filePath(QStringLiteral("Dienstplan050320070904.pdf")));
    // This file occupies the name the first mail's roster will want, and must not be replaced.
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    // Two mails of the same minute, a mail whose PDFs are named in capitals,
    // a mail with the subject but no PDF, a reply, and a forward.
    box.deliver(mailWith("first", kSubjectHeader, { { "a.pdf", '1' } }), vienna(2007, 3, 5, 9, 4, 5));
    // Both mails fall in the same minute (9:04), so they compete for one name. With the plain name
    // taken, they get "(2)" and "(3)" in delivery order.
    box.deliver(mailWith("second", kSubjectHeader, { { "b.pdf", '2' } }), vienna(2007, 3, 5, 9, 4, 50));
    // Upper- and mixed-case ".PDF" names count as rosters. Visited last to first, 'D' takes the
    // plain name and 'C' gets "(2)".
    box.deliver(mailWith("capital", kSubjectHeader, { { "PLAN.PDF", 'C' }, { "Plan.Pdf", 'D' } }),
        vienna(2007, 3, 6, 7, 0));
    // A matching mail without any PDF is still filed.
    box.deliver(test::plainMail("nopdf", kSubjectHeader), vienna(2007, 3, 6, 10, 0));
    // A reply prefix stops the subject from matching, so this mail stays in the inbox.
    box.deliver(mailWith("reply", "Re: " + kSubjectHeader, { { "r.pdf", 'R' } }), vienna(2007, 3, 7, 8, 0));
    // The forward has the same kind of prefix and is not filed either. It is delivered as a seen
    // mail in cur/.
    box.deliver(mailWith("fwd", "WG: " + kSubjectHeader, { { "f.pdf", 'F' } }), vienna(2007, 3, 7, 9, 0),
        QString(), QStringLiteral("cur"), QStringLiteral(":2,S"));

    mnudienstplan_suchen_Click();

    // Sorted by name, the "(2)" and "(3)" names sort before the plain name.
    EXPECT_EQ(rosters(),
        (QStringList { QStringLiteral("Dienstplan050320070904 (2).pdf"),
            QStringLiteral("Dienstplan050320070904 (3).pdf"), QStringLiteral("Dienstplan050320070904.pdf"),
            QStringLiteral("Dienstplan060320070700 (2).pdf"), QStringLiteral("Dienstplan060320070700.pdf") }));
    // The file from the earlier search keeps its content.
    EXPECT_EQ(roster(QStringLiteral("Dienstplan050320070904.pdf")), QByteArray("earlier"));
    EXPECT_EQ(roster(QStringLiteral("Dienstplan050320070904 (2).pdf")), samplePdf('1'));
    EXPECT_EQ(roster(QStringLiteral("Dienstplan050320070904 (3).pdf")), samplePdf('2'));
    EXPECT_EQ(roster(QStringLiteral("Dienstplan060320070700.pdf")), samplePdf('D'));
    EXPECT_EQ(roster(QStringLiteral("Dienstplan060320070700 (2).pdf")), samplePdf('C'));

    // Four mails filed, once each; the reply and the forward stay.
    EXPECT_EQ(filedMails().size(), 4);
    for (const char* id : { "first", "second", "capital", "nopdf" })
        EXPECT_EQ(box.copiesOf(QByteArray("<") + id + ">"), 1) << id;
    // Only the reply and the forward remain in the inbox.
    EXPECT_EQ(inboxFiles().size(), 2);
    const pim::MailItems inbox = pim::MailNamespace(box.path()).GetDefaultFolder(6)->Items();
    EXPECT_EQ(inbox.Count(), 2);
    // No mail with the searched subject is left in the inbox.
    EXPECT_FALSE(inbox.Find(kSubject));
    EXPECT_EQ(ResolveFolderPath(pim::MailNamespace(box.path()), kDefaultPath)->Items().Count(), 4);
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_TRUE(questionShown());
}

TEST_F(MailSearchTest, AChosenFolderIsUsedAsItStands)
{
    // Builds a folder three levels below the inbox, with a non-ASCII name, and stores its picker
    // path as the chosen folder.
    const pim::MailNamespace ns(box.path());
    const pim::MailFolder inbox = *ns.GetDefaultFolder(6);
    const pim::MailFolder deep = *inbox.Folders().Add(QStringLiteral("Crew")).value().Folders().Add(
        QStringLiteral("Dienst")).value().Folders().Add(QStringLiteral("Pl\u00e4ne 2007"));
    const QString chosen = basOutlook::GetOutlookFolderPath(deep);
    // A non-empty txtfolder is the user's choice and is used instead of the default.
    settings::Setup().txtfolder = chosen;
    box.deliver(mailWith("m1", kSubjectHeader, { { "a.pdf", 'A' } }), vienna(2007, 3, 5, 9, 4));
    // This mail has no attachments, yet it is filed to the chosen folder like the other.
    box.deliver(mailWith("m2", kSubjectHeader, {}), vienna(2007, 3, 5, 9, 30));

    mnudienstplan_suchen_Click();

    EXPECT_EQ(settings::Setup().txtfolder, chosen);
    // Both matching mails went into the chosen folder.
    EXPECT_EQ(deep.Items().Count(), 2);
    EXPECT_TRUE(inboxFiles().isEmpty());
    // The default folder is made all the same, and stays empty.
    const std::optional<pim::MailFolder> byDefault = inbox.Folders().Item(kRosterMailFolder);
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->Items().Count(), 0);
    EXPECT_EQ(rosters(), QStringList { QStringLiteral("Dienstplan050320070904.pdf") });
}

TEST_F(MailSearchTest, AnExistingRosterMailFolderIsKept)
{
    // The roster mail folder exists before the scan and already holds a mail.
    const pim::MailFolder inbox = *pim::MailNamespace(box.path()).GetDefaultFolder(6);
    const pim::MailFolder folder = *inbox.Folders().Add(kRosterMailFolder);
    // The old mail goes straight into the folder's cur/ as read. Its subject does not match, and
    // no mail in the inbox matches either.
    box.deliver(test::plainMail("kept", "Alt"), vienna(2007, 1, 1, 8, 0), QStringLiteral(".TYR-Dienstpl&AOQ-ne"),
        QStringLiteral("cur"), QStringLiteral(":2,S"));

    mnudienstplan_suchen_Click();

    // No second folder of that name is created next to the existing one.
    EXPECT_EQ(inbox.Folders().Count(), 1);
    EXPECT_EQ(folder.Items().Count(), 1);
    EXPECT_TRUE(settings::Setup().txtfolder.isEmpty()); // no mail: nothing to file, no path written
    EXPECT_TRUE(questionShown());
}

TEST_F(MailSearchTest, TheRosterMailFolderIsSubscribedOnceUnderItsImapName)
{
    // The subscriptions file lists folder names one per line, as IMAP servers using this Maildir
    // read it.
    const QString subscriptions = box.path() + QStringLiteral("/subscriptions");
    test::writeFile(subscriptions, "INBOX\nSent\n");
    // The second call must find the name already subscribed and add nothing.
    CreateRosterMailFolder();
    CreateRosterMailFolder();
    // The existing lines stay in their order. The roster folder's IMAP name is appended once,
    // newline-terminated.
    EXPECT_EQ(fileBytes(subscriptions), QByteArray("INBOX\nSent\nTYR-Dienstpl&AOQ-ne\n"));
}

TEST_F(MailSearchTest, UnusableFoldersLeaveEveryMailInTheInbox)
{
    // Each row gets its own fresh Maildir, so no row sees another row's folders.
    const struct {
        const char* name;
        const char* rosterFolder; // relative to the test root; nullptr: unset
        const char* txtfolder;    // UTF-8
        int message;
    } cases[] = {
        { "no roster folder", nullptr, "", 440 },
        { "roster folder missing", "gone", "", 440 },
        { "target missing", "rosters", "\\Maildir\\Posteingang\\Nirgendwo", 441 },
        { "another store", "rosters", "\\Outlook\\Posteingang\\TYR-Dienstpl\xc3\xa4ne", 441 },
        { "the inbox itself", "rosters", "\\Maildir\\Inbox", 441 },
        { "the store's top folder", "rosters", "\\Maildir", 441 },
        { "trailing separator", "rosters", "\\Maildir\\Inbox\\TYR-Dienstpl\xc3\xa4ne\\", 441 },
    };
    // SCOPED_TRACE names the row in any failure inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Maildir setting is repointed at this row's store.
        MailTestMaildir fresh;
        fresh.env.setTimeZone("Europe/Vienna");
        ASSERT_TRUE(registry::SetPlatformSetting(QStringLiteral("Maildir"), fresh.path()));
        // Without this step the roster folder registry value is left as it was; with it, the value
        // names a folder under the test root.
        if (c.rosterFolder)
            setRosterFolder(QDir(fresh.env.root()).filePath(QString::fromLatin1(c.rosterFolder)));
        settings::Setup().txtfolder = QString::fromUtf8(c.txtfolder);
        fresh.deliver(mailWith("m1", kSubjectHeader, { { "a.pdf", 'A' } }), vienna(2007, 3, 5, 9, 4));
        fresh.deliver(test::plainMail("m2", kSubjectHeader), vienna(2007, 3, 5, 9, 5));
        const QStringList before = fresh.files();
        test::ScriptedUserInterface told;
        // 440 is the roster-folder problem and 441 the mail-folder problem. Either message must be
        // the one shown.
        told.expectMessage(Text(c.message));

        mnudienstplan_suchen_Click();

        // The row's problem is reported in exactly one message.
        ASSERT_EQ(told.asked().size(), 1u);
        EXPECT_TRUE(told.asked().front().text.contains(Text(443)));
        EXPECT_EQ(told.asked().front().icon(), mb::vbExclamation);
        // For a mail folder that cannot be used, the message names the path as configured.
        if (c.message == 441) {
            EXPECT_TRUE(told.asked().front().text.contains(QString::fromUtf8(c.txtfolder)));
        }
        // Only the empty roster mail folder, subscribed, is new.
        QStringList after = fresh.files();
        // The default roster mail folder and its subscription are made before the check that
        // fails, so they are the only allowed changes. Every mail stays where it was.
        after.removeAll(QStringLiteral(".TYR-Dienstpl&AOQ-ne/maildirfolder"));
        after.removeAll(QStringLiteral("subscriptions"));
        EXPECT_EQ(after, before);
        // No PDF was saved before the scan gave up.
        EXPECT_TRUE(QDir(fresh.env.rosterFolder()).isEmpty());
        EXPECT_FALSE(told.progress().visible);
        EXPECT_EQ(told.shownForms(), std::vector<QString> { forms::frmDienstplanabfrage });
        // A path the user chose is kept; the default is written only for a scan that files.
        EXPECT_EQ(settings::Setup().txtfolder,
            c.message == 440 ? QString() : QString::fromUtf8(c.txtfolder));
    }
}

TEST_F(MailSearchTest, AMailThatCannotBeFiledStopsTheSearch)
{
    // The roster mail folder's cur/ lies on another file system, where no
    // rename can reach it (a permission would not stop the test's root user).
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/quillfare-XXXXXX"));
    // Renaming a file across file systems fails. That failure is what makes filing fail here.
    struct stat here { }, there { };
    // If /dev/shm is missing or on the same device as the box, the rename would succeed, so the
    // test is skipped.
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(box.path()).constData(), &here) != 0
        || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "needs /dev/shm on a file system of its own";
    const pim::MailFolder folder
        = *pim::MailNamespace(box.path()).GetDefaultFolder(6)->Folders().Add(kRosterMailFolder);
    const QString cur = folder.Directory() + QStringLiteral("/cur");
    // The real cur/ is replaced by a link into the other file system.
    ASSERT_TRUE(QDir(cur).removeRecursively());
    // Moving a mail into the roster folder now has to cross file systems and fails.
    ASSERT_TRUE(QFile::link(elsewhere.path(), cur));

    box.deliver(mailWith("m1", kSubjectHeader, { { "a.pdf", 'A' } }), vienna(2007, 3, 5, 9, 4));
    box.deliver(mailWith("m2", kSubjectHeader, { { "b.pdf", 'B' } }), vienna(2007, 3, 5, 9, 8));
    const QStringList before = inboxFiles();
    // The filing failure must be reported with text 442.
    ui.expectMessage(Text(442));

    mnudienstplan_suchen_Click();

    // Every scripted answer was used: message 442 was shown.
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(inboxFiles(), before);
    EXPECT_TRUE(rosters().isEmpty());
    // No partial mail file was left in the other file system.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_TRUE(questionShown());
}

// A roster the MIME layer reports as not whole keeps its mail in the inbox,
// with a word; the other mails are filed as usual, and the search ends
// although the kept mails still match.
TEST_F(MailSearchTest, ADamagedRosterKeepsItsMailInTheInbox)
{
    // Two damaged mails are built by hand from this head: one with a truncated part, one without a
    // closing boundary.
    const QByteArray head = "From: crew@airline.example\r\nSubject: " + kSubjectHeader
        + "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n";
    const QByteArray pdfPart = "--b\r\nContent-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n"
                               "Content-Disposition: attachment; filename=\"";
    // The first PDF is cut to 101 base64 characters, so its data is incomplete. The second PDF of
    // the same mail is whole, but it is still not saved, because the whole mail stays.
    const QByteArray cut = head + pdfPart + "cut.pdf\"\r\n\r\n" + samplePdf('X').toBase64().left(101) + "\r\n"
        + pdfPart + "whole.pdf\"\r\n\r\n" + test::base64Lines(samplePdf('Y')) + "--b--\r\n";
    // No closing boundary follows the last part, so the MIME layer reports it as not whole.
    const QByteArray unclosed = head + pdfPart + "open.pdf\"\r\n\r\n" + test::base64Lines(samplePdf('Z'));
    box.deliver(cut, vienna(2007, 3, 5, 9, 4));
    box.deliver(unclosed, vienna(2007, 3, 5, 9, 5));
    box.deliver(mailWith("good", kSubjectHeader, { { "good.pdf", 'G' } }), vienna(2007, 3, 5, 9, 6));
    // Both damaged mails are reported in one message with text 531.
    ui.expectMessage(Text(531));

    mnudienstplan_suchen_Click();

    // Only the good mail's PDF was saved.
    EXPECT_EQ(rosters(), QStringList { QStringLiteral("Dienstplan050320070906.pdf") });
    EXPECT_EQ(roster(QStringLiteral("Dienstplan050320070906.pdf")), samplePdf('G'));
    EXPECT_EQ(box.copiesOf("<good>"), 1);
    EXPECT_EQ(filedMails().size(), 1);
    // The two damaged mails are still in the inbox.
    EXPECT_EQ(inboxFiles().size(), 2);
    ASSERT_EQ(ui.asked().size(), 1u);
    const QString told = ui.asked().front().text;
    // Each damaged attachment appears as text 531, a space and its file name.
    EXPECT_TRUE(told.contains(Text(531) + QStringLiteral(" cut.pdf"))) << told.toStdString();
    EXPECT_TRUE(told.contains(Text(531) + QStringLiteral(" open.pdf"))) << told.toStdString();
    EXPECT_EQ(ui.asked().front().icon(), mb::vbExclamation);
    EXPECT_TRUE(questionShown());
}

// A roster that cannot be saved keeps its mail in the inbox, and the rosters
// already saved from that mail are taken back, so the next search saves each
// of them once. (A file size limit makes the large one fail, as a full disk
// would; the superuser is bound by it.)
TEST_F(MailSearchTest, ARosterThatCannotBeSavedKeepsItsMailAndTakesBackTheOthers)
{
    // 16 KiB of padding makes this PDF larger than the 8192-byte file size limit set below.
    QByteArray large = samplePdf('L');
    // The small PDF stays under the limit and can be written.
    large += QByteArray(16384, 'x');
    QByteArray m = "From: crew@airline.example\r\nSubject: " + kSubjectHeader
        + "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n";
    for (const auto& [name, bytes] : { std::pair { QByteArray("large.pdf"), large },
             std::pair { QByteArray("small.pdf"), samplePdf('S') } })
        m += "--b\r\nContent-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n"
             "Content-Disposition: attachment; filename=\""
            + name + "\"\r\n\r\n" + test::base64Lines(bytes);
    m += "--b--\r\n";
    box.deliver(m, vienna(2007, 3, 5, 9, 4));
    const QStringList before = inboxFiles();
    // Text 532 followed by the attachment's name is expected.
    ui.expectMessage(Text(532) + QStringLiteral(" large.pdf"));

    // The current limits are saved so they can be restored after the scan.
    struct rlimit saved { };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so the process can raise it back afterwards.
    small.rlim_cur = 8192;
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    mnudienstplan_suchen_Click();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The previous signal handler is restored once the limit is back.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ui.pendingAnswers(), 0u);
    // "small.pdf" is visited first and saved, then "large.pdf" fails. The saved small file must
    // have been removed again.
    EXPECT_TRUE(rosters().isEmpty());
    EXPECT_EQ(inboxFiles(), before);
    EXPECT_TRUE(filedMails().isEmpty());
}

// A roster mail folder that is the inbox under another name (a link) would
// file every mail back where the search finds it again: refused up front.
TEST_F(MailSearchTest, ARosterMailFolderThatIsTheInboxIsRefused)
{
    // The roster folder's directory becomes a link to the Maildir root itself, so filing there
    // would put mails back into the inbox.
    ASSERT_TRUE(QFile::link(box.path(), box.path() + QStringLiteral("/.TYR-Dienstpl&AOQ-ne")));
    box.deliver(mailWith("m1", kSubjectHeader, { { "a.pdf", 'A' } }), vienna(2007, 3, 5, 9, 4));
    const QStringList before = inboxFiles();
    // The refusal names the default path after text 530.
    ui.expectMessage(Text(530) + QLatin1Char(' ') + kDefaultPath);

    mnudienstplan_suchen_Click();

    // Like the unusable-folder messages, this one also contains text 443.
    EXPECT_TRUE(ui.asked().front().text.contains(Text(443)));
    EXPECT_EQ(inboxFiles(), before);
    EXPECT_TRUE(rosters().isEmpty());
    EXPECT_TRUE(questionShown());
}

TEST_F(MailSearchTest, MissingSettingsAreReportedBeforeAnythingIsTouched)
{
    // A missing airline is reported with 322 and a missing subject with 323.
    const struct {
        const char* name;
        QString airline;
        QString subject;
        int message;
    } cases[] = {
        { "no airline", QString(), kSubject, 322 },
        { "no subject", QStringLiteral("TYR"), QString(), 323 },
    };
    // The companion program file exists, so only the missing settings can stop exedatum from being
    // written.
    QFile exe(box.env.programFile(QStringLiteral("Tavimbra.exe")));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    box.deliver(mailWith("m1", kSubjectHeader, { { "a.pdf", 'A' } }), vienna(2007, 3, 5, 9, 4));
    // The file list before the scan; it must be the same after every case.
    const QStringList before = box.files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings::Setup().Combo1 = c.airline;
        settings::Setup().txtbetreff = c.subject;
        test::ScriptedUserInterface told;
        told.expectMessage(Text(c.message));

        mnudienstplan_suchen_Click();

        ASSERT_EQ(told.asked().size(), 1u);
        // Missing settings use the critical icon and open the setup form, not the roster question.
        EXPECT_EQ(told.asked().front().icon(), mb::vbCritical);
        EXPECT_EQ(told.shownForms(), std::vector<QString> { forms::frmSetup });
        // Nothing in the Maildir is created or moved.
        EXPECT_EQ(box.files(), before);
        EXPECT_TRUE(settings::Setup().txtfolder.isEmpty());
        // The program date is not recorded when settings are missing.
        EXPECT_TRUE(registry::GetSetting(QStringLiteral("Dodazed"), QStringLiteral("Optionen"),
            QStringLiteral("exedatum")).isEmpty());
    }
}

TEST_F(MailSearchTest, WithoutAMaildirTheQuestionStillFollows)
{
    // The Maildir setting names a directory that does not exist.
    ASSERT_TRUE(registry::SetPlatformSetting(
        QStringLiteral("Maildir"), QDir(box.env.root()).filePath(QStringLiteral("NoMaildir"))));
    setRosterFolder(QString()); // no roster folder either: nothing to file, nothing to say

    mnudienstplan_suchen_Click();

    EXPECT_TRUE(ui.asked().empty());
    EXPECT_TRUE(questionShown());
    // The scan does not create the missing Maildir.
    EXPECT_FALSE(QDir(QDir(box.env.root()).filePath(QStringLiteral("NoMaildir"))).exists());
    // Progress still starts with text 444.
    EXPECT_EQ(ui.progress().texts.front(), Text(444));
}

TEST_F(MailSearchTest, ExedatumIsTheCompanionProgramsDateAtEverySearch)
{
    // exedatum is formatted with the short date locale, here German: day.month.year and time with
    // seconds.
    basic::setShortDateLocale(QLocale(QLocale::German, QLocale::Germany));
    const QString exe = box.env.programFile(QStringLiteral("Tavimbra.exe"));
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto exedatum = [] {
        return registry::GetSetting(QStringLiteral("Dodazed"), QStringLiteral("Optionen"), QStringLiteral("exedatum"));
    };

    // The file's modification time is what gets recorded.
    MailTestMaildir::setModified(exe, vienna(2006, 11, 20, 14, 5, 9).toSecsSinceEpoch());
    mnudienstplan_suchen_Click();
    // The recorded value follows the file's modification time in Vienna time.
    EXPECT_EQ(exedatum(), QStringLiteral("20.11.2006 14:05:09"));

    MailTestMaildir::setModified(exe, vienna(2007, 7, 1, 8, 0, 0).toSecsSinceEpoch());
    mnudienstplan_suchen_Click();
    EXPECT_EQ(exedatum(), QStringLiteral("01.07.2007 08:00:00"));

    // Without the file the stored date stays.
    ASSERT_TRUE(QFile::remove(exe));
    mnudienstplan_suchen_Click();
    EXPECT_EQ(exedatum(), QStringLiteral("01.07.2007 08:00:00"));
    // Restores the short date locale for later tests.
    basic::resetShortDateLocale();
}

TEST_F(MailSearchTest, ARunningImportRefusesTheSearch)
{
    box.deliver(mailWith("m1", kSubjectHeader, { { "a.pdf", 'A' } }), vienna(2007, 3, 5, 9, 4));
    const QStringList before = box.files();
    int asked = 0;
    // The hook is asked before anything else. Returning false makes the search do nothing at all.
    mayStartImport() = [&] {
        ++asked;
        return false;
    };

    mnudienstplan_suchen_Click();

    // The hook was consulted exactly once.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(box.files(), before);
    EXPECT_TRUE(ui.shownForms().empty());
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_TRUE(ui.progress().texts.empty());

    // This hook counts the call and always allows the search, which then files the mail.
    mayStartImport() = [&] { return ++asked > 0; };
    mnudienstplan_suchen_Click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(inboxFiles().isEmpty());
    EXPECT_TRUE(questionShown());
}
