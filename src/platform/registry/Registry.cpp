#include "platform/registry/Registry.h"

#include "platform/log/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace quillfare::registry {
namespace {

// The file as it stands, line by line: the program changes the lines of the
// values it writes and adds lines for new ones; every other line (comments,
// lines it cannot read, keys before the first section, bytes that are not
// UTF-8) stays as it was, byte for byte.
struct IniFile {
    QList<QByteArray> lines; // without their "\n" (a "\r" before it stays)
    bool endsWithNewline = true;
};

struct Position {
    qsizetype line = -1; // -1: not there
    qsizetype eq = -1;   // where its "=" stands
};

QByteArray escapeValue(const QByteArray& v)
{
    QByteArray out;
    out.reserve(v.size() + 4);
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char c = v.at(i);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if ((c == ' ' || c == '\v' || c == '\f') && (i == 0 || i == v.size() - 1))
            out += QByteArray("\\") + c; // the reader trims all of these at either end
        else
            out += c;
    }
    return out;
}

QByteArray unescapeValue(const QByteArray& v)
{
    QByteArray out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char c = v.at(i);
        if (c != '\\' || i + 1 == v.size()) {
            out += c;
            continue;
        }
        const char n = v.at(++i);
        if (n == 'n')
            out += '\n';
        else if (n == 'r')
            out += '\r';
        else if (n == 't')
            out += '\t';
        else
            out += n; // "\\", "\ " and anything else stand for themselves
    }
    return out;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Trims white space at both ends, except an escaped blank at the end ("\\ ").
QByteArray trimUnescaped(const QByteArray& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s.at(begin)))
        ++begin;
    while (end > begin && isBlank(s.at(end - 1))) {
        int slashes = 0;
        for (qsizetype i = end - 2; i >= begin && s.at(i) == '\\'; --i)
            ++slashes;
        if (slashes % 2 == 1)
            break;
        --end;
    }
    return s.mid(begin, end - begin);
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

IniFile readIni()
{
    IniFile ini;
    QFile f(RegistryFile());
    if (!f.open(QIODevice::ReadOnly))
        return ini;
    const QByteArray all = f.readAll();
    if (all.isEmpty())
        return ini;
    ini.endsWithNewline = all.endsWith('\n');
    ini.lines = all.split('\n');
    if (ini.endsWithNewline)
        ini.lines.removeLast();
    return ini;
}

// The section a line opens, or nothing for any other line.
std::optional<QString> sectionOf(const QByteArray& raw)
{
    const QByteArray line = raw.trimmed();
    if (line.size() >= 2 && line.startsWith('[') && line.endsWith(']'))
        return QString::fromUtf8(line.mid(1, line.size() - 2));
    return std::nullopt;
}

// Where the entry's "=" stands, or -1 for a line that holds no entry.
qsizetype entryEq(const QByteArray& raw)
{
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.startsWith('['))
        return -1;
    const qsizetype eq = raw.indexOf('=');
    return eq > 0 && !raw.left(eq).trimmed().isEmpty() ? eq : -1;
}

// The lines of the first section called `section`: [first, end).
std::optional<std::pair<qsizetype, qsizetype>> sectionLines(const IniFile& ini, const QString& section)
{
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        const std::optional<QString> name = sectionOf(ini.lines.at(i));
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < ini.lines.size() && !sectionOf(ini.lines.at(end)))
            ++end;
        return std::pair(i + 1, end);
    }
    return std::nullopt;
}

Position findEntry(const IniFile& ini, const QString& section, const QString& name)
{
    const auto lines = sectionLines(ini, section);
    if (!lines)
        return {};
    for (qsizetype i = lines->first; i < lines->second; ++i) {
        const QByteArray& raw = ini.lines.at(i);
        const qsizetype eq = entryEq(raw);
        if (eq > 0 && sameName(QString::fromUtf8(raw.left(eq).trimmed()), name))
            return { i, eq };
    }
    return {};
}

QByteArray valueAt(const IniFile& ini, const Position& at)
{
    return unescapeValue(trimUnescaped(ini.lines.at(at.line).mid(at.eq + 1)));
}

// The stored bytes of an entry, unescaped; nothing when it is missing.
std::optional<QByteArray> readEntry(const QString& section, const QString& name)
{
    const IniFile ini = readIni();
    const Position at = findEntry(ini, section, name);
    if (at.line < 0)
        return std::nullopt;
    return valueAt(ini, at);
}

