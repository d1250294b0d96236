/*
 * Reads and changes a Maildir++ mail store on disk. The namespace root, holding cur and new, is
 * the inbox; each subfolder is a directory ".a.b" below the root whose levels are IMAP modified
 * UTF-7 names, and folder and item lists are rebuilt from the directories on every call. Mails are
 * moved, copied and saved through files written whole and synced, then renamed without replacing
 * an existing name. Attachments are read through the MIME adapter from the file's bytes, and
 * PickFolder hands a request to the folder-picking form through a global pointer.
 */
#include "platform/pim/MailStore.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/log/Log.h"
#include "platform/pim/MailMime_p.h"
#include "platform/registry/Registry.h"
#include "platform/sysinfo/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace quillfare::pim {
namespace {

// --- modified UTF-7 -------------------------------------------------------------

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+,";

// Returns the position of c in the modified base64 alphabet, where ',' takes the place of '/', or
// -1 for any other byte.
int base64Value(char c)
{
    const char* p = std::find(kBase64, kBase64 + 64, c);
    return p == kBase64 + 64 ? -1 : int(p - kBase64);
}

// --- files -----------------------------------------------------------------------

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

bool isDirectory(const QString& path)
{
    // stat follows symbolic links, so a link to a directory counts as one.
    struct stat st { };
    return ::stat(native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes `bytes` to a new file `path` (never an existing one) and flushes it
// to disk; `mtime`, when given, becomes its modification time. A failure
// leaves no file behind.
// Writes every byte to `fd` and flushes it to disk.
bool writeAllAndSync(int fd, const QByteArray& bytes)
{
    // A write interrupted by a signal is retried; a write that returns 0 or fails otherwise ends
    // the loop as a failure, and fsync runs only when every byte went out.
    bool ok = true;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    return ok && ::fsync(fd) == 0;
}

// O_EXCL makes the open fail when the path exists, and that case returns before the unlink, so an
// existing file is never touched. The access time is set to now and the modification time to
// mtime; any failure after the open, close included, removes the new file.
bool writeNewFile(const QString& path, const QByteArray& bytes, const struct timespec* mtime = nullptr)
{
    const QByteArray name = native(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = writeAllAndSync(fd, bytes);
    if (ok && mtime) {
        const struct timespec times[2] = { { 0, UTIME_NOW }, *mtime };
        ok = ::futimens(fd, times) == 0;
    }
    ok = (::close(fd) == 0) && ok;
    if (!ok)
        ::unlink(name.constData());
    return ok;
}

// A Maildir unique name: seconds, microseconds, process, a counter and the
// host, so that no two deliveries anywhere pick the same name.
QByteArray uniqueName()
{
    // The counter is atomic, so two threads in one process within the same microsecond still get
    // different names.
    static std::atomic<unsigned> counter { 0 };
    struct timeval tv { };
    ::gettimeofday(&tv, nullptr);
    QByteArray host = QSysInfo::machineHostName().toUtf8();
    // A '/' would split the name into directories and a ':' would start the info part that baseOf
    // and infoOf look for, so both become backslash-escaped octal codes.
    host.replace("/", "\\057").replace(":", "\\072");
    if (host.isEmpty())
        host = "localhost";
    return QByteArray::number(qint64(tv.tv_sec)) + ".M" + QByteArray::number(qint64(tv.tv_usec)) + "P"
        + QByteArray::number(qint64(::getpid())) + "Q" + QByteArray::number(++counter) + "." + host;
}

// A message file name splits into the unique name and the info (":2,FLAGS").
QString baseOf(const QString& fileName)
{
    // Splits at the first colon: "X:2,S" gives "X" here and ":2,S" from infoOf; a name without a
    // colon has an empty info.
    const qsizetype colon = fileName.indexOf(QLatin1Char(':'));
    return colon < 0 ? fileName : fileName.left(colon);
}

QString infoOf(const QString& fileName)
{
    const qsizetype colon = fileName.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : fileName.mid(colon);
}

// Renames `from` to `to` unless `to` exists; never leaves the mail in both
// places or in neither.
bool renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray src = native(from), dst = native(to);
    // RENAME_NOREPLACE fails with EEXIST when the target exists; only EINVAL or ENOSYS, where the
    // file system or kernel lacks the flag, lead to the fallback.
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without RENAME_NOREPLACE: link, then drop the old name.
    if (::link(src.constData(), dst.constData()) != 0)
        return false;
    // link already fails when the target exists, so the fallback keeps the no-replace rule; if the
    // old name cannot be dropped, the new link goes again and the mail stays only at its source.
    if (::unlink(src.constData()) != 0) {
        ::unlink(dst.constData());
        return false;
    }
    return true;
}

// Reads a message file's header block without reading a large body.
QByteArray readHeaderBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    // Reads 16 KiB at a time and searches the whole buffer each round, so a blank line split
    // across two reads is still found; the result may hold part of the body, and a file that
    // cannot be opened gives an empty array.
    while (!f.atEnd()) {
        bytes += f.read(16384);
        if (bytes.contains("\n\n") || bytes.contains("\r\n\r\n"))
            break;
    }
    return bytes;
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool isInboxName(const QString& name)
{
    // The inbox answers to "Inbox" and to "Posteingang", in any case.
    return name.compare(QLatin1String("Inbox"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("Posteingang"), Qt::CaseInsensitive) == 0;
}

// Makes a Maildir folder directory with its three subdirectories and the
// Maildir++ marker file; all or nothing.
bool makeMaildirFolder(const QString& dir)
{
    // An existing directory makes mkdir fail, and returning here keeps the removal below away from
    // an existing folder.
    if (::mkdir(native(dir).constData(), 0700) != 0)
        return false;
    const QStringList subs = { QStringLiteral("tmp"), QStringLiteral("new"), QStringLiteral("cur") };
    bool ok = true;
    for (const QString& sub : subs)
        ok = ok && ::mkdir(native(dir + QLatin1Char('/') + sub).constData(), 0700) == 0;
    // The empty marker file goes in last; any failure removes the whole tree made so far.
    ok = ok && writeNewFile(dir + QStringLiteral("/maildirfolder"), QByteArray());
    if (!ok) {
        qCWarning(lcPlatform, "Mail folder %s could not be created", qPrintable(dir));
        QDir(dir).removeRecursively();
    }
    return ok;
}

// Subscribes the folder whose directory names below the inbox are `raw`:
// mail programs that read the Maildir through an IMAP server show only the
// folders listed in the Maildir's file "subscriptions", one IMAP name a line
// (Dovecot's form; after its header "V<tab>2" the levels of a name are
// separated by tabs instead of dots). A name listed already is not added
// again, and the other lines stay byte for byte. The new file is written
// under Dovecot's own lock name, "subscriptions.lock", and renamed over the
// old one: a server updating the file at the same time is never overwritten,
// and a crash leaves the old file whole.
bool subscribe(const QString& root, const QList<QByteArray>& raw)
{
    const QString path = root + QStringLiteral("/subscriptions");
    const QByteArray lock = native(path + QStringLiteral(".lock"));
    // The lock is created exclusively; when it already exists the file is being updated elsewhere
    // and this call gives up without waiting.
    const int fd = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(lcPlatform, "Subscriptions of %s are locked; folder %s not subscribed", qPrintable(root),
            raw.join('.').constData());
        return false;
    }
    // Ends without a change: the lock goes, the file stays as it was.
    auto unchanged = [&](bool result) {
        ::close(fd);
        ::unlink(lock.constData());
        return result;
    };
    QByteArray content;
    struct stat old { };
    const bool exists = ::stat(native(path).constData(), &old) == 0;
    if (exists) {
        const std::optional<QByteArray> read = readAll(path);
        if (!read)
            return unchanged(false);
        content = *read;
    }
    const QByteArray version2 = "V\t2\n\n";
    // The versioned form is known by its header and blank line; any other content is read as one
    // dot-separated name per line.
    const bool tabbed = content.startsWith(version2);
    const QByteArray name = raw.join(tabbed ? '\t' : '.');
    for (QByteArray line : content.mid(tabbed ? version2.size() : 0).split('\n')) {
        // Lines are compared without a trailing CR, so a file with CRLF line ends still finds a
        // name already listed.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line == name)
            return unchanged(true);
    }
    // A last line without a line end gets one, so the new name starts its own line.
    if (!content.isEmpty() && !content.endsWith('\n'))
        content += '\n';
    content += name + '\n';
    // The new content is written into the lock file itself; the old file's permission bits are
    // copied onto it so the rename keeps them.
    if (!writeAllAndSync(fd, content) || (exists && ::fchmod(fd, old.st_mode & 07777) != 0))
        return unchanged(false);
    if (::close(fd) != 0 || ::rename(lock.constData(), native(path).constData()) != 0) {
        ::unlink(lock.constData());
        return false;
    }
    return true;
}

// Set only while PickFolder shows the form, so CurrentFolderPick gives null at every other time.
FolderPickRequest* currentPick = nullptr;

} // namespace

// --- modified UTF-7 -------------------------------------------------------------

QByteArray EncodeMailboxName(const QString& name)
{
    // Printable ASCII stays as it is, with '&' written as "&-"; each run of other characters
    // becomes '&', its UTF-16 big-endian bytes in modified base64, and '-'. For example "é"
    // (U+00E9) gives the bytes 00 E9, the six-bit groups 0 and 14 and the last four bits padded to
    // 36, so "&AOk-".
    QByteArray out;
    for (qsizetype i = 0; i < name.size();) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0x20 && c <= 0x7e) {
            out += char(c);
            if (c == u'&')
                out += '-';
            ++i;
            continue;
        }
        // A run of other characters: their UTF-16 in modified base64.
        QByteArray utf16;
        for (; i < name.size(); ++i) {
            const char16_t u = name.at(i).unicode();
            if (u >= 0x20 && u <= 0x7e)
                break;
            utf16 += char(u >> 8);
            utf16 += char(u & 0xff);
        }
        out += '&';
        quint32 bits = 0;
        int count = 0;
        for (char byte : utf16) {
            bits = (bits << 8) | quint8(byte);
            count += 8;
            while (count >= 6) {
                count -= 6;
                out += kBase64[(bits >> count) & 0x3f];
            }
        }
        // Leftover bits are padded with zeros on the right to fill one more character.
        if (count > 0)
            out += kBase64[(bits << (6 - count)) & 0x3f];
        out += '-';
    }
    return out;
}

