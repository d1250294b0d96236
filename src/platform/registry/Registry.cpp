#include "platform/registry/Registry.h"

#include "platform/log/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <vector>

namespace quillfare::registry {
namespace {

struct Entry {
    QString name;
    QString value; // unescaped text as it stands after '='
};

struct Section {
    QString name;
    std::vector<Entry> entries;
};

using Ini = std::vector<Section>;

QString escapeValue(const QString& v)
{
    QString out;
    out.reserve(v.size() + 4);
    for (int i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else if (c == u'\t')
            out += QLatin1String("\\t");
        else if (c.isSpace() && (i == 0 || i == v.size() - 1))
            out += u'\\' + c; // the reader trims any white space at either end
        else
            out += c;
    }
    return out;
}

QString unescapeValue(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (int i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        if (c != u'\\' || i + 1 == v.size()) {
            out += c;
            continue;
        }
        const QChar n = v.at(++i);
        if (n == u'n')
            out += u'\n';
        else if (n == u'r')
            out += u'\r';
        else if (n == u't')
            out += u'\t';
        else
            out += n; // "\\", "\ " and anything else stand for themselves
    }
    return out;
}

// Trims white space at both ends, except an escaped blank at the end ("\\ ").
QString trimUnescaped(const QString& s)
{
    int begin = 0;
    int end = int(s.size());
    while (begin < end && s.at(begin).isSpace())
        ++begin;
    while (end > begin && s.at(end - 1).isSpace()) {
        int slashes = 0;
        for (int i = end - 2; i >= begin && s.at(i) == u'\\'; --i)
            ++slashes;
        if (slashes % 2 == 1)
            break;
        --end;
    }
    return s.mid(begin, end - begin);
}

Ini readIni()
{
    Ini ini;
    QFile f(RegistryFile());
    if (!f.open(QIODevice::ReadOnly))
        return ini;
    const QString all = QString::fromUtf8(f.readAll());
    for (const QString& raw : all.split(u'\n')) {
        const QString line = trimUnescaped(raw);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            ini.push_back({line.mid(1, line.size() - 2), {}});
            continue;
        }
        const int eq = line.indexOf(u'=');
        if (eq <= 0 || ini.empty())
            continue;
        ini.back().entries.push_back({line.left(eq).trimmed(), unescapeValue(trimUnescaped(line.mid(eq + 1)))});
    }
    return ini;
}

bool writeIni(const Ini& ini)
{
    const QString path = RegistryFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QString text;
    for (const Section& s : ini) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + s.name + QLatin1String("]\n");
        for (const Entry& e : s.entries)
            text += e.name + u'=' + escapeValue(e.value) + u'\n';
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const Section* findSection(const Ini& ini, const QString& name)
{
    for (const Section& s : ini)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

const Entry* findEntry(const Ini& ini, const QString& section, const QString& name)
{
    if (const Section* s = findSection(ini, section))
        for (const Entry& e : s->entries)
            if (sameName(e.name, name))
                return &e;
    return nullptr;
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

// Changes the entry `name` of `target` (keeping an existing spelling of the name).
void putEntry(Section& target, const QString& name, const QString& value)
{
    for (Entry& e : target.entries) {
        if (sameName(e.name, name)) {
            e.value = value;
            return;
        }
    }
    target.entries.push_back({name, value});
}

Section& sectionOf(Ini& ini, const QString& section)
{
    for (Section& s : ini)
        if (sameName(s.name, section))
            return s;
    ini.push_back({section, {}});
    return ini.back();
}

// Writes values: read the file, change the entries, write the whole file
// back. Returns how many were taken, or -1 when the file could not be written.
int setEntries(const QString& section, const QList<QPair<QString, QString>>& values)
{
    if (!validSection(section))
        return 0;
    Ini ini = readIni();
    Section& target = sectionOf(ini, section);
    int taken = 0;
    for (const auto& [name, value] : values) {
        if (!validName(name)) {
            qCWarning(lcPlatform, "Setting %s skipped: the name cannot be stored", qPrintable(name));
            continue;
        }
        putEntry(target, name, value);
        ++taken;
    }
    if (taken == 0)
        return 0;
    return writeIni(ini) ? taken : -1;
}

bool setEntry(const QString& section, const QString& name, const QString& value)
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

QString encodeValue(const RegValue& v)
{
    if (v.type == REG_SZ && v.data.endsWith('\0') && v.data.count('\0') == 1)
        return u'"' + QString::fromUtf8(v.data.left(v.data.size() - 1)) + u'"';
    if (v.type == REG_DWORD && v.data.size() == 4) {
        const quint32 n = quint8(v.data[0]) | quint32(quint8(v.data[1])) << 8 |
                          quint32(quint8(v.data[2])) << 16 | quint32(quint8(v.data[3])) << 24;
        return QStringLiteral("dword:%1").arg(n, 8, 16, QLatin1Char('0'));
    }
    if (v.type == REG_BINARY)
        return QStringLiteral("hex:") + hexBytes(v.data);
    return QStringLiteral("hex(%1):").arg(v.type) + hexBytes(v.data);
}

std::optional<RegValue> decodeValue(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return RegValue{REG_SZ, text.mid(1, text.size() - 2).toUtf8() + QByteArray(1, '\0')};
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
    return RegValue{REG_SZ, text.toUtf8() + QByteArray(1, '\0')};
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
    const Ini ini = readIni();
    if (const Entry* e = findEntry(ini, settingsSection(appName, section), key))
        return e->value;
    return defaultValue;
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    const bool ok = setEntry(settingsSection(appName, section), key, value);
    if (!ok)
        qCWarning(lcPlatform, "Setting %s could not be written", qPrintable(key));
    return ok;
}

int SaveSettings(const QString& appName, const QString& section,
                 const QList<QPair<QString, QString>>& values)
{
    const int n = setEntries(settingsSection(appName, section), values);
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
    const Ini ini = readIni();
    for (const Section& s : ini)
        if (sameName(s.name, path) || s.name.startsWith(path + u'\\', Qt::CaseInsensitive))
            return {path};
    return {};
}

std::optional<RegValue> RegQueryValueEx(const Key& key, const QString& valueName)
{
    if (key.isNull())
        return std::nullopt;
    const Ini ini = readIni();
    if (const Entry* e = findEntry(ini, key.path, valueName))
        return decodeValue(e->value);
    return std::nullopt;
}

bool RegSetValueEx(quint32 root, const QString& subKey, const QString& valueName,
                   const RegValue& value)
{
    const QString path = keyPath(root, subKey);
    return !path.isEmpty() && setEntry(path, valueName, encodeValue(value));
}

QString RegQueryStringValue(const Key& key, const QString& valueName)
{
    const auto v = RegQueryValueEx(key, valueName);
    if (!v)
        return QString();
    if (v->type == REG_SZ) {
        const int nul = v->data.indexOf('\0');
        return QString::fromUtf8(nul < 0 ? v->data : v->data.left(nul));
    }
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

QString PlatformSetting(const QString& key, const QString& defaultValue)
{
    const Ini ini = readIni();
    const Entry* e = findEntry(ini, QStringLiteral("Platform"), key);
    return e && !e->value.isEmpty() ? e->value : defaultValue;
}

QString RosterFolder()
{
    return GetString(HKEY_CURRENT_USER, QString::fromLatin1(RosterFolderKey), QStringLiteral("Path"));
}

bool SetPlatformSetting(const QString& key, const QString& value)
{
    return setEntry(QStringLiteral("Platform"), key, value);
}

} // namespace quillfare::registry
