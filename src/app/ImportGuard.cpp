#include "app/ImportGuard.h"

#include "app/UserInterface.h"
#include "app/modSprache.h"

#include <QtDebug>

namespace quillfare {
namespace {
// The user-interface thread is the only one that starts imports.
bool busy = false;
QString holder;
} // namespace

ImportGuard::ImportGuard(const QString& what)
{
    if (busy) {
        qWarning("Import refused: %s is still running", qPrintable(holder));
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
    return busy;
}

void ImportGuard::TellBusy()
{
    ui().MsgBox(modSprache::Text(403), mb::vbInformation);
}

} // namespace quillfare