// Refuses anything EncodeMailboxName could not have made: bytes outside printable ASCII, a '&'
// without a closing '-', a character outside the alphabet, or a run that does not end on whole
// UTF-16 units. Tracing "&AOk-": A=0 and O=14 give 12 bits, the byte 00 is taken and 4 bits stay;
// k=36 makes 10 bits, the byte E9 is taken and the 2 leftover bits are 0, so the result is "é".
std::optional<QString> DecodeMailboxName(const QByteArray& encoded)
{
    QString out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (quint8(c) < 0x20 || quint8(c) > 0x7e)
            return std::nullopt;
        if (c != '&') {
            out += QLatin1Char(c);
            continue;
        }
        const qsizetype end = encoded.indexOf('-', i + 1);
        if (end < 0)
            return std::nullopt;
        // "&-" stands for a literal '&'.
        if (end == i + 1) {
            out += QLatin1Char('&');
            i = end;
            continue;
        }
        quint32 bits = 0;
        int count = 0;
        QByteArray utf16;
        for (qsizetype k = i + 1; k < end; ++k) {
            const int v = base64Value(encoded.at(k));
            if (v < 0)
                return std::nullopt;
            bits = (bits << 6) | quint32(v);
            count += 6;
            if (count >= 8) {
                count -= 8;
                utf16 += char((bits >> count) & 0xff);
            }
        }
        // Leftover bits must be zero padding, and the bytes whole UTF-16 units.
        if (count >= 6 || (bits & ((1u << count) - 1)) != 0 || utf16.size() % 2 != 0)
            return std::nullopt;
        for (qsizetype k = 0; k < utf16.size(); k += 2)
            out += QChar(char16_t((quint8(utf16.at(k)) << 8) | quint8(utf16.at(k + 1))));
        i = end;
    }
    return out;
}

