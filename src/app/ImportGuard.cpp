/*
 * Allows one import at a time through a shared flag and holder name. The constructor sets them
 * only when Busy() finds nothing running, and the destructor clears them only in the object that
 * set them. Busy() also asks each predicate registered through AlsoBusyWhile.
 */
#include "app/ImportGuard.h"

#include "platform/dialogs/UserInterface.h"
#include "platform/log/Log.h"
#include "shared/modSprache.h"

#include <QHash>

namespace quillfare {
namespace {
// The user-interface thread is the only one that starts imports.
bool busy = false;
QString holder;

QHash<QString, std::function<bool()>>& others()
{
    static QHash<QString, std::function<bool()>> table;
    return table;
}
} // namespace

ImportGuard::ImportGuard(const QString& what)
{
    // A refused guard keeps held_ false, so its destructor leaves the running holder's flag alone.
    if (Busy()) {
        qCWarning(lcApp, "Import refused: %s is still running", busy ? qPrintable(holder) : "other work");
        return;
    }
    busy = true;
    holder = what.isEmpty() ? QStringLiteral("an import") : what;
    held_ = true;
}

ImportGuard::~ImportGuard()
{
    if (held_) {
        busy = false;
        holder.clear();
    }
}

bool ImportGuard::Busy()
{
    if (busy)
        return true;
    for (const auto& running : std::as_const(others()))
        if (running())
            return true;
    return false;
}

void ImportGuard::AlsoBusyWhile(const QString& name, std::function<bool()> running)
{
    if (running)
        others().insert(name, std::move(running));
    else
        others().remove(name);
}

void ImportGuard::TellBusy()
{
    ui().MsgBox(modSprache::Text(403), mb::vbInformation);
}

} // namespace quillfare
