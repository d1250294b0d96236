// One message in the inbox Maildir, as a delivery agent leaves it: read its
// subject and attachments, save the attachments into the roster folder as the
// roster mail search does, file the mail, make a folder named by its subject,
// and delete the mail.
//
// What every input must keep:
// - the subject the layer reads finds the mail again, and the mail is moved
//   whole: its bytes and its subject stay;
// - the attachments are counted once: items 1..Count exist, no others;
// - nothing is written outside the Maildir and the roster folder, an
//   attachment only into the roster folder, a folder only directly below the
//   Maildir, under a name that reads back as it was given.
#include "platform/pim/MailStore.h"
#include "sources/modMailSearch.h"
#include "support/FuzzWorld.h"

#include <QDir>
#include <QFileInfo>


#include <utime.h>

using namespace quillfare;

namespace {

constexpr int kSavedAttachments = 16; // enough to see the naming of a full folder

QString maildir(const fuzz::World& world)
{
    return QDir(world.root).filePath(QStringLiteral("Maildir"));
}

void deliver(const fuzz::World& world, const QByteArray& message)
{
    const QString root = maildir(world);
    fuzz::EmptyFolder(root);
    for (const char* sub : {"cur", "new", "tmp"})
        fuzz::Require(QDir(root).mkdir(QLatin1String(sub)), "the fuzz world cannot make the Maildir");
    const QString file = root + QStringLiteral("/new/1173081840.M1P1.fuzzhost");
    fuzz::WriteFile(file, message);
    struct utimbuf times { 1173081840, 1173081840 };
    fuzz::Require(::utime(QFile::encodeName(file).constData(), &times) == 0, "the fuzz world cannot date the mail");
}

// The world's files outside the Maildir and the roster folder.
fuzz::FileTree outsideMail(const fuzz::World& world)
{
    return fuzz::Snapshot(world.root, [](const QString& path) {
        return path.startsWith(QStringLiteral("Maildir/")) || path.startsWith(QStringLiteral("rosters/"));
    });
}

bool isInside(const QString& path, const QString& folder)
{
    return QFileInfo(path).absolutePath() == QDir::cleanPath(folder);
}

void fuzzMailMessage(const fuzz::World& world, const QByteArray& message)
{
    fuzz::EmptyFolder(world.rosterFolder);
    deliver(world, message);
    const fuzz::FileTree others = outsideMail(world);

    const pim::MailNamespace ns(maildir(world));
    const std::optional<pim::MailFolder> inbox = ns.GetDefaultFolder(pim::olFolderInbox);
    fuzz::Require(inbox.has_value(), "the inbox is missing");
    std::optional<pim::MailItem> mail = inbox->Items().Item(1);
    fuzz::Require(mail.has_value() && inbox->Items().Count() == 1, "the delivered mail is not the inbox's one mail");

    const QString subject = mail->Subject();
    if (!subject.isEmpty()) {
        const std::optional<pim::MailItem> found = inbox->Items().Find(subject);
        fuzz::Require(found && found->FilePath() == mail->FilePath(), "the mail's own subject does not find it");
    }
    const QDateTime received = mail->ReceivedTime();
    fuzz::Require(received.isValid(), "the mail has no received time");

    const pim::MailAttachments attachments = mail->Attachments();
    const int count = attachments.Count();
    fuzz::Require(!attachments.Item(0) && !attachments.Item(count + 1), "an attachment outside 1..Count");
    int saved = 0;
    for (int i = 1; i <= count; ++i) {
        const std::optional<pim::MailAttachment> attachment = attachments.Item(i);
        fuzz::Require(attachment.has_value(), "an attachment within 1..Count is missing");
        attachment->DisplayName();
        if (i > kSavedAttachments)
            continue;
        const std::optional<QString> path = modMailSearch::SaveRosterAttachment(
            *attachment, world.rosterFolder, modMailSearch::RosterFileName(received, true));
        if (path) {
            fuzz::Require(isInside(*path, world.rosterFolder), "an attachment was saved outside the roster folder");
            ++saved;
        }
    }
    fuzz::Require(QDir(world.rosterFolder).entryList(QDir::Files | QDir::Hidden).size() == saved,
                  "the roster folder holds other files than the saved attachments");

    const std::optional<pim::MailFolder> filed = inbox->Folders().Add(QStringLiteral("TYR-Dienstpl\u00e4ne"));
    fuzz::Require(filed.has_value(), "the roster mail folder could not be made");
    fuzz::Require(mail->Move(*filed), "the mail could not be filed");
    fuzz::Require(fuzz::ReadFile(mail->FilePath()) == message, "the filed mail is not the delivered one");
    fuzz::Require(mail->Subject() == subject, "the filed mail has another subject");

    if (const std::optional<pim::MailFolder> named = inbox->Folders().Add(subject)) {
        fuzz::Require(isInside(named->Directory(), maildir(world)), "a folder was made outside the Maildir");
        fuzz::Require(named->Name() == subject && pim::DecodeMailboxName(pim::EncodeMailboxName(subject)) == subject,
                      "a folder's name reads back otherwise");
        const std::optional<pim::MailFolder> again = inbox->Folders().Item(subject);
        fuzz::Require(again && *again == *named, "a folder made is not found by its name");
    }
    fuzz::Require(mail->Delete(), "the filed mail could not be deleted");

    fuzz::Require(outsideMail(world) == others, "a file was written outside the Maildir and the roster folder");
}

} // namespace

QUILLFARE_FUZZ_TARGET(false, fuzzMailMessage)