// --- attachments ------------------------------------------------------------------

std::optional<MailAttachment> MailAttachments::Item(int index) const
{
    // Attachments count from 1 here, while the index kept inside each attachment counts from 0.
    if (index < 1 || index > Count())
        return std::nullopt;
    return items_.at(index - 1);
}

bool MailAttachment::SaveAsNewFile(const QString& path) const
{
    // A default-made attachment holds no message bytes and saves nothing.
    if (!message_)
        return false;
    const std::optional<QByteArray> content = mailmime::AttachmentContent(*message_, index_);
    if (!content) {
        qCWarning(lcPlatform, "Attachment %s could not be decoded", qPrintable(name_));
        return false;
    }
    // writeNewFile refuses an existing path, so this never overwrites a file.
    return writeNewFile(path, *content);
}

bool MailAttachment::SaveAsFile(const QString& path) const
{
    // Written beside the target under a name of our own, then renamed over it.
    const QFileInfo target(path);
    // The part file sits in the target's own directory under a hidden unique name, so the rename
    // stays on one file system and replaces the target in one step; a failed rename removes the
    // part file.
    const QString part = target.absolutePath() + QStringLiteral("/.") + target.fileName()
        + QStringLiteral(".") + QString::fromLatin1(uniqueName()) + QStringLiteral(".part");
    if (!SaveAsNewFile(part))
        return false;
    if (::rename(native(part).constData(), native(target.absoluteFilePath()).constData()) != 0) {
        ::unlink(native(part).constData());
        return false;
    }
    return true;
}

