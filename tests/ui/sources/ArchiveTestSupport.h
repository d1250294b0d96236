#pragma once

#include "platform/registry/Registry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Small file helpers for the archive tests: a roster folder known to the
// registry, files with known contents, and what a folder holds.
namespace quillfare::test::archive {

inline void setRosterFolder(const QString& folder)
{
    registry::RegSetValueEx(registry::HKEY_CURRENT_USER, QString::fromLatin1(registry::RosterFolderKey),
                            QStringLiteral("Path"), registry::StringValue(folder));
}

inline QString write(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(contents);
    return path;
}

inline QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

inline bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

// Lets a form's own unloading run to its end.
inline void flushUnloads()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace quillfare::test::archive
