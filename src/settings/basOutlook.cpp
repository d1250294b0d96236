/*
 * Builds a folder's path by starting with its own name and prepending each parent's name until
 * Parent() returns none.
 */
#include "settings/basOutlook.h"

namespace quillfare::basOutlook {

QString GetOutlookFolderPath(const pim::MailFolder& folder)
{
    QString path = QLatin1Char('\\') + folder.Name();
    for (std::optional<pim::MailFolder> parent = folder.Parent(); parent; parent = parent->Parent())
        path.prepend(QLatin1Char('\\') + parent->Name());
    return path;
}

} // namespace quillfare::basOutlook