// --- folders -----------------------------------------------------------------------

MailFolder::MailFolder(QString root, Kind kind, QStringList names, QList<QByteArray> raw)
    : root_(std::move(root))
    , kind_(kind)
    , names_(std::move(names))
    , raw_(std::move(raw))
{
}

QString MailFolder::Name() const
{
    // The store is named after its root directory, the inbox always "Inbox", and a subfolder by
    // the decoded name of its last level.
    switch (kind_) {
    case Kind::Store:
        return QFileInfo(root_).fileName();
    case Kind::Inbox:
        return QStringLiteral("Inbox");
    case Kind::Subfolder:
        break;
    }
    return names_.last();
}

std::optional<MailFolder> MailFolder::Parent() const
{
    switch (kind_) {
    case Kind::Store:
        return std::nullopt;
    case Kind::Inbox:
        return MailFolder(root_, Kind::Store);
    case Kind::Subfolder:
        break;
    }
    // A subfolder one level deep hangs below the inbox; a deeper one drops its last decoded and
    // raw name.
    if (names_.size() == 1)
        return MailFolder(root_, Kind::Inbox);
    return MailFolder(root_, Kind::Subfolder, names_.mid(0, names_.size() - 1), raw_.mid(0, raw_.size() - 1));
}

QString MailFolder::Directory() const
{
    switch (kind_) {
    case Kind::Store:
        return QString();
    case Kind::Inbox:
        return root_;
    case Kind::Subfolder:
        break;
    }
    // Built from the raw names, not the decoded ones, so it matches the disk: raw names "Work" and
    // "Old" give root/.Work.Old. The store has no directory of its own and gives an empty string.
    QByteArray dir = ".";
    for (qsizetype i = 0; i < raw_.size(); ++i)
        dir += (i ? "." : "") + raw_.at(i);
    return root_ + QLatin1Char('/') + QFile::decodeName(dir);
}

MailFolders MailFolder::Folders() const
{
    return MailFolders(root_, *this);
}

MailItems MailFolder::Items() const
{
    return MailItems(*this);
}

