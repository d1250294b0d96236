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

// "exedatum": the companion program's last-modified time in the general date
// form; a missing file keeps the stored value.
void storeCompanionDate()
{
    const std::optional<QDateTime> modified = files::FileDateTime(files::ProgramFile(QStringLiteral("Tavimbra.exe")));
    if (!modified)
        return;
    basic::ResumeNext([&] {
        const QString text = basic::Format(
            basic::Variant(basic::ToDate(modified->toTimeZone(clock::SystemZone()))), QString());
        if (!registry::SaveSetting(QLatin1String(settings::AppName), QLatin1String(settings::SectionName),
                QStringLiteral("exedatum"), text))
            qCWarning(lcSources, "exedatum could not be stored");
    });
}

QString staysInInbox(const QString& first)
{
    return first + QLatin1Char('\n') + Text(443);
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
    const QString subject = setup.txtbetreff;
    const pim::MailItems items = inbox->Items();
    std::optional<pim::MailItem> found = items.Find(subject);
    if (!found)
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

    // Each mail is filed first and its rosters saved from the filed mail: a
    // mail that cannot be filed keeps its rosters unsaved and stops the
    // search, so a later search never saves them twice.
    for (; found; found = items.Find(subject)) {
        pim::MailItem mail = *found;
        QDateTime received = mail.ReceivedTime();
        if (!received.isValid())
            received = clock::Now();
        ui().progressSetText(Text(446));
        if (!mail.Move(*target))
            return staysInInbox(Text(442) + QLatin1Char(' ') + targetPath);

        const pim::MailAttachments attachments = mail.Attachments();
        if (attachments.Count() > 0)
            ui().progressSetText(Text(445));
        for (int i = attachments.Count(); i >= 1; --i) {
            const std::optional<pim::MailAttachment> attachment = attachments.Item(i);
            // Only a name ending exactly in ".pdf" is a roster.
            if (!attachment || !attachment->DisplayName().endsWith(QLatin1String(".pdf"), Qt::CaseSensitive))
                continue;
            if (!SaveRosterAttachment(*attachment, rosterFolder, RosterFileName(received, german)))
                qCWarning(lcSources, "Roster attachment %s of %s not saved; it stays in the filed mail",
                    qPrintable(attachment->DisplayName()), qPrintable(mail.FilePath()));
        }
    }
    return {};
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

std::optional<QString> SaveRosterAttachment(const pim::MailAttachment& attachment, const QString& folder,
    const QString& fileName)
{
    const QString extension = QStringLiteral(".pdf");
    const QString stem = fileName.endsWith(extension) ? fileName.chopped(extension.size()) : fileName;
    const QString suffix = fileName.endsWith(extension) ? extension : QString();
    const QDir dir(folder);
    for (int n = 1; n <= 999; ++n) {
        const QString path = dir.filePath(n == 1 ? fileName : QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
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
