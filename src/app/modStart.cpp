#include "app/modStart.h"

#include "platform/db/Connection.h"
#include "platform/files/ProgramFolder.h"

namespace quillfare::modStart {

// Column offbl holds the first off-block time of a crew-portal leg.
const char* const kCreateDienstplanSql =
    "CREATE TABLE Dienstplan (ID LONG, [Datum] DATETIME, Typeac TEXT (30), Al TEXT (20), "
    "[No] TEXT (20), Dep TEXT (20), Dest TEXT (20), [Off] DATETIME, [On] DATETIME, "
    "Crew TEXT (200), offbl DATETIME);";

db::Status CreateDienstplanTable()
{
    db::Connection connection;
    if (db::Status s = connection.Open(files::ProgramFile(QStringLiteral("Roster.mdb"))); !s)
        return s;
    return connection.Execute(QString::fromLatin1(kCreateDienstplanSql));
}

} // namespace quillfare::modStart