QList<MailFolder> MailFolders::list() const
{
    QList<MailFolder> result;
    // Without a parent the list holds the store itself, and only when the root is a Maildir; below
    // the store there is only the inbox.
    if (!parent_) {
        if (MailNamespace(root_).IsAvailable())
            result.append(MailFolder(root_, MailFolder::Kind::Store));
        return result;
    }
    const MailFolder& parent = *parent_;
    if (parent.kind_ == MailFolder::Kind::Store) {
        result.append(MailFolder(root_, MailFolder::Kind::Inbox));
        return result;
    }
    // Every ".a.b.c" directory whose leading names are the parent's shows the
    // next name as a child, also when ".a.b" itself is missing (Maildir++
    // allows that; such a folder holds no mail).
    QList<QByteArray> children;
    // Hidden is needed because every folder directory name starts with a dot.
    const QStringList entries = QDir(root_).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        if (!name.startsWith('.'))
            continue;
        const QList<QByteArray> parts = name.mid(1).split('.');
        // A name with an empty level, such as "..a" or ".a.", is no folder.
        if (std::any_of(parts.begin(), parts.end(), [](const QByteArray& p) { return p.isEmpty(); }))
            continue;
        // With parent raw name "Work", ".Work.Old" and ".Work.Old.X" both give the child "Old",
        // once, while ".Work" itself and ".Home" give nothing. Below the inbox the parent has no
        // raw names, so the first level of every directory counts.
        if (parts.size() <= parent.raw_.size() || parts.mid(0, parent.raw_.size()) != parent.raw_)
            continue;
        const QByteArray child = parts.at(parent.raw_.size());
        if (!children.contains(child))
            children.append(child);
    }
    for (const QByteArray& raw : children) {
        // A name that is not modified UTF-7 was written by a program that
        // keeps names in UTF-8.
        const QString name = DecodeMailboxName(raw).value_or(QString::fromUtf8(raw));
        result.append(MailFolder(root_, MailFolder::Kind::Subfolder, parent.names_ + QStringList { name },
            parent.raw_ + QList<QByteArray> { raw }));
    }
    // By name ignoring case, then by exact name on a tie, so "A" comes before "a" whatever order
    // the directory listing had.
    std::sort(result.begin(), result.end(), [](const MailFolder& a, const MailFolder& b) {
        const int byCase = a.Name().compare(b.Name(), Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a.Name() < b.Name();
    });
    return result;
}

// Count and both Item overloads list the directories again, so they reflect the disk at the moment
// of the call.
int MailFolders::Count() const
{
    return int(list().size());
}

std::optional<MailFolder> MailFolders::Item(int index) const
{
    const QList<MailFolder> folders = list();
    if (index < 1 || index > folders.size())
        return std::nullopt;
    return folders.at(index - 1);
}

std::optional<MailFolder> MailFolders::Item(const QString& name) const
{
    for (const MailFolder& f : list()) {
        // The inbox is found under either of its names in any case; other folders need the exact
        // decoded name.
        if (f.kind() == MailFolder::Kind::Inbox ? isInboxName(name) : f.Name() == name)
            return f;
    }
    return std::nullopt;
}

std::optional<MailFolder> MailFolders::Add(const QString& name)
{
    // Only the inbox and subfolders take children, and an empty name is refused.
    if (!parent_ || parent_->kind_ == MailFolder::Kind::Store || name.isEmpty())
        return std::nullopt;
    // A dot would split the name into levels on disk, and a slash or backslash would lead out of
    // the folder's directory.
    for (const QChar c : name) {
        if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    if (Item(name))
        return std::nullopt;
    const MailFolder folder(root_, MailFolder::Kind::Subfolder, parent_->names_ + QStringList { name },
        parent_->raw_ + QList<QByteArray> { EncodeMailboxName(name) });
    if (!makeMaildirFolder(folder.Directory()))
        return std::nullopt;
    // A failed subscription is only logged; the folder exists and is returned.
    if (!subscribe(root_, folder.raw_))
        qCWarning(lcPlatform, "Mail folder %s was created but could not be subscribed", qPrintable(folder.Directory()));
    return folder;
}

// --- items -------------------------------------------------------------------------

QList<MailItem> MailItems::list() const
{
    struct Entry {
        MailItem item;
        QDateTime received;
        QString fileName;
    };
    std::vector<Entry> entries;
    const QString dir = folder_.Directory();
    // The store has no directory and so holds no mail.
    if (dir.isEmpty())
        return {};
    // new is read before cur; a missing subdirectory lists nothing.
    for (const char* sub : { "new", "cur" }) {
        QDir d(dir + QLatin1Char('/') + QLatin1String(sub));
        for (const QString& file : d.entryList(QDir::Files)) {
            MailItem item(folder_, d.filePath(file));
            const QDateTime received = item.ReceivedTime();
            entries.push_back({ std::move(item), received, file });
        }
    }
    // Oldest received first, by file name when two mails share a time; stable_sort keeps new
    // before cur when both keys are equal.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.received != b.received)
            return a.received < b.received;
        return a.fileName < b.fileName;
    });
    QList<MailItem> result;
    for (Entry& e : entries)
        result.append(std::move(e.item));
    return result;
}

