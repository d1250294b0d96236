/*
 * Derives the crew-portal browser window's roster-page decisions from plain strings. An address's
 * ending tells whether it is a roster page, and its file name gives the proposed name. A typed
 * name is stripped by ConfinedName before RosterPagePath joins it to the roster folder and checks
 * that it stays directly inside. strLeft reproduces Basic's Left for a Variant argument by
 * switching on the variant's type.
 */
#include "sources/RosterPage.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>

namespace quillfare::rosterpage {

QString Ending(const QString& address)
{
    const qsizetype dot = address.lastIndexOf(u'.');
    // Example: "x/plan.HTM" gives ".htm". The dot is searched in the whole address, so "a.b/plan"
    // gives ".b/plan".
    return dot < 0 ? QString() : address.mid(dot).toLower();
}

bool IsRosterPage(const QString& address)
{
    const QString ending = Ending(address);
    return ending == u".htm" || ending == u".html";
}

QString ProposedName(const QString& address)
{
    const QString fileName = address.mid(address.lastIndexOf(u'/') + 1);
    // A file name shorter than four characters gives an empty proposal instead of a negative
    // length.
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}

QString ConfinedName(const QString& typed)
{
    QString name;
    name.reserve(typed.size());
    for (const QChar c : typed) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            continue;
        name.append(c);
    }
    // Removing one ".." can join two dots into a new one ("...." -> "").
    while (name.contains(QLatin1String("..")))
        name.remove(QLatin1String(".."));
    return name;
}

QString RosterPagePath(const QString& rosterFolder, const QString& name)
{
    const QString safe = ConfinedName(name);
    if (rosterFolder.trimmed().isEmpty() || safe.isEmpty())
        return {};
    const QDir folder(rosterFolder);
    const QString path = folder.absoluteFilePath(safe + QLatin1String(".htm"));
    // Compares the file's parent with the folder itself: a name that would land anywhere else
    // yields an empty path.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(folder.absolutePath()))
        return {};
    return path;
}

QString strLeft(const QString& sString, const basic::Variant& vDelimiter)
{
    using basic::Variant;
    double count = 0;
    switch (vDelimiter.type()) {
    case Variant::Type::Text: {
        const QString& delimiter = vDelimiter.text();
        // Basic's InStr: an empty text is found nowhere, an empty delimiter at 1.
        const qsizetype at = sString.isEmpty() ? -1 : sString.indexOf(delimiter);
        return sString.left(at < 0 ? sString.size() : at + 1);
    }
    case Variant::Type::Number:
        count = vDelimiter.number();
        break;
    case Variant::Type::Boolean:
        count = vDelimiter.boolean() ? -1 : 0;
        break;
    case Variant::Type::DateTime:
        count = vDelimiter.date().serial;
        break;
    case Variant::Type::Null:
        throw std::invalid_argument("strLeft: Null is no count");
    }
    // Example: 2.5 gives 2 and 3.5 gives 4.
    const double n = std::nearbyint(count); // half to even, as Basic rounds
    // Written as !(n >= 0) so that NaN is rejected as well.
    if (!(n >= 0))
        throw std::invalid_argument("strLeft: negative count");
    return n >= double(sString.size()) ? sString : sString.left(qsizetype(n));
}

} // namespace quillfare::rosterpage
