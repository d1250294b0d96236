#pragma once

#include "platform/pim/MailStore.h"

#include <QString>

namespace quillfare::basOutlook {

// The folder's path from the store's top folder down: "\" and the name of each
// folder, e.g. "\Maildir\Inbox\TYR-Dienstpläne"; no trailing "\". The walk up
// stops at the top folder, whose parent is the namespace.
QString GetOutlookFolderPath(const pim::MailFolder& folder);

} // namespace quillfare::basOutlook