bool writeIni(const IniFile& ini)
{
    const QString path = RegistryFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray bytes = ini.lines.join('\n');
    if (ini.endsWithNewline && !ini.lines.isEmpty())
        bytes += '\n';
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool validName(const QString& name)
{
    return !name.trimmed().isEmpty() && name == name.trimmed() && !name.contains(u'=') &&
           !name.contains(u'\n') && !name.contains(u'\r') && !name.startsWith(u'[') &&
           !name.startsWith(u';') && !name.startsWith(u'#');
}

bool validSection(const QString& name)
{
    return !name.isEmpty() && name == name.trimmed() && !name.contains(u']') &&
           !name.contains(u'\n') && !name.contains(u'\r');
}

// The value an entry holds for the program: what it wrote, or what it read
// (which for bytes that are not UTF-8 is not the same bytes).
bool sameValue(const QByteArray& stored, const QByteArray& value)
{
    return stored == value || QString::fromUtf8(stored) == QString::fromUtf8(value);
}

// Sets one entry of `section`, which exists: its line is rewritten, keeping
// the name as it is spelt there, only when the value differs; a new entry
// goes after the section's last entry. True when a line changed.
bool putEntry(IniFile& ini, const QString& section, const QString& name, const QByteArray& value)
{
    const Position at = findEntry(ini, section, name);
    if (at.line >= 0) {
        if (sameValue(valueAt(ini, at), value))
            return false;
        QByteArray& raw = ini.lines[at.line];
        const bool cr = raw.endsWith('\r');
        raw = raw.left(at.eq + 1) + escapeValue(value) + (cr ? "\r" : "");
        return true;
    }
    const auto [first, end] = *sectionLines(ini, section);
    qsizetype after = first - 1; // the header
    for (qsizetype i = first; i < end; ++i)
        if (entryEq(ini.lines.at(i)) > 0)
            after = i;
    const bool cr = ini.lines.at(after).endsWith('\r');
    ini.lines.insert(after + 1, name.toUtf8() + '=' + escapeValue(value) + (cr ? "\r" : ""));
    return true;
}

// Writes values: read the file, change the entries, write the file back when
// a line changed. Returns how many were taken, or -1 when the file could not
// be written.
int setEntries(const QString& section, const QList<QPair<QString, QByteArray>>& values)
{
    if (!validSection(section))
        return 0;
    IniFile ini = readIni();
    bool changed = false;
    if (!sectionLines(ini, section)) {
        if (!ini.lines.isEmpty() && !ini.lines.last().trimmed().isEmpty())
            ini.lines.append(QByteArray());
        ini.lines.append('[' + section.toUtf8() + ']');
        ini.endsWithNewline = true;
        changed = true;
    }
    int taken = 0;
    for (const auto& [name, value] : values) {
        if (!validName(name)) {
            qCWarning(lcPlatform, "Setting %s skipped: the name cannot be stored", qPrintable(name));
            continue;
        }
        changed = putEntry(ini, section, name, value) || changed;
        ++taken;
    }
    if (taken == 0)
        return 0;
    if (!changed)
        return taken;
    return writeIni(ini) ? taken : -1;
}

bool setEntry(const QString& section, const QString& name, const QByteArray& value)
{
    return setEntries(section, {{name, value}}) == 1;
}

QString rootName(quint32 root)
{
    switch (root) {
    case HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    default:
        return QString();
    }
}

QString keyPath(quint32 root, const QString& subKey)
{
    const QString r = rootName(root);
    if (r.isEmpty())
        return QString();
    QString sub = subKey;
    while (sub.startsWith(u'\\'))
        sub.remove(0, 1);
    while (sub.endsWith(u'\\'))
        sub.chop(1);
    return sub.isEmpty() ? r : r + u'\\' + sub;
}

QString hexBytes(const QByteArray& data)
{
    QStringList parts;
    for (unsigned char b : data)
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return parts.join(u',');
}

std::optional<QByteArray> parseHexBytes(const QString& text)
{
    QByteArray out;
    if (text.trimmed().isEmpty())
        return out;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const uint b = part.trimmed().toUInt(&ok, 16);
        if (!ok || b > 0xff)
            return std::nullopt;
        out.append(char(b));
    }
    return out;
}

// A string value keeps its bytes as they are (a path as the file system
// spells it); the other types are written as text.
QByteArray encodeValue(const RegValue& v)
{
    if (v.type == REG_SZ && v.data.endsWith('\0') && v.data.count('\0') == 1)
        return '"' + v.data.left(v.data.size() - 1) + '"';
    if (v.type == REG_DWORD && v.data.size() == 4) {
        const quint32 n = quint8(v.data[0]) | quint32(quint8(v.data[1])) << 8 |
                          quint32(quint8(v.data[2])) << 16 | quint32(quint8(v.data[3])) << 24;
        return QStringLiteral("dword:%1").arg(n, 8, 16, QLatin1Char('0')).toLatin1();
    }
    if (v.type == REG_BINARY)
        return "hex:" + hexBytes(v.data).toLatin1();
    return QStringLiteral("hex(%1):").arg(v.type).toLatin1() + hexBytes(v.data).toLatin1();
}

