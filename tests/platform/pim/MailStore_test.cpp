/*
 * Exercises the Maildir-backed mail store against a fresh test Maildir whose environment runs in
 * the Vienna zone. It covers modified UTF-7 folder names, the namespace's store, inbox and
 * subfolder tree, Maildir++ folder creation and the subscriptions file, and lookup of mails by
 * decoded subject and receive time. It also covers MIME attachments and copy, move and delete,
 * which must neither lose nor duplicate a file. Folder, item and attachment collections are
 * indexed from 1, and an index or name that does not resolve yields an empty optional rather than
 * an error. The last test drives the folder-picker form through a scripted UI.
 */
#include "platform/dialogs/FormNames.h"
#include "platform/pim/MailStore.h"

#include "MailTestMaildir.h"
#include "platform/registry/Registry.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::pim;
using quillfare::test::MailTestMaildir;

namespace {

// Builds a wall-clock time in Europe/Vienna, the zone SetUp gives the box's environment, so
// expected receive times compare directly.
QDateTime vienna(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone("Europe/Vienna"));
}

class MailStoreTest : public ::testing::Test {
protected:
    void SetUp() override { box.env.setTimeZone("Europe/Vienna"); }

    // A new namespace and inbox are made on each call, so every lookup reads the directories as
    // they are at that moment; inbox() dereferences at once and needs the box to hold a Maildir.
    MailNamespace ns() const { return MailNamespace(box.path()); }
    MailFolder inbox() const { return *ns().GetDefaultFolder(olFolderInbox); }

    MailTestMaildir box;
};

} // namespace

// --- folder names -----------------------------------------------------------------

TEST(MailboxName, ModifiedUtf7RoundTrips)
{
    // Each pair must encode one way and decode back. '&' itself becomes '&-', and runs outside
    // ASCII sit between '&' and '-'.
    const struct {
        const char* name; // UTF-8
        const char* encoded;
    } cases[] = {
        { "Posteingang", "Posteingang" },
        { "TYR-Dienstpl\xc3\xa4ne", "TYR-Dienstpl&AOQ-ne" },
        { "A&B", "A&-B" },
        { "\xc3\xa4\xc3\xb6\xc3\xbc", "&AOQA9gD8-" },
        { "\xe5\x8f\xb0\xe5\x8c\x97", "&U,BTFw-" }, // the RFC's own example
        { "~peter/mail/\xe5\x8f\xb0\xe5\x8c\x97/\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e",
            "~peter/mail/&U,BTFw-/&ZeVnLIqe-" },
        { "Stra\xc3\x9f"
          "e & Weg",
            "Stra&AN8-e &- Weg" },
    };
    // Encoding is compared as bytes and decoding as an optional, so a refused decode shows as
    // nullopt rather than an empty name.
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(EncodeMailboxName(name), QByteArray(c.encoded)) << c.encoded;
        EXPECT_EQ(DecodeMailboxName(c.encoded), std::optional<QString>(name)) << c.encoded;
    }
}

TEST(MailboxName, MalformedEncodingsAreRefused)
{
    // Refused inputs include an unterminated shift, shifted runs that do not end on a whole
    // character or use a character outside base64, raw 8-bit bytes and a tab.
    for (const char* bad : { "&AOQ", "&A-", "&AOQA-", "&AO!-", "Dienstpl\xc3\xa4ne", "a\tb" })
        EXPECT_FALSE(DecodeMailboxName(bad).has_value()) << bad;
}

// --- namespace and folders ------------------------------------------------------------

TEST_F(MailStoreTest, StoreInboxAndParentsFormTheTree)
{
    // The inbox is the Maildir's top directory itself. Its parent is a Store node named "Maildir"
    // that holds no mail and has no parent.
    const std::optional<MailFolder> in = ns().GetDefaultFolder(olFolderInbox);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Directory(), box.path());
    EXPECT_EQ(in->Name(), QStringLiteral("Inbox"));
    const std::optional<MailFolder> store = in->Parent();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->kind(), MailFolder::Kind::Store);
    EXPECT_EQ(store->Name(), QStringLiteral("Maildir"));
    EXPECT_FALSE(store->Parent());
    EXPECT_EQ(store->Items().Count(), 0);

    // The namespace lists only the store, so the inbox must be reached through the store's
    // folders.
    ASSERT_EQ(ns().Folders().Count(), 1);
    EXPECT_EQ(ns().Folders().Item(QStringLiteral("Maildir")), store);
    EXPECT_FALSE(ns().Folders().Item(QStringLiteral("Inbox")));
    // The inbox answers in either language, so a German or English default
    // path resolves.
    for (const char* name : { "Inbox", "Posteingang", "INBOX" })
        EXPECT_EQ(store->Folders().Item(QString::fromLatin1(name)), in) << name;
    EXPECT_FALSE(store->Folders().Item(QStringLiteral("Outbox")));
    // An id other than olFolderInbox, here 9, gives no folder.
    EXPECT_FALSE(ns().GetDefaultFolder(9));
}

