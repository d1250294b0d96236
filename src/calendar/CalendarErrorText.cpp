/*
 * Builds the user's message for a calendar-layer failure from language texts. A numbered text
 * names the error code, the file path follows in parentheses, and a reason text chosen by the
 * reason enum comes after a colon; two of the reasons fill the error's argument into their text.
 * The other program's own words are returned separately by CalendarErrorQuote, so the caller can
 * put them on a line of their own.
 */
#include "calendar/CalendarErrorText.h"

#include "shared/modSprache.h"

namespace quillfare::calendar {
namespace {

using modSprache::Text;

// Texts 510 to 516 name the codes in the order the codes are declared.
int codeText(pim::CalendarErrorCode code)
{
    // Adding a code after Unsupported stops compilation here until its text is allotted;
    // Unsupported itself maps to 516.
    static_assert(int(pim::CalendarErrorCode::Unsupported) == 6, "one text per code, from 510 on");
    return 510 + int(code);
}

// The reason's words; nothing when the layer does not know one.
QString reasonText(const pim::CalendarError& error)
{
    using R = pim::CalendarReason;
    switch (error.reason) {
    case R::Unknown:
        // Unknown gives the empty text, so CalendarErrorText adds no ": ".
        return {};
    case R::IsAFolder:
        return Text(517);
    case R::FolderNotCreated:
        return Text(518);
    case R::EndsInside:
        // The argument fills the text's placeholder, e.g. the component name "VEVENT".
        return Text(519).arg(error.argument);
    case R::NotOneCalendar:
        return Text(520);
    case R::ComponentUnreadable:
        return Text(521).arg(error.argument);
    case R::NoDate:
        return Text(522);
    case R::EndsBeforeStart:
        return Text(523);
    case R::TimeNotKept:
        return Text(525);
    }
    return {};
}

} // namespace

QString CalendarErrorText(const pim::CalendarError& error)
{
    QString text = Text(codeText(error.code));
    // An empty path adds no parentheses.
    if (!error.path.isEmpty())
        text += QStringLiteral(" (%1)").arg(error.path);
    if (const QString reason = reasonText(error); !reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return text;
}

QString CalendarErrorQuote(const pim::CalendarError& error)
{
    // Empty quoted words give the empty text, so the caller adds no extra line.
    return error.quoted.isEmpty() ? QString() : modSprache::QuotedWords(error.quotedFrom, error.quoted);
}

} // namespace quillfare::calendar