std::optional<RegValue> decodeValue(const QByteArray& bytes)
{
    if (bytes.size() >= 2 && bytes.startsWith('"') && bytes.endsWith('"'))
        return RegValue{REG_SZ, bytes.mid(1, bytes.size() - 2) + QByteArray(1, '\0')};
    const QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        bool ok = false;
        const quint32 n = text.mid(6).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        QByteArray data(4, '\0');
        for (int i = 0; i < 4; ++i)
            data[i] = char((n >> (8 * i)) & 0xff);
        return RegValue{REG_DWORD, data};
    }
    if (text.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
        if (auto bytes = parseHexBytes(text.mid(4)))
            return RegValue{REG_BINARY, *bytes};
        return std::nullopt;
    }
    if (text.startsWith(QLatin1String("hex("), Qt::CaseInsensitive)) {
        const int close = text.indexOf(QLatin1String("):"));
        bool ok = false;
        const int type = text.mid(4, close - 4).toInt(&ok);
        if (close < 0 || !ok)
            return std::nullopt;
        if (auto bytes = parseHexBytes(text.mid(close + 2)))
            return RegValue{type, *bytes};
        return std::nullopt;
    }
    // A bare value, as a person editing the file may write it: a string.
    return RegValue{REG_SZ, bytes + QByteArray(1, '\0')};
}

QString settingsSection(const QString& appName, const QString& section)
{
    return appName + u'/' + section;
}

} // namespace

QString RegistryFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Quillfare/registry.ini"));
}

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    if (const auto value = readEntry(settingsSection(appName, section), key))
        return QString::fromUtf8(*value);
    return defaultValue;
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    const bool ok = setEntry(settingsSection(appName, section), key, value.toUtf8());
    if (!ok)
        qCWarning(lcPlatform, "Setting %s could not be written", qPrintable(key));
    return ok;
}

int SaveSettings(const QString& appName, const QString& section,
                 const QList<QPair<QString, QString>>& values)
{
    QList<QPair<QString, QByteArray>> bytes;
    for (const auto& [name, value] : values)
        bytes.append({name, value.toUtf8()});
    const int n = setEntries(settingsSection(appName, section), bytes);
    if (n < 0)
        qCWarning(lcPlatform, "Settings could not be written to %s", qPrintable(RegistryFile()));
    return n;
}

Key RegOpenKey(quint32 root, const QString& subKey)
{
    const QString path = keyPath(root, subKey);
    if (path.isEmpty())
        return {};
    if (path == rootName(root))
        return {path};
    const IniFile ini = readIni();
    for (const QByteArray& line : ini.lines)
        if (const auto name = sectionOf(line);
            name && (sameName(*name, path) || name->startsWith(path + u'\\', Qt::CaseInsensitive)))
            return {path};
    return {};
}

std::optional<RegValue> RegQueryValueEx(const Key& key, const QString& valueName)
{
    if (key.isNull())
        return std::nullopt;
    if (const auto value = readEntry(key.path, valueName))
        return decodeValue(*value);
    return std::nullopt;
}

bool RegSetValueEx(quint32 root, const QString& subKey, const QString& valueName,
                   const RegValue& value)
{
    const QString path = keyPath(root, subKey);
    return !path.isEmpty() && setEntry(path, valueName, encodeValue(value));
}

namespace {
// A string value's bytes up to its first NUL; nothing for another type.
std::optional<QByteArray> stringBytes(const RegValue& v)
{
    if (v.type != REG_SZ)
        return std::nullopt;
    const qsizetype nul = v.data.indexOf('\0');
    return nul < 0 ? v.data : v.data.left(nul);
}
} // namespace

QString RegQueryStringValue(const Key& key, const QString& valueName)
{
    const auto v = RegQueryValueEx(key, valueName);
    if (!v)
        return QString();
    if (const auto text = stringBytes(*v))
        return QString::fromUtf8(*text);
    if (v->type == REG_BINARY) {
        // A two-byte buffer that starts as zero: shorter values fill it in
        // part; longer ones are cut to their first two bytes.
        const quint8 lo = v->data.size() > 0 ? quint8(v->data[0]) : 0;
        const quint8 hi = v->data.size() > 1 ? quint8(v->data[1]) : 0;
        return QString::number(qint16(quint16(lo | hi << 8)));
    }
    return QString();
}

QString GetString(quint32 hKey, const QString& strPath, const QString& strValue)
{
    return RegQueryStringValue(RegOpenKey(hKey, strPath), strValue);
}

RegValue StringValue(const QString& text)
{
    return {REG_SZ, text.toUtf8() + QByteArray(1, '\0')};
}

RegValue PathValue(const QString& path)
{
    return {REG_SZ, QFile::encodeName(path) + QByteArray(1, '\0')};
}

QString PlatformSetting(const QString& key, const QString& defaultValue)
{
    const auto value = readEntry(QStringLiteral("Platform"), key);
    return value && !value->isEmpty() ? QString::fromUtf8(*value) : defaultValue;
}

QString RosterFolder()
{
    const auto v = RegQueryValueEx(RegOpenKey(HKEY_CURRENT_USER, QString::fromLatin1(RosterFolderKey)),
                                   QStringLiteral("Path"));
    const auto bytes = v ? stringBytes(*v) : std::nullopt;
    return bytes ? QFile::decodeName(*bytes) : QString();
}

bool SetPlatformSetting(const QString& key, const QString& value)
{
    return setEntry(QStringLiteral("Platform"), key, value.toUtf8());
}

} // namespace quillfare::registry
