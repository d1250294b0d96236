#pragma once

#include <QByteArray>
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

// The registry and the Basic settings store, kept in one INI file of our own
// ($XDG_CONFIG_HOME/Quillfare/registry.ini):
//
//   [Dodazed/Optionen]          Basic settings store: application/section
//   Combo1.text=TYR             plain text values
//
//   [HKEY_CURRENT_USER\Software\...\Vuviredi]   registry keys by their path
//   Path="/home/ann/Rosters"    string value (type 1)
//   Flags=dword:0000000a        DWORD value (type 4)
//   Data=hex:0a,00              binary value (type 3); hex(N): other types
//
//   [Platform]                  our own settings (calendar file, hosts, ...)
//
// Section and key names match without regard to letter case, as on Windows.
// In values, backslash, CR, LF and tab are escaped (\\ \r \n \t) and other
// white space at either end is written after a backslash ("\ "), so every
// value reads back exactly. Texts are UTF-8; a path is kept as the file
// system's bytes (PathValue). The file is read afresh on every access (other
// programs, such as the roster-folder set-up tools, and people with an editor
// write it too). A write changes only the lines of the values that differ and
// adds lines for new ones; comments, lines it cannot read and bytes it does not
// own stay as they are. The file is written whole to a temporary file that is
// renamed over the old one, and not at all when nothing changed.
namespace quillfare::registry {

// Registry value types, with their Windows numbers.
inline constexpr int REG_NONE = 0;
inline constexpr int REG_SZ = 1;
inline constexpr int REG_EXPAND_SZ = 2;
inline constexpr int REG_BINARY = 3;
inline constexpr int REG_DWORD = 4;

// Root keys, with their Windows handle values.
inline constexpr quint32 HKEY_CURRENT_USER = 0x80000001u;
inline constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;

struct RegValue {
    int type = REG_SZ;
    QByteArray data; // REG_SZ: the text as UTF-8 with its closing NUL, as Windows stores it
};

// Path of the registry file.
QString RegistryFile();

// --- Basic settings store ---------------------------------------------------

// The stored value, or `defaultValue` when there is none.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// False when the value could not be written (callers skip it, as Basic's
// SaveSetting with errors ignored does).
bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// Several values in one write of the file. A value that cannot be written
// (an unusable key name) is skipped; returns how many were written, or -1
// when the file itself could not be written.
int SaveSettings(const QString& appName, const QString& section,
                 const QList<QPair<QString, QString>>& values);

// --- Registry keys ------------------------------------------------------------

// A key handle as the callers pass them: a root, or a key opened below one.
// A key that does not exist opens as the null handle (0), on which every
// query fails.
struct Key {
    QString path; // e.g. "HKEY_CURRENT_USER\Software\..."; empty for the null handle
    bool isNull() const { return path.isEmpty(); }
};

Key RegOpenKey(quint32 root, const QString& subKey);

std::optional<RegValue> RegQueryValueEx(const Key& key, const QString& valueName);
bool RegSetValueEx(quint32 root, const QString& subKey, const QString& valueName,
                   const RegValue& value);

// Reads a string value: the text before the first NUL for a string value, the
// decimal of the first two bytes (signed 16-bit, little-endian) for a binary
// value, empty for any other type or a missing value.
QString RegQueryStringValue(const Key& key, const QString& valueName);

// Opens `strPath` below `hKey`, reads `strValue` with RegQueryStringValue.
QString GetString(quint32 hKey, const QString& strPath, const QString& strValue);

// Convenience for string values.
RegValue StringValue(const QString& text);
// A path as a string value, in the file system's own bytes (Qt's file-name
// encoding), which RosterFolder reads back the same way.
RegValue PathValue(const QString& path);

// Where the roster-folder set-up programs keep the user's roster folder
// (value "Path", a string, under HKEY_CURRENT_USER).
inline constexpr const char* RosterFolderKey =
    "Software\\Microsoft\\Office\\9.0\\Common\\Open Find\\Places\\UserDefinedPlaces\\Vuviredi";

// The roster folder, read afresh; empty when it was never set.
QString RosterFolder();

// --- Our own platform settings -----------------------------------------------

// Value `key` of section "Platform"; `defaultValue` when missing or empty.
QString PlatformSetting(const QString& key, const QString& defaultValue = QString());
bool SetPlatformSetting(const QString& key, const QString& value);

} // namespace quillfare::registry
