#include "app/modStart.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"

#include "platform/db/Connection.h"
#include "platform/files/ProgramFolder.h"
#include "readers/common/RosterRow.h"

#include <QFileInfo>

namespace quillfare::modStart {

db::Status CreateDienstplanTable()
{
    db::Connection connection;
    if (db::Status s = connection.Open(files::RosterDatabasePath()); !s)
        return s;
    return connection.Execute(roster::CreateTableSql());
}

namespace {
InstanceCheck& instanceCheck()
{
    static InstanceCheck check;
    return check;
}
} // namespace

void setInstanceCheck(InstanceCheck check)
{
    instanceCheck() = std::move(check);
}

void Main()
{
    if (instanceCheck() && instanceCheck()())
        return;

    if (QFileInfo::exists(files::RosterDatabasePath())) {
        // Only when missing: a CREATE on an existing table would fail and
        // fill the log at every start. A database that cannot be opened is
        // skipped here; its fault is logged.
        db::Connection connection;
        if (connection.Open(files::RosterDatabasePath())) {
            const db::Result<bool> exists = connection.TableExists(roster::Table);
            connection.Close();
            if (exists && !exists.value())
                CreateDienstplanTable();
        }
    } else {
        ui().MsgBox(QStringLiteral("Database not found!"), mb::vbOKOnly, QString::fromLatin1(programTitle));
    }

    ui().showForm(forms::frmMDI, false);
}

} // namespace quillfare::modStart