int MailItems::Count() const
{
    return int(list().size());
}

std::optional<MailItem> MailItems::Item(int index) const
{
    const QList<MailItem> items = list();
    if (index < 1 || index > items.size())
        return std::nullopt;
    return items.at(index - 1);
}

namespace {
bool hasSubject(const MailItem& item, const QString& subject)
{
    // Only the header block of each file is read, not the whole mail.
    const std::optional<mailmime::Headers> headers = mailmime::ReadHeaders(readHeaderBytes(item.FilePath()));
    return headers && headers->subject == subject;
}
} // namespace

std::optional<MailItem> MailItems::Find(const QString& subject) const
{
    // Returns the first match in list order, the mail received first.
    for (const MailItem& item : list()) {
        if (hasSubject(item, subject))
            return item;
    }
    return std::nullopt;
}

QList<MailItem> MailItems::FindAll(const QString& subject) const
{
    QList<MailItem> found;
    for (const MailItem& item : list()) {
        if (hasSubject(item, subject))
            found.append(item);
    }
    return found;
}

QString MailItem::Subject() const
{
    // A file that cannot be read or parsed has an empty subject.
    const std::optional<mailmime::Headers> headers = mailmime::ReadHeaders(readHeaderBytes(path_));
    return headers ? headers->subject : QString();
}

QDateTime MailItem::ReceivedTime() const
{
    struct stat st { };
    // The file's modification time comes first; only when stat fails or gives 0 is the Date header
    // used, and a mail with neither has an invalid time.
    if (::stat(native(path_).constData(), &st) == 0 && st.st_mtime > 0)
        return QDateTime::fromSecsSinceEpoch(qint64(st.st_mtime), clock::SystemZone());
    const std::optional<mailmime::Headers> headers = mailmime::ReadHeaders(readHeaderBytes(path_));
    if (headers && headers->date.isValid())
        return headers->date.toTimeZone(clock::SystemZone());
    return QDateTime();
}

MailAttachments MailItem::Attachments() const
{
    MailAttachments result;
    // A file that cannot be read or parsed has no attachments.
    std::optional<QByteArray> bytes = readAll(path_);
    if (!bytes)
        return result;
    const std::optional<QList<mailmime::Attachment>> parts = mailmime::Attachments(*bytes);
    if (!parts)
        return result;
    // The bytes are held once and shared by every attachment, so each can be decoded later without
    // reading the file again.
    const auto message = std::make_shared<const QByteArray>(std::move(*bytes));
    for (qsizetype i = 0; i < parts->size(); ++i) {
        MailAttachment a;
        a.message_ = message;
        // The 0-based position in the adapter's order, which AttachmentContent expects.
        a.index_ = int(i);
        a.name_ = parts->at(i).name;
        a.mimeType_ = parts->at(i).mimeType;
        a.damaged_ = parts->at(i).damaged;
        result.items_.append(std::move(a));
    }
    return result;
}

std::optional<MailItem> MailItem::Copy() const
{
    const std::optional<QByteArray> bytes = readAll(path_);
    struct stat st { };
    if (!bytes || ::stat(native(path_).constData(), &st) != 0)
        return std::nullopt;
    const QString dir = folder_.Directory();
    const QString tmpDir = dir + QStringLiteral("/tmp");
    // A missing tmp directory is made.
    if (!isDirectory(tmpDir) && ::mkdir(native(tmpDir).constData(), 0700) != 0)
        return std::nullopt;

    const QFileInfo source(path_);
    const QString base = QString::fromLatin1(uniqueName());
    const QString staged = tmpDir + QLatin1Char('/') + base;
    // The copy gets a fresh unique name and keeps the original's modification time, so its
    // received time and its place in the list match the original.
    if (!writeNewFile(staged, *bytes, &st.st_mtim))
        return std::nullopt;
    // Into the same subdirectory as the original (new/ or cur/), same flags.
    const QString placed = source.absolutePath() + QLatin1Char('/') + base + infoOf(source.fileName());
    // Fails rather than replace a mail that already has the name; the staged file is removed then.
    if (!renameNoReplace(staged, placed)) {
        ::unlink(native(staged).constData());
        return std::nullopt;
    }
    // The copy stays in the same folder as the original.
    return MailItem(folder_, placed);
}

