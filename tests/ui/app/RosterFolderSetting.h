#pragma once

#include "platform/registry/Registry.h"

#include <QString>

namespace quillfare::test {

// Stores `folder` where the roster-folder set-up programs put it.
inline bool setRosterFolder(const QString& folder)
{
    return registry::RegSetValueEx(registry::HKEY_CURRENT_USER, QString::fromLatin1(registry::RosterFolderKey),
                                   QStringLiteral("Path"), registry::StringValue(folder));
}

} // namespace quillfare::test