TEST_F(MailStoreTest, WithoutAMaildirThereIsNoInboxAndNoFolder)
{
    // A path with no Maildir behind it makes every lookup empty, including PickFolder.
    MailNamespace missing(box.path() + QStringLiteral("/nothing"));
    EXPECT_FALSE(missing.IsAvailable());
    EXPECT_FALSE(missing.GetDefaultFolder(olFolderInbox));
    EXPECT_EQ(missing.Folders().Count(), 0);
    EXPECT_FALSE(missing.PickFolder());
}

TEST_F(MailStoreTest, DefaultMaildirComesFromThePlatformSettings)
{
    // With no setting the default is ~/Maildir; once SetPlatformSetting stores a path, Default()
    // follows it.
    EXPECT_EQ(MailNamespace::Default().Maildir(), QDir::home().filePath(QStringLiteral("Maildir")));
    ASSERT_TRUE(registry::SetPlatformSetting(QStringLiteral("Maildir"), box.path()));
    EXPECT_EQ(MailNamespace::Default().Maildir(), box.path());
    EXPECT_TRUE(MailNamespace::Default().IsAvailable());
}

TEST_F(MailStoreTest, AddedFolderIsAModifiedUtf7MaildirPlusPlusFolder)
{
    // A subfolder of the inbox lives at the Maildir's top as '.' plus the encoded name, holding
    // cur, new and tmp and a maildirfolder marker file.
    const QString name = QStringLiteral("TYR-Dienstpl\u00e4ne");
    std::optional<MailFolder> added = inbox().Folders().Add(name);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Name(), name);
    EXPECT_EQ(added->Parent(), inbox());
    const QString dir = box.path() + QStringLiteral("/.TYR-Dienstpl&AOQ-ne");
    EXPECT_EQ(added->Directory(), dir);
    for (const char* part : { "cur", "new", "tmp" })
        EXPECT_TRUE(QFileInfo(dir + QLatin1Char('/') + QLatin1String(part)).isDir()) << part;
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/maildirfolder")).isFile());

    // Found again by name; a second Add of the name is refused.
    EXPECT_EQ(inbox().Folders().Item(name), added);
    // A second Add of the same name fails instead of returning the folder that already exists.
    EXPECT_FALSE(inbox().Folders().Add(name));

    // A folder below it follows the Maildir++ dot form.
    std::optional<MailFolder> sub = added->Folders().Add(QStringLiteral("2007"));
    ASSERT_TRUE(sub);
    // A child's directory is the parent's directory with '.' and its own encoded name appended.
    // Counts stay per level, so the inbox still has one folder.
    EXPECT_EQ(sub->Directory(), dir + QStringLiteral(".2007"));
    EXPECT_EQ(sub->Parent(), added);
    EXPECT_EQ(added->Folders().Count(), 1);
    EXPECT_EQ(inbox().Folders().Count(), 1);
}

