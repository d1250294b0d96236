/*
 * File helpers built on std::filesystem, QDir/QFileInfo and POSIX calls, each reporting failure by
 * its result and a warning on the platform log category rather than by throwing. Paths are handed
 * to std::filesystem and POSIX in the 8-bit form QFile::encodeName gives. Listings come from
 * sortedNames; ListFiles filters them through MatchesPattern, and DeleteFiles deletes exactly what
 * ListFiles returns. ReplaceFileInFolder does all its work relative to one opened folder
 * descriptor: it writes a randomly named part file and then renames it onto the target.
 */
#include "platform/files/FileSystem.h"

#include "platform/log/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace quillfare::files {

namespace {
fs::path toPath(const QString& s)
{
    return fs::path(QFile::encodeName(s).toStdString());
}

void warn(const char* what, const QString& path, const std::error_code& ec)
{
    qCWarning(lcPlatform, "%s %s: %s", what, qPrintable(path), ec.message().c_str());
}

// Windows wildcard match on one pattern: "*" and "?", case-blind.
bool wildcardMatch(QStringView name, QStringView pattern)
{
    qsizetype n = 0;
    qsizetype p = 0;
    // starP and starN remember the last '*' and the name position it began at; on a mismatch the
    // star takes one more character. For "a*c" against "abbc", the star starts at n=1, 'c' fails
    // on both b's, and it then matches at n=3, leaving p at the pattern's end.
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern.at(p) == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern.at(p) == u'?' || pattern.at(p).toCaseFolded() == name.at(n).toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "abc*" matches "abc".
    while (p < pattern.size() && pattern.at(p) == u'*')
        ++p;
    return p == pattern.size();
}

QStringList sortedNames(const QString& folder, QDir::Filters filters)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // Hidden and System bring in dot-files and special entries; NoDotAndDotDot keeps "." and ".."
    // out.
    QStringList names = dir.entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

// Owner may enter, read and write every folder below `root`, so that the
// tree can be removed whatever modes it was given.
void makeTreeRemovable(const fs::path& root)
{
    std::error_code ec;
    // symlink_status makes a link to a folder count as no folder, so no modes outside the tree are
    // changed.
    if (!fs::is_directory(fs::symlink_status(root, ec)))
        return;
    // The root gets its modes first, or the iterator could not open it.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // A folder's entry comes before its contents, so its modes are widened before the walk
        // enters it; links to folders are skipped.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
}
} // namespace

bool FileExists(const QString& path)
{
    const QFileInfo fi(path);
    return fi.exists() && !fi.isDir();
}

bool FolderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool CopyFile(const QString& from, const QString& to, bool overwrite)
{
    std::error_code ec;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    // The source must be a regular file, links followed.
    if (!fs::is_regular_file(toPath(from), ec)) {
        qCWarning(lcPlatform, "Copy %s: no such file", qPrintable(from));
        return false;
    }
    // Either a false result or a set error code counts as failure; with overwrite false an
    // existing target fails.
    if (!fs::copy_file(toPath(from), toPath(to), options, ec) || ec) {
        warn("Copy to", to, ec);
        return false;
    }
    return true;
}

namespace {
// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close (a full disk) can be seen.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        // fd_ is cleared first, so the destructor does not close the descriptor a second time.
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const QByteArray& bytes)
{
    // write may take fewer bytes than asked, so it loops on the rest; EINTR is retried, and a zero
    // or negative count ends the loop with errno left for the caller.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool isPlainName(const QString& name)
{
    // Rejects anything that could name another entry or leave the folder: empty, ".", "..", any
    // '/' and NUL.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(QChar(0));
}
} // namespace

