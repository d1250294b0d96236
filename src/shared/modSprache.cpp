/*
 * Loads the numbered German and English texts once from the compiled-in table and picks between
 * them by adding the language offset to a text number. The offset is a plain global that
 * setLanguageOffset writes and Text adds; ApplyLanguage also runs the relabel hook the UI
 * installs. parseStringTable splits the file into lines and tab fields, checks each number,
 * unescapes both texts and stores them under n and n + 1000. stringTable runs it on first use and
 * keeps the result.
 */
#include "shared/modSprache.h"

#include "platform/log/Log.h"

#include <QFile>

namespace quillfare::modSprache {
namespace {

std::int16_t g_offset = 0;

// Numbers are 1 to 999 in German; English adds 1000.
constexpr int englishOffset = 1000;
constexpr int maxGermanNumber = 999;

} // namespace

std::int16_t LanguageOffset()
{
    return g_offset;
}

void setLanguageOffset(int offset)
{
    g_offset = static_cast<std::int16_t>(offset);
}

namespace {
std::function<void(int)>& relabelHook()
{
    // Empty until setRelabelHook is called. As a function-local static it exists before any caller
    // reaches it.
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void setRelabelHook(std::function<void(int offset)> hook)
{
    relabelHook() = std::move(hook);
}

void ApplyLanguage(int offset)
{
    setLanguageOffset(offset);
    if (relabelHook())
        relabelHook()(offset);
}

QString unescapeText(QStringView escaped)
{
    QString out;
    out.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        // A backslash as the very last character has nothing after it to decode, so it is copied
        // as it is.
        if (c != u'\\' || i + 1 == escaped.size()) {
            out.append(c);
            continue;
        }
        // A known pair consumes both characters through ++i. Any other backslash is copied alone
        // and the next character is read normally, so "\q" stays "\q".
        switch (escaped[i + 1].unicode()) {
        case u'n': out.append(u'\n'); ++i; break;
        case u't': out.append(u'\t'); ++i; break;
        case u'r': out.append(u'\r'); ++i; break;
        case u'\\': out.append(u'\\'); ++i; break;
        default: out.append(c); break;
        }
    }
    return out;
}

ParsedTable parseStringTable(const QByteArray& tsv)
{
    ParsedTable table;
    const QString text = QString::fromUtf8(tsv);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        // A file with CRLF endings leaves a '\r' on each line after the split on '\n'. Chopping it
        // keeps it out of the English text.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Message line numbers are 1-based and count comment and empty lines too.
        const auto where = QStringLiteral("line %1: ").arg(i + 1);
        const QList<QStringView> fields = line.split(u'\t');
        // A literal tab inside a text would add a field and get the line rejected, so tabs must be
        // written as \t.
        if (fields.size() != 3) {
            table.errors << where + QStringLiteral("expected 3 fields, found %1").arg(fields.size());
            continue;
        }
        bool ok = false;
        const int n = fields[0].toInt(&ok);
        // Example: "1000" is refused here, because English numbers are derived from the German
        // number and never written.
        if (!ok || n < 1 || n > maxGermanNumber) {
            table.errors << where + QStringLiteral("bad number \"%1\"").arg(fields[0]);
            continue;
        }
        // Only the German key is checked. The first line with a number wins; later ones are
        // reported and skipped.
        if (table.texts.contains(n)) {
            table.errors << where + QStringLiteral("number %1 given twice").arg(n);
            continue;
        }
        table.texts.insert(n, unescapeText(fields[1]));
        table.texts.insert(n + englishOffset, unescapeText(fields[2]));
    }
    return table;
}

const QHash<int, QString>& stringTable()
{
    // Built once on first call, with thread-safe static initialisation. A missing resource leaves
    // the table empty, so every later lookup warns and returns an empty text.
    static const QHash<int, QString> table = [] {
        QFile file(QStringLiteral(":/quillfare/strings.tsv"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcShared, "string table: the compiled-in strings.tsv is missing");
            return QHash<int, QString>();
        }
        ParsedTable parsed = parseStringTable(file.readAll());
        for (const QString& e : parsed.errors)
            qCWarning(lcShared, "string table: %s", qPrintable(e));
        return parsed.texts;
    }();
    return table;
}

std::optional<QString> FindResString(int id)
{
    const auto& table = stringTable();
    const auto it = table.constFind(id);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

QString LoadResString(int id)
{
    if (auto s = FindResString(id))
        return *s;
    qCWarning(lcShared, "string table: no text %d", id);
    return QString();
}

QString Text(int n)
{
    // Example: Text(164) with the English offset reads number 1164.
    return LoadResString(n + LanguageOffset());
}

QString QuotedWords(const QString& source, const QString& words)
{
    // QString::arg with two strings fills the two lowest-numbered markers of text 529, the source
    // first.
    return Text(529).arg(source, words);
}

} // namespace quillfare::modSprache