TEST_F(MailStoreTest, AddedFoldersAreSubscribedOnceKeepingTheOtherLines)
{
    const QString name = QStringLiteral("TYR-Dienstpl\u00e4ne");
    const QString file = box.path() + QStringLiteral("/subscriptions");
    const QString lock = file + QStringLiteral(".lock");
    // Expected contents: new names go one per line, and an unended last line is ended first. A
    // name already present, with either line ending, is not added again. The tabbed form uses a
    // tab where the dot form uses '.', and a held lock leaves the file untouched.
    struct Case {
        const char* what;
        std::optional<QByteArray> before; // nothing: no file yet
        QByteArray after;                 // with the folder and one below it added
        bool locked = false;              // a server holds the file's lock
    } cases[] = {
        { "a new file", std::nullopt, "TYR-Dienstpl&AOQ-ne\nTYR-Dienstpl&AOQ-ne.2007\n" },
        { "other lines stay as they are, the last one ended", "INBOX\r\nSent\n\nDrafts",
            "INBOX\r\nSent\n\nDrafts\nTYR-Dienstpl&AOQ-ne\nTYR-Dienstpl&AOQ-ne.2007\n" },
        { "a name listed already is not listed again", "TYR-Dienstpl&AOQ-ne.2007\r\nTYR-Dienstpl&AOQ-ne\n",
            "TYR-Dienstpl&AOQ-ne.2007\r\nTYR-Dienstpl&AOQ-ne\n" },
        { "Dovecot's tabbed form", QByteArray("V\t2\n\nINBOX\n"),
            "V\t2\n\nINBOX\nTYR-Dienstpl&AOQ-ne\nTYR-Dienstpl&AOQ-ne\t2007\n" },
        { "locked by a server: left alone", QByteArray("INBOX\n"), "INBOX\n", true },
    };
    // Each case starts from the same state: both folders removed and the file and lock deleted,
    // then the file and lock written as the case asks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(box.path() + QStringLiteral("/.TYR-Dienstpl&AOQ-ne")).removeRecursively();
        QDir(box.path() + QStringLiteral("/.TYR-Dienstpl&AOQ-ne.2007")).removeRecursively();
        QFile::remove(file);
        QFile::remove(lock);
        if (c.before) {
            test::writeFile(file, *c.before);
            // Group-read only, so the check at the end can tell whether rewriting kept the file's
            // original permissions.
            ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        if (c.locked)
            test::writeFile(lock, "dovecot");

        // Add succeeds in every case, locked one included, so trouble with the subscriptions never
        // stops a folder being made.
        std::optional<MailFolder> added = inbox().Folders().Add(name);
        ASSERT_TRUE(added) << "the folder is made whatever the subscriptions";
        ASSERT_TRUE(added->Folders().Add(QStringLiteral("2007")));

        EXPECT_EQ(test::readFile(file), c.after);
        // A lock the store takes for itself must be gone afterwards, while one that was already
        // there must stay.
        EXPECT_EQ(QFile::exists(lock), c.locked) << "only the server's own lock stays";
        if (c.before) {
            // Only the read-other, read-group and write-group bits are compared, against the
            // group-read-only mode set before.
            EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteGroup),
                QFile::ReadGroup) << "the file keeps its mode";
        }
    }
}

TEST_F(MailStoreTest, NamesAMaildirCannotHoldAreRefused)
{
    // An empty name, or one holding '.', '/', '\\' or a tab, is refused; a dot would read as a
    // Maildir++ level separator, as ".Archiv.2006" shows below.
    for (const QString& bad : { QString(), QStringLiteral("a.b"), QStringLiteral("a/b"),
             QStringLiteral("a\\b"), QStringLiteral("a\tb") })
        EXPECT_FALSE(inbox().Folders().Add(bad)) << qPrintable(bad);
    // Adding beside the inbox under the store, or a second store under the namespace, is refused
    // too, and no attempt leaves a file behind.
    EXPECT_FALSE(inbox().Parent()->Folders().Add(QStringLiteral("Sibling")));
    EXPECT_FALSE(ns().Folders().Add(QStringLiteral("Store")));
    EXPECT_EQ(box.files(), QStringList());
}

