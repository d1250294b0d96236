#include "readers/common/GridItems.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::readers::grid {

namespace col = roster::col;

using basic::Variant;

void TimedGroundDuties(GridImport& io, const std::optional<basic::Date>& day, const std::vector<TimedCode>& codes)
{
    for (const TimedCode& timed : codes) {
        const QString& code = timed.code;
        if (!StartsWith(Trimmed(Col(io.RosterLine, 6, timed.window)), code))
            continue;
        io.LineTakenAsItem = true;
        io.RosterLine = Compacted(Trimmed(io.RosterLine));
        const QString& c = io.RosterLine;
        const int p = basic::InStr(1, c, code, basic::vbTextCompare);
        const int n = int(code.size()) + (timed.longFormAtColumn8 && Col(c, 8, 1) == QLatin1String("R") ? 1 : 0);
        io.NewRow(day);
        io.Set(col::Dep, Variant(QString()));
        io.Set(col::Dest, Variant(QString()));
        io.SetTime(col::Off, TimeOf(Col(c, p + n + 3, 2), Col(c, p + n + 5, 2)));
        io.SetTime(col::On, TimeOf(Col(c, p + n + 7, 2), Col(c, p + n + 9, 2)));
        io.Set(col::Typeac, Variant(code));
        io.SaveRow();
    }
}

} // namespace quillfare::readers::grid
