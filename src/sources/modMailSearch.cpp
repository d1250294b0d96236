#include "sources/modMailSearch.h"

#include "platform/basic/Basic.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/sysinfo/Clock.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace quillfare::modMailSearch {
namespace {

using modSprache::Text;

bool scanning = false;

// A file name is taken when anything carries it, a dangling link included.
bool occupied(const QString& path)
{
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

QString twoDigits(int n)
{
    return basic::Format(basic::Variant(n), QStringLiteral("0#"));
}

// A time in the general date form, as "exedatum" stores it and the user
// reads it.
QString generalDate(const QDateTime& when)
{
    return basic::Format(basic::Variant(basic::ToDate(when.toTimeZone(clock::SystemZone()))), QString());
}

// "exedatum": the companion program's last-modified time in the general date
// form; a missing file keeps the stored value.
void storeCompanionDate()
{
    const std::optional<QDateTime> modified = files::FileDateTime(files::ProgramFile(QStringLiteral("Tavimbra.exe")));
    if (!modified)
        return;
    basic::ResumeNext([&] {
        const QString text = generalDate(*modified);
        if (!registry::SaveSetting(QLatin1String(settings::AppName), QLatin1String(settings::SectionName),
                QStringLiteral("exedatum"), text))
            qCWarning(lcSources, "exedatum could not be stored");
    });
}

QString staysInInbox(const QString& first)
{
    return first + QLatin1Char('\n') + Text(443);
}

enum class Filing { Filed, KeptInInbox, NotMoved };

// Saves every roster attachment of one mail, then files the mail. A roster
// that cannot be saved whole keeps the mail in the inbox, with the rosters
// saved from it taken back, so the next search saves each of them once; a
// mail that cannot be moved is treated the same way.
Filing fileRosterMail(pim::MailItem& mail, const pim::MailFolder& target, const QString& rosterFolder, bool german,
    QString& problem)
{
    QDateTime received = mail.ReceivedTime();
    if (!received.isValid())
        received = clock::Now();
    QStringList saved;
    const auto takeBack = [&saved] {
        for (const QString& path : saved)
            files::DeleteFile(path);
    };
    const pim::MailAttachments attachments = mail.Attachments();
    if (attachments.Count() > 0)
        ui().progressSetText(Text(445));
    for (int i = attachments.Count(); i >= 1; --i) {
        const std::optional<pim::MailAttachment> attachment = attachments.Item(i);
        if (!attachment || !IsRosterAttachment(*attachment))
            continue;
        std::optional<QString> path;
        if (!attachment->IsDamaged())
            path = SaveRosterAttachment(*attachment, rosterFolder, RosterFileName(received, german));
        if (path) {
            saved << *path;
            continue;
        }
        qCWarning(lcSources, "Roster attachment %s of %s not saved; the mail stays in the inbox",
            qPrintable(attachment->DisplayName()), qPrintable(mail.FilePath()));
        problem = Text(attachment->IsDamaged() ? 531 : 532) + QLatin1Char(' ') + attachment->DisplayName()
            + QStringLiteral(" (") + generalDate(received) + QLatin1Char(')');
        takeBack();
        return Filing::KeptInInbox;
    }
    ui().progressSetText(Text(446));
    if (!mail.Move(target)) {
        takeBack();
        return Filing::NotMoved;
    }
    return Filing::Filed;
}

// Files every roster mail of the inbox. Before the first mail is touched, the
// roster folder and the target folder must both be usable; otherwise every
// mail stays where it is. Returns what the user must be told, or nothing.
QString fileRosterMails()
{
    settings::Store& setup = settings::Setup();
    ui().progressSetText(Text(444));
    const pim::MailNamespace ns = pim::MailNamespace::Default();
    const std::optional<pim::MailFolder> inbox = ns.GetDefaultFolder(pim::olFolderInbox);
    if (!inbox)
        return {};
    // The subject is compared as a value: quotes in it are ordinary characters.
    // The mails are those of the inbox now: a mail that stays, or one that
    // comes back, is not met again in this search.
    const QList<pim::MailItem> mails = inbox->Items().FindAll(setup.txtbetreff);
    if (mails.isEmpty())
        return {};

    const QString rosterFolder = registry::RosterFolder();
    if (rosterFolder.isEmpty() || !files::FolderExists(rosterFolder))
        return staysInInbox(rosterFolder.isEmpty() ? Text(440) : Text(440) + QLatin1Char(' ') + rosterFolder);

    const bool german = setup.Optdeu;
    if (setup.txtfolder.isEmpty()) {
        const std::optional<pim::MailFolder> store = inbox->Parent();
        setup.txtfolder = DefaultRosterMailFolderPath(store ? store->Name() : QString(), setup.Combo1, german);
    }
    const QString targetPath = setup.txtfolder;
    // The inbox itself or the store's top folder would leave the mail where
    // the next search finds it again.
    const std::optional<pim::MailFolder> target = ResolveFolderPath(ns, targetPath);
    if (!target || target->kind() != pim::MailFolder::Kind::Subfolder
        || !files::FolderExists(target->Directory() + QStringLiteral("/cur")))
        return staysInInbox(Text(441) + QLatin1Char(' ') + targetPath);
    // So would a folder that is the inbox under another name (a link).
    if (files::SameEntry(target->Directory() + QStringLiteral("/cur"), inbox->Directory() + QStringLiteral("/cur")))
        return staysInInbox(Text(530) + QLatin1Char(' ') + targetPath);

    QStringList problems;
    for (pim::MailItem mail : mails) {
        QString problem;
        switch (fileRosterMail(mail, *target, rosterFolder, german, problem)) {
        case Filing::Filed:
            break;
        case Filing::KeptInInbox:
            problems << problem;
            break;
        case Filing::NotMoved:
            // The folder refuses mail: the next ones would fare no better.
            problems << staysInInbox(Text(442) + QLatin1Char(' ') + targetPath);
            return problems.join(QLatin1Char('\n'));
        }
    }
    return problems.join(QLatin1Char('\n'));
}

} // namespace

std::function<bool()>& mayStartImport()
{
    static std::function<bool()> guard;
    return guard;
}

bool ScanRunning()
{
    return scanning;
}

void mnudienstplan_suchen_Click()
{
    if (scanning || (mayStartImport() && !mayStartImport()()))
        return;
    const settings::Store& setup = settings::Setup();
    if (setup.Combo1.isEmpty()) {
        ui().MsgBox(Text(322), mb::vbCritical);
        ui().showForm(forms::frmSetup, false);
        return;
    }
    if (setup.txtbetreff.isEmpty()) {
        ui().MsgBox(Text(323), mb::vbCritical);
        ui().showForm(forms::frmSetup, false);
        return;
    }
    {
        struct Running {
            Running() { scanning = true; }
            ~Running() { scanning = false; }
        } running;
        CreateRosterMailFolder();
        LTUdienstpläne_suchen();
    }
    ui().showForm(forms::frmDienstplanabfrage, false);
}

void CreateRosterMailFolder()
{
    const std::optional<pim::MailFolder> inbox
        = pim::MailNamespace::Default().GetDefaultFolder(pim::olFolderInbox);
    if (!inbox)
        return;
    const settings::Store& setup = settings::Setup();
    inbox->Folders().Add(RosterMailFolderName(setup.Combo1, setup.Optdeu));
}

void LTUdienstpläne_suchen()
{
    storeCompanionDate();
    ui().progressShow(settings::Setup().AirlineCode());
    const QString problem = fileRosterMails();
    ui().progressSetText(QString());
    ui().progressHide();
    if (!problem.isEmpty())
        ui().MsgBox(problem, mb::vbExclamation);
}

QString RosterMailFolderName(const QString& airlineCode, bool german)
{
    return airlineCode + (german ? QStringLiteral("-Dienstpl\u00e4ne") : QStringLiteral("-Rosters"));
}

QString DefaultRosterMailFolderPath(const QString& storeName, const QString& airlineCode, bool german)
{
    const QString inbox = german ? QStringLiteral("Posteingang") : QStringLiteral("Inbox");
    return QLatin1Char('\\') + storeName + QLatin1Char('\\') + inbox + QLatin1Char('\\')
        + RosterMailFolderName(airlineCode, german);
}

std::optional<pim::MailFolder> ResolveFolderPath(const pim::MailNamespace& ns, const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('\\'));
    if (parts.size() < 2)
        return std::nullopt;
    std::optional<pim::MailFolder> folder = ns.Folders().Item(parts.at(1));
    for (qsizetype i = 2; folder && i < parts.size(); ++i)
        folder = folder->Folders().Item(parts.at(i));
    return folder;
}

QString RosterFileName(const QDateTime& received, bool german)
{
    const QDate d = received.date();
    const QTime t = received.time();
    return (german ? QStringLiteral("Dienstplan") : QStringLiteral("Roster")) + twoDigits(d.day())
        + twoDigits(d.month()) + QString::number(d.year()) + twoDigits(t.hour()) + twoDigits(t.minute())
        + QStringLiteral(".pdf");
}

bool IsRosterAttachment(const pim::MailAttachment& attachment)
{
    const QString name = attachment.DisplayName();
    if (name.isEmpty())
        return attachment.MimeType() == QLatin1String("application/pdf");
    return name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

std::optional<QString> SaveRosterAttachment(const pim::MailAttachment& attachment, const QString& folder,
    const QString& fileName)
{
    const QDir dir(folder);
    // No upper bound: every taken name is skipped, and the first write that
    // fails for another reason ends the walk.
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        const QString path = dir.filePath(files::NumberedName(fileName, n));
        if (occupied(path))
            continue;
        if (attachment.SaveAsNewFile(path))
            return path;
        // Taken between the look and the write: try the next number.
        if (!occupied(path))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace quillfare::modMailSearch