TEST_F(MailStoreTest, FoldersOfOtherMailProgramsAreRead)
{
    // Directories made by hand: one dotted child without its parent, one already encoded and one
    // named in raw UTF-8. The listing accepts the raw one even though DecodeMailboxName refuses
    // 8-bit bytes.
    for (const char* dir :
        { ".Sent/cur", ".Trash/cur", ".Archiv.2006/cur", ".Stra&AN8-e/cur", ".caf\xc3\xa9/cur" })
        QDir().mkpath(box.path() + QLatin1Char('/') + QString::fromUtf8(dir));
    QStringList names;
    // Names come back sorted without regard to case, not in the order the directories were made.
    for (int i = 1; i <= inbox().Folders().Count(); ++i)
        names << inbox().Folders().Item(i)->Name();
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("Archiv"), QStringLiteral("caf\u00e9"), QStringLiteral("Sent"),
            QStringLiteral("Stra\u00dfe"), QStringLiteral("Trash") }));
    // ".Archiv.2006" without ".Archiv": the parent is shown, holds no mail.
    const std::optional<MailFolder> archiv = inbox().Folders().Item(QStringLiteral("Archiv"));
    // Since no ".Archiv" exists, the listing supplies an Archiv folder with no mail whose child
    // "2006" maps to ".Archiv.2006".
    ASSERT_TRUE(archiv);
    EXPECT_EQ(archiv->Items().Count(), 0);
    ASSERT_TRUE(archiv->Folders().Item(QStringLiteral("2006")));
    EXPECT_EQ(archiv->Folders().Item(QStringLiteral("2006"))->Directory(),
        box.path() + QStringLiteral("/.Archiv.2006"));
}

// --- finding mails -----------------------------------------------------------------

TEST_F(MailStoreTest, FindMatchesTheDecodedSubjectExactly)
{
    // Four mails with close subjects: a "Re:" prefix, lower case, the exact subject in the roster
    // mail, and an encoded-word subject with apostrophes.
    box.deliver(
        test::plainMail("re@x", "Re: =?ISO-8859-1?Q?Dienstplan_f=FCr_M=E4rz?="), vienna(2007, 3, 1, 8, 0));
    box.deliver(test::plainMail("lower@x", "dienstplan f\xc3\xbcr m\xc3\xa4rz"), vienna(2007, 3, 2, 8, 0));
    const QString roster = box.deliver(test::rosterMail("roster@x"), vienna(2007, 3, 5, 9, 4), QString(),
        QStringLiteral("cur"), QStringLiteral(":2,S"));
    box.deliver(
        test::plainMail("quote@x", "=?UTF-8?B?T3JkZXIgJ0EnIGbDvHIgTydOZWlsbA==?="), vienna(2007, 3, 3, 8, 0));

    const MailItems items = inbox().Items();
    EXPECT_EQ(items.Count(), 4);
    const std::optional<MailItem> found = items.Find(QStringLiteral("Dienstplan f\u00fcr M\u00e4rz"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->FilePath(), roster);
    EXPECT_EQ(found->Subject(), QStringLiteral("Dienstplan f\u00fcr M\u00e4rz"));
    // An apostrophe is just a character of the subject.
    const std::optional<MailItem> quoted = items.Find(QStringLiteral("Order 'A' f\u00fcr O'Neill"));
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->Subject(), QStringLiteral("Order 'A' f\u00fcr O'Neill"));
    // A prefix alone does not match, and filter syntax is taken as literal subject text, not
    // parsed.
    EXPECT_FALSE(items.Find(QStringLiteral("Dienstplan")));
    EXPECT_FALSE(items.Find(QStringLiteral("[Subject] = 'Dienstplan f\u00fcr M\u00e4rz'")));
}

