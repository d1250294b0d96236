#include "platform/files/FileSystem.h"

#include "platform/log/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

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
    while (p < pattern.size() && pattern.at(p) == u'*')
        ++p;
    return p == pattern.size();
}

QStringList sortedNames(const QString& folder, QDir::Filters filters)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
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
    if (!fs::is_directory(fs::symlink_status(root, ec)))
        return;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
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
    if (!fs::is_regular_file(toPath(from), ec)) {
        qCWarning(lcPlatform, "Copy %s: no such file", qPrintable(from));
        return false;
    }
    if (!fs::copy_file(toPath(from), toPath(to), options, ec) || ec) {
        warn("Copy to", to, ec);
        return false;
    }
    return true;
}

bool DeleteFile(const QString& path)
{
    std::error_code ec;
    const fs::path p = toPath(path);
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
    options |= overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    fs::create_directories(toPath(to), ec);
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
    if (!fs::is_directory(st))
        return false;
    makeTreeRemovable(p);
    fs::remove_all(p, ec);
    if (ec) {
        warn("Delete folder", path, ec);
        return false;
    }
    return true;
}

} // namespace quillfare::files