bool ReplaceFileInFolder(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // Used only in messages.
    const QString path = QDir(folder).filePath(name);
    if (folder.isEmpty() || !isPlainName(name)) {
        qCWarning(lcPlatform, "Write %s: not a file name in a folder", qPrintable(path));
        return false;
    }
    // Every step below works on the folder that was opened, by names inside
    // it: a link under `name` (or one planted while we write) is never
    // followed.
    const Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        qCWarning(lcPlatform, "Write %s: %s", qPrintable(path), std::strerror(errno));
        return false;
    }
    QByteArray part;
    int fd = -1;
    // Up to 16 random names: O_EXCL fails with EEXIST on a taken name and the next name is tried,
    // while any other error stops at once.
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        part = ".quillfare-" + QByteArray::number(QRandomGenerator::system()->generate64(), 36) + ".part";
        fd = ::openat(dir.get(), part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        qCWarning(lcPlatform, "Write %s: %s", qPrintable(path), std::strerror(errno));
        return false;
    }
    Fd file(fd);
    // fsync puts the data on disk before the name can point at it.
    bool ok = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    // close runs even after a failed write, and a failing close also fails the call.
    ok = file.close() && ok;
    ok = ok && ::renameat(dir.get(), part.constData(), dir.get(), QFile::encodeName(name).constData()) == 0;
    if (!ok) {
        // errno is kept before unlinkat can change it; unlinking the part file leaves the folder
        // as it was.
        const int error = errno;
        ::unlinkat(dir.get(), part.constData(), 0);
        qCWarning(lcPlatform, "Write %s: %s", qPrintable(path), std::strerror(error));
        return false;
    }
    return true;
}

QString NumberedName(const QString& name, int n)
{
    if (n <= 1)
        return name;
    // Only the first dot counts: "a.tar.gz" with n = 3 gives "a (3).tar.gz", and ".profile" with n
    // = 2 gives " (2).profile".
    const qsizetype dot = name.indexOf(u'.');
    const QString number = QStringLiteral(" (%1)").arg(n);
    return dot < 0 ? name + number : name.left(dot) + number + name.mid(dot);
}

bool SameEntry(const QString& a, const QString& b)
{
    struct stat sa {};
    struct stat sb {};
    // stat follows links; equal device and inode mean one entry, and a failed stat on either path
    // gives false.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool DeleteFile(const QString& path)
{
    std::error_code ec;
    const fs::path p = toPath(path);
    // symlink_status makes a link be deleted itself, never its target, and makes a link to a
    // folder count as a file.
    const fs::file_status st = fs::symlink_status(p, ec);
    if (!fs::exists(st))
        return true;
    if (fs::is_directory(st))
        return false;
    if (!fs::remove(p, ec) || ec) {
        warn("Delete", path, ec);
        return false;
    }
    return true;
}

bool MatchesPattern(const QString& name, const QString& patternList)
{
    // Empty parts are dropped, so an empty list matches nothing; each pattern is trimmed, so
    // "*.pdf; *.htm" works.
    const QStringList patterns = patternList.split(u';', Qt::SkipEmptyParts);
    for (const QString& pattern : patterns) {
        if (wildcardMatch(name, QStringView(pattern).trimmed()))
            return true;
    }
    return false;
}

QStringList ListFiles(const QString& folder, const QString& patternList)
{
    QStringList out;
    for (const QString& name : sortedNames(folder, QDir::Files)) {
        if (MatchesPattern(name, patternList))
            out << name;
    }
    return out;
}

QStringList ListFolders(const QString& folder)
{
    return sortedNames(folder, QDir::Dirs);
}

bool DeleteFiles(const QString& folder, const QString& patternList)
{
    bool ok = true;
    for (const QString& name : ListFiles(folder, patternList))
        ok = DeleteFile(QDir(folder).filePath(name)) && ok;
    return ok;
}

std::optional<QDateTime> FileDateTime(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return std::nullopt;
    return fi.lastModified();
}

bool CopyFolder(const QString& from, const QString& to, bool overwrite)
{
    std::error_code ec;
    if (!fs::is_directory(toPath(from), ec)) {
        qCWarning(lcPlatform, "Copy folder %s: no such folder", qPrintable(from));
        return false;
    }
    auto options = fs::copy_options::recursive;
    // skip_existing keeps existing target files when overwrite is false.
    options |= overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    fs::create_directories(toPath(to), ec);
    // A failure to create the target is not reported here; the copy's own error decides the
    // result.
    ec.clear();
    fs::copy(toPath(from), toPath(to), options, ec);
    if (ec) {
        warn("Copy folder to", to, ec);
        return false;
    }
    return true;
}

bool DeleteFolder(const QString& path)
{
    std::error_code ec;
    const fs::path p = toPath(path);
    const fs::file_status st = fs::symlink_status(p, ec);
    if (!fs::exists(st))
        return true;
    // A file, or a link even to a folder, gives false; links are not followed.
    if (!fs::is_directory(st))
        return false;
    // Widening the modes first lets remove_all read and empty folders that were read-only or
    // unreadable.
    makeTreeRemovable(p);
    fs::remove_all(p, ec);
    if (ec) {
        warn("Delete folder", path, ec);
        return false;
    }
    return true;
}

} // namespace quillfare::files