TEST_F(MailStoreTest, FindAllListsEveryMatchOldestFirst)
{
    // Delivered out of time order; FindAll returns only the two "Roster" mails, the earlier
    // receive time first.
    box.deliver(test::plainMail("late@x", "Roster"), vienna(2007, 3, 6, 9, 0));
    box.deliver(test::plainMail("other@x", "Other"), vienna(2007, 3, 5, 9, 0));
    box.deliver(test::plainMail("early@x", "Roster"), vienna(2007, 3, 5, 8, 0));
    const QList<MailItem> found = inbox().Items().FindAll(QStringLiteral("Roster"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_TRUE(test::readFile(found[0].FilePath()).contains("<early@x>"));
    EXPECT_TRUE(test::readFile(found[1].FilePath()).contains("<late@x>"));
    EXPECT_TRUE(inbox().Items().FindAll(QStringLiteral("Nothing")).isEmpty());
}

TEST_F(MailStoreTest, FindReturnsTheEarliestReceivedMatch)
{
    // Delivered in this order into new/ and cur/, received the other way.
    const QString later = box.deliver(test::plainMail("later@x", "Roster"), vienna(2007, 3, 9, 12, 0));
    // The later mail sits in new/, the earlier in cur/ with an empty flag suffix; Find chooses by
    // receive time, not by subdirectory or delivery order.
    const QString earlier = box.deliver(test::plainMail("earlier@x", "Roster"), vienna(2007, 3, 8, 12, 0),
        QString(), QStringLiteral("cur"), QStringLiteral(":2,"));
    ASSERT_TRUE(inbox().Items().Find(QStringLiteral("Roster")));
    EXPECT_EQ(inbox().Items().Find(QStringLiteral("Roster"))->FilePath(), earlier);
    // Item(2) is the later mail, so Item order follows receive time too, and Item(3), past
    // Count(), is empty.
    EXPECT_EQ(inbox().Items().Item(2)->FilePath(), later);
    EXPECT_FALSE(inbox().Items().Item(3));
}

TEST_F(MailStoreTest, ReceivedTimeIsTheDeliveryElseTheDateHeader)
{
    const QString file = box.deliver(test::plainMail("t@x", "T"), vienna(2007, 3, 5, 9, 4));
    // The same MailItem is kept across the change below, and its answer changes, so ReceivedTime
    // reads the file again on each call.
    MailItem mail = *inbox().Items().Item(1);
    // The delivery, not the Date header (6 Mar 10:00 +0100), in the system zone.
    EXPECT_EQ(mail.ReceivedTime(), vienna(2007, 3, 5, 9, 4));
    EXPECT_EQ(
        mail.ReceivedTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")), QStringLiteral("05.03.2007 09:04"));
    // A file that carries no time of its own falls back to the Date header.
    MailTestMaildir::setModified(file, 0);
    // The Date header's 10:00 +0100 falls before daylight saving in Vienna, so it stays 10:00
    // there and the result keeps the system zone.
    EXPECT_EQ(mail.ReceivedTime(), vienna(2007, 3, 6, 10, 0));
    EXPECT_EQ(mail.ReceivedTime().timeZone(), QTimeZone("Europe/Vienna"));
}

// --- attachments -------------------------------------------------------------------

TEST_F(MailStoreTest, AttachmentsCarryDecodedNamesAndBytes)
{
    box.deliver(test::rosterMail("roster@x"), vienna(2007, 3, 5, 9, 4));
    const MailAttachments attachments = inbox().Items().Item(1)->Attachments();
    // The alternative body's text and HTML parts are not attachments.
    ASSERT_EQ(attachments.Count(), 3);
    // Index 0 and Count()+1 give nothing; valid attachments run from 1 to 3.
    EXPECT_FALSE(attachments.Item(0));
    EXPECT_FALSE(attachments.Item(4));
    EXPECT_EQ(attachments.Item(1)->DisplayName(), QStringLiteral("Dienstplan M\u00e4rz.pdf"));
    EXPECT_EQ(attachments.Item(2)->DisplayName(), QStringLiteral("Plan K\u00f6ln \u00dcbersicht.pdf"));
    // Capitals are reported as they are; whether they count is the caller's.
    EXPECT_EQ(attachments.Item(3)->DisplayName(), QStringLiteral("ROSTER.PDF"));

    const QString out = box.env.rosterFolder();
    // Each saved file must equal the sample PDF for its tag, A to C in attachment order.
    const char tags[] = { 'A', 'B', 'C' };
    for (int i = 1; i <= 3; ++i) {
        const QString path = out + QStringLiteral("/saved%1.pdf").arg(i);
        ASSERT_TRUE(attachments.Item(i)->SaveAsFile(path));
        EXPECT_EQ(test::readFile(path), test::samplePdf(tags[i - 1])) << i;
    }
    // Hidden files are counted too, so a temporary file left behind by a save would change the
    // number.
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 3); // no stray temporary files
}

// What the MIME layer can tell of a part that did not arrive whole: base64
// text that stops inside a group, and a message that ends before its closing
// boundary, which can have cut only its last part.
TEST_F(MailStoreTest, AttachmentsReportTheirTypeAndWhetherTheyAreWhole)
{
    const QByteArray whole = test::base64Lines(test::samplePdf('W'));
    // 101 base64 characters leave a group of four unfinished (101 = 25 × 4 + 1), which is what
    // marks the first PDF damaged.
    const QByteArray cut = test::samplePdf('W').toBase64().left(101) + "\r\n";
    // Builds one part after the "--b" boundary; parts other than text/plain are base64, and a
    // filename is written only when name is not empty.
    const auto part = [](const QByteArray& type, const QByteArray& name, const QByteArray& body) {
        QByteArray p = "--b\r\nContent-Type: " + type + "\r\n";
        if (!name.isEmpty())
            p += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        if (type != "text/plain")
            p += "Content-Transfer-Encoding: base64\r\n";
        return p + "\r\n" + body;
    };
    const QByteArray head = "From: a@example.org\r\nSubject: Plan\r\nMIME-Version: 1.0\r\n"
                            "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n";
    const QByteArray text = part("text/plain", {}, "Ihr Dienstplan\r\n");
    const QByteArray end = "--b--\r\n";
    // The nameless part typed "APPLICATION/PDF" still counts as an attachment and reads back in
    // lower case. With no closing boundary only the last part is damaged, and a text part that is
    // last is not counted at all.
    const struct {
        const char* what;
        QByteArray message;
        QList<bool> damaged;
    } cases[] = {
        { "whole", head + text + part("application/pdf", "a.pdf", whole) + end, { false } },
        { "base64 cut short", head + part("application/pdf", "a.pdf", cut) + part("APPLICATION/PDF", {}, whole) + end,
            { true, false } },
        { "no closing boundary after the second PDF",
            head + part("application/pdf", "a.pdf", whole) + part("application/pdf", "b.pdf", whole),
            { false, true } },
        { "no closing boundary after the text", head + part("application/pdf", "a.pdf", whole) + text,
            { false } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh box per case, so each message is the only item in its inbox.
        MailTestMaildir fresh;
        fresh.deliver(c.message, vienna(2007, 3, 5, 9, 4));
        const MailAttachments attachments
            = MailNamespace(fresh.path()).GetDefaultFolder(olFolderInbox)->Items().Item(1)->Attachments();
        ASSERT_EQ(attachments.Count(), c.damaged.size());
        for (int i = 1; i <= attachments.Count(); ++i) {
            EXPECT_EQ(attachments.Item(i)->IsDamaged(), c.damaged.at(i - 1)) << i;
            EXPECT_EQ(attachments.Item(i)->MimeType(), QStringLiteral("application/pdf")) << i;
        }
    }
}

TEST_F(MailStoreTest, SaveAsFileReplacesWhileSaveAsNewFileNeverOverwrites)
{
    box.deliver(test::rosterMail("roster@x"), vienna(2007, 3, 5, 9, 4));
    // The first attachment of the roster mail is the sample PDF tagged 'A'.
    const MailAttachment pdf = *inbox().Items().Item(1)->Attachments().Item(1);
    const QString target = box.env.rosterFolder() + QStringLiteral("/Dienstplan050320070904.pdf");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier roster");
    old.close();

    // SaveAsNewFile fails when the target exists and leaves its bytes as they were; SaveAsFile
    // then replaces them.
    EXPECT_FALSE(pdf.SaveAsNewFile(target));
    EXPECT_EQ(test::readFile(target), QByteArray("an earlier roster"));
    EXPECT_TRUE(pdf.SaveAsFile(target));
    EXPECT_EQ(test::readFile(target), test::samplePdf('A'));
    // A missing folder: nothing saved, nothing thrown.
    EXPECT_FALSE(pdf.SaveAsFile(box.env.rosterFolder() + QStringLiteral("/missing/x.pdf")));
    EXPECT_FALSE(pdf.SaveAsNewFile(box.env.rosterFolder() + QStringLiteral("/missing/x.pdf")));
}

TEST_F(MailStoreTest, MailWithoutAttachmentsOrUnreadableHasNone)
{
    box.deliver(test::plainMail("plain@x", "Roster"), vienna(2007, 3, 5, 9, 4));
    MailItem mail = *inbox().Items().Item(1);
    EXPECT_EQ(mail.Attachments().Count(), 0);
    // With its file removed, the same item reports no attachments and an empty subject instead of
    // failing.
    ASSERT_TRUE(QFile::remove(mail.FilePath()));
    EXPECT_EQ(mail.Attachments().Count(), 0);
    EXPECT_EQ(mail.Subject(), QString());
}

// --- copy, move, delete --------------------------------------------------------------

TEST_F(MailStoreTest, MovedMailLiesInTheTargetCurAndNowhereElse)
{
    const QString delivered = box.deliver(test::rosterMail("roster@x"), vienna(2007, 3, 5, 9, 4));
    std::optional<MailFolder> target = inbox().Folders().Add(QStringLiteral("TYR-Dienstpl\u00e4ne"));
    ASSERT_TRUE(target);
    MailItem mail = *inbox().Items().Find(QStringLiteral("Dienstplan f\u00fcr M\u00e4rz"));
    const QByteArray bytes = test::readFile(mail.FilePath());

    // After Move the same MailItem points into the target. Its parent and path change, while its
    // bytes and receive time stay the same.
    ASSERT_TRUE(mail.Move(*target));
    EXPECT_EQ(mail.Parent(), target);
    EXPECT_EQ(test::readFile(mail.FilePath()), bytes);
    EXPECT_EQ(mail.ReceivedTime(), vienna(2007, 3, 5, 9, 4));
    EXPECT_EQ(inbox().Items().Count(), 0);
    EXPECT_EQ(target->Items().Count(), 1);

    // What a look at the Maildir from outside shows.
    QProcess find;
    find.setWorkingDirectory(box.path());
    // Lists every regular file under the Maildir with the system find tool, bypassing the store,
    // so a copy left in new/, tmp/ or the inbox would show.
    find.start(QStringLiteral("find"), { QStringLiteral("."), QStringLiteral("-type"), QStringLiteral("f") });
    ASSERT_TRUE(find.waitForFinished(10000));
    QStringList listed
        = QString::fromUtf8(find.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    listed.sort();
    const QString unique = QFileInfo(delivered).fileName();
    // The moved mail keeps its unique name in the target's cur/ with ":2," added, beside the
    // marker file and the subscriptions file that Add wrote.
    EXPECT_EQ(listed,
        (QStringList { QStringLiteral("./.TYR-Dienstpl&AOQ-ne/cur/") + unique + QStringLiteral(":2,"),
            QStringLiteral("./.TYR-Dienstpl&AOQ-ne/maildirfolder"), QStringLiteral("./subscriptions") }));
}

TEST_F(MailStoreTest, CopyIsANewMailInTheSameFolderWithTheSameTime)
{
    const QString original = box.deliver(test::rosterMail("roster@x"), vienna(2007, 3, 5, 9, 4), QString(),
        QStringLiteral("cur"), QStringLiteral(":2,S"));
    const MailItem mail = *inbox().Items().Item(1);
    const std::optional<MailItem> copy = mail.Copy();
    ASSERT_TRUE(copy);
    // The copy gets a new unique name in the same cur/ and keeps the ":2,S" flags, the bytes and
    // the receive time; nothing stays in tmp/.
    EXPECT_NE(copy->FilePath(), original);
    EXPECT_TRUE(copy->FilePath().startsWith(box.path() + QStringLiteral("/cur/")));
    EXPECT_TRUE(copy->FilePath().endsWith(QStringLiteral(":2,S")));
    EXPECT_EQ(test::readFile(copy->FilePath()), test::readFile(original));
    EXPECT_EQ(copy->ReceivedTime(), mail.ReceivedTime());
    EXPECT_EQ(copy->Parent(), inbox());
    EXPECT_EQ(box.copiesOf("<roster@x>"), 2);
    EXPECT_EQ(box.files().filter(QStringLiteral("tmp/")), QStringList());
}

TEST_F(MailStoreTest, DeleteMovesToTrashAndDeletingThereRemoves)
{
    box.deliver(test::plainMail("gone@x", "Roster"), vienna(2007, 3, 5, 9, 4));
    MailItem mail = *inbox().Items().Item(1);
    // The first Delete moves the mail to a Trash folder under the inbox; the second, made from
    // inside Trash, removes the only copy.
    ASSERT_TRUE(mail.Delete());
    EXPECT_EQ(inbox().Items().Count(), 0);
    const std::optional<MailFolder> trash = inbox().Folders().Item(QStringLiteral("Trash"));
    ASSERT_TRUE(trash);
    EXPECT_EQ(mail.Parent(), trash);
    EXPECT_EQ(box.copiesOf("<gone@x>"), 1);
    ASSERT_TRUE(mail.Delete());
    EXPECT_EQ(box.copiesOf("<gone@x>"), 0);
}

TEST_F(MailStoreTest, FailingStepsNeitherLoseNorDuplicateAMail)
{
    const QString delivered = box.deliver(test::rosterMail("roster@x"), vienna(2007, 3, 5, 9, 4));
    std::optional<MailFolder> target = inbox().Folders().Add(QStringLiteral("TYR-Dienstpl\u00e4ne"));
    ASSERT_TRUE(target);
    MailItem mail = *inbox().Items().Item(1);

    // The target vanished after it was looked up: the mail stays in the inbox.
    ASSERT_TRUE(QDir(target->Directory()).removeRecursively());
    EXPECT_FALSE(mail.Move(*target));
    EXPECT_EQ(mail.FilePath(), delivered);
    EXPECT_EQ(box.copiesOf("<roster@x>"), 1);

    // The store's top folder holds no mail.
    EXPECT_FALSE(mail.Move(*inbox().Parent()));
    EXPECT_EQ(box.copiesOf("<roster@x>"), 1);

    // A copy that cannot be staged (tmp/ is not a folder) makes no file.
    ASSERT_TRUE(QDir(box.path()).rmdir(QStringLiteral("tmp")));
    QFile blocker(box.path() + QStringLiteral("/tmp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(mail.Copy());
    EXPECT_EQ(box.copiesOf("<roster@x>"), 1);

    // Delete with no Trash to be made (a file is in its way): the mail stays.
    QFile trashBlocker(box.path() + QStringLiteral("/.Trash"));
    ASSERT_TRUE(trashBlocker.open(QIODevice::WriteOnly));
    trashBlocker.close();
    EXPECT_FALSE(mail.Delete());
    EXPECT_EQ(mail.FilePath(), delivered);
    EXPECT_EQ(box.copiesOf("<roster@x>"), 1);

    // A mail that is gone already cannot be moved into being.
    std::optional<MailFolder> other = inbox().Folders().Add(QStringLiteral("Other"));
    ASSERT_TRUE(other);
    // The file is removed behind the item's back, so Move has nothing to move and the target stays
    // empty.
    ASSERT_TRUE(QFile::remove(delivered));
    EXPECT_FALSE(mail.Move(*other));
    EXPECT_EQ(other->Items().Count(), 0);
}

TEST_F(MailStoreTest, MoveNeverReplacesAMailOfTheSameNameInTheTarget)
{
    const QString delivered = box.deliver(test::plainMail("first@x", "Roster"), vienna(2007, 3, 5, 9, 4));
    std::optional<MailFolder> target = inbox().Folders().Add(QStringLiteral("Rosters"));
    ASSERT_TRUE(target);
    // A different mail already carries the same unique name in the target.
    const QString clash = target->Directory() + QStringLiteral("/cur/") + QFileInfo(delivered).fileName()
        + QStringLiteral(":2,");
    QFile f(clash);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(test::plainMail("second@x", "Other"));
    f.close();

    MailItem mail = *inbox().Items().Item(1);
    // Move succeeds under another name, so the target holds two mails and each message exists
    // once.
    ASSERT_TRUE(mail.Move(*target));
    EXPECT_NE(mail.FilePath(), clash);
    EXPECT_EQ(target->Items().Count(), 2);
    EXPECT_EQ(box.copiesOf("<first@x>"), 1);
    EXPECT_EQ(box.copiesOf("<second@x>"), 1);
}

// --- the folder picker's wiring --------------------------------------------------------

TEST_F(MailStoreTest, PickFolderReturnsTheFormsChoiceOrNothing)
{
    const MailFolder rosters = *inbox().Folders().Add(QStringLiteral("Rosters"));
    test::ScriptedUserInterface script;
    // The first showing of frmPickFolder answers 1 after setting the request's chosen folder; the
    // second answers 0 with no choice made.
    script.answerForm(forms::frmPickFolder, 1, [&] {
        FolderPickRequest* request = CurrentFolderPick();
        // While the form is up, CurrentFolderPick exposes the pending request, which carries the
        // store it was made for.
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->store.Maildir(), box.path());
        request->chosen = rosters;
    });
    script.answerForm(forms::frmPickFolder, 0);
    // Answer 1 returns the chosen folder, answer 0 returns nothing, and afterwards no pick request
    // stays current.
    EXPECT_EQ(ns().PickFolder(), rosters);
    EXPECT_FALSE(ns().PickFolder());
    EXPECT_EQ(CurrentFolderPick(), nullptr);
}