bool MailItem::Move(const MailFolder& target)
{
    const QString targetDir = target.Directory();
    // The store has no directory and cannot take mail.
    if (targetDir.isEmpty())
        return false;
    const QString cur = targetDir + QStringLiteral("/cur");
    // The target must be a folder that holds mail; a missing one is not made.
    if (!isDirectory(cur))
        return false;
    const QFileInfo source(path_);
    // A mail already in the target's cur stays put; one in the target's new is still moved into
    // cur.
    if (source.absolutePath() == cur)
        return true;
    QString info = infoOf(source.fileName());
    // A name in new may have no info part, while cur needs one, so ":2," with no flags is added.
    if (info.isEmpty())
        info = QStringLiteral(":2,");
    QString base = baseOf(source.fileName());
    // Up to three tries: each EEXIST clash takes a fresh unique base, any other error stops at
    // once.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString placed = cur + QLatin1Char('/') + base + info;
        if (renameNoReplace(path_, placed)) {
            // The item follows the mail, so later calls on it use the new path and folder.
            path_ = placed;
            folder_ = target;
            return true;
        }
        // Another mail of the same name in the target: take a fresh name.
        if (errno != EEXIST)
            break;
        base = QString::fromLatin1(uniqueName());
    }
    qCWarning(lcPlatform, "Mail %s could not be moved to %s", qPrintable(path_), qPrintable(targetDir));
    return false;
}

bool MailItem::Delete()
{
    const QString trashName = QStringLiteral("Trash");
    // Only a top-level folder named "Trash" counts as the trash: a mail there is removed for good,
    // while mail in any other folder, a nested "Trash" included, is moved to it.
    if (folder_.kind() == MailFolder::Kind::Subfolder && folder_.names_ == QStringList { trashName })
        return ::unlink(native(path_).constData()) == 0;
    MailFolder inbox(folder_.root_, MailFolder::Kind::Inbox);
    std::optional<MailFolder> trash = inbox.Folders().Item(trashName);
    // A missing trash is made; if it can be neither found nor made, nothing is deleted.
    if (!trash)
        trash = inbox.Folders().Add(trashName);
    return trash && Move(*trash);
}

// --- namespace ---------------------------------------------------------------------

MailNamespace::MailNamespace(const QString& maildir)
    : root_(QDir::cleanPath(maildir))
{
}

MailNamespace MailNamespace::Default()
{
    // Read from the "Maildir" platform setting, with the home's Maildir as default; a leading "~/"
    // is expanded to the home directory.
    QString path = registry::PlatformSetting(
        QStringLiteral("Maildir"), QDir::home().filePath(QStringLiteral("Maildir")));
    if (path.startsWith(QStringLiteral("~/")))
        path = QDir::home().filePath(path.mid(2));
    return MailNamespace(path);
}

bool MailNamespace::IsAvailable() const
{
    // A root counts as a Maildir when it has cur and new; tmp is not checked.
    return isDirectory(root_ + QStringLiteral("/cur")) && isDirectory(root_ + QStringLiteral("/new"));
}

std::optional<MailFolder> MailNamespace::GetDefaultFolder(int folderType) const
{
    // Only the inbox is offered as a default folder.
    if (folderType != olFolderInbox || !IsAvailable())
        return std::nullopt;
    return MailFolder(root_, MailFolder::Kind::Inbox);
}

MailFolders MailNamespace::Folders() const
{
    return MailFolders(root_, std::nullopt);
}

FolderPickRequest* CurrentFolderPick()
{
    return currentPick;
}

std::optional<MailFolder> MailNamespace::PickFolder() const
{
    // Refuses while another pick is running, so at most one request is published at a time.
    if (!IsAvailable() || currentPick)
        return std::nullopt;
    // The request lives on this stack frame and currentPick points to it only while showForm runs;
    // the form reaches it through CurrentFolderPick, and whatever chosen holds when showForm
    // returns is the answer.
    FolderPickRequest request { *this, std::nullopt };
    currentPick = &request;
    ui().showForm(forms::frmPickFolder, true);
    currentPick = nullptr;
    return request.chosen;
}

} // namespace quillfare::pim
