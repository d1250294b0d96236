// The registry file, which the user and the roster-folder set-up programs may
// edit by hand: read values from it, write one, read again.
//
// What every input must keep:
// - a value written reads back exactly, text and binary alike;
// - writing one value changes no other: every section and name the file
//   mentions reads the same before and after;
// - the file the layer writes is one it reads back as written: writing the
//   same value again leaves it byte for byte the same.
#include "platform/registry/Registry.h"
#include "support/FuzzWorld.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>
#include <vector>

using namespace quillfare;

namespace {

using Name = std::pair<QString, QString>; // section, value name

// The sections and names the text seems to mention, read loosely: only to
// choose what to ask the layer, never to say what it should answer.
std::vector<Name> mentionedNames(const QString& text)
{
    std::vector<Name> names;
    QString section;
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            section = line.mid(1, line.lastIndexOf(u']') - 1);
            names.push_back({section, QStringLiteral("Path")});
        } else if (const qsizetype eq = line.indexOf(u'='); eq > 0) {
            names.push_back({section, line.left(eq).trimmed()});
        }
        if (names.size() >= 64)
            break;
    }
    return names;
}

std::optional<registry::RegValue> query(const Name& name)
{
    return registry::RegQueryValueEx(registry::Key{name.first}, name.second);
}

bool same(const std::optional<registry::RegValue>& a, const std::optional<registry::RegValue>& b)
{
    return a.has_value() == b.has_value() && (!a || (a->type == b->type && a->data == b->data));
}

const QString kApp = QStringLiteral("Quillfare");
const QString kSection = QStringLiteral("Fuzz");
const QString kKey = QStringLiteral("Value");

void fuzzRegistryFile(const fuzz::World&, const QByteArray& bytes)
{
    const QString path = registry::RegistryFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    fuzz::WriteFile(path, bytes);

    const QString text = QString::fromUtf8(bytes);
    std::vector<std::pair<Name, std::optional<registry::RegValue>>> before;
    for (const Name& name : mentionedNames(text))
        before.push_back({name, query(name)});
    // Reading is all the program does with most values; these are its own.
    registry::RosterFolder();
    registry::PlatformSetting(QStringLiteral("CalendarFile"));
    registry::GetSetting(QStringLiteral("Dodazed"), QStringLiteral("Optionen"), QStringLiteral("Combo1.text"));

    // The written value: the file's first line, whatever it holds.
    const QString value = text.left(text.indexOf(u'\n'));
    fuzz::Require(registry::SaveSetting(kApp, kSection, kKey, value), "a setting could not be written");
    fuzz::Require(registry::GetSetting(kApp, kSection, kKey, QStringLiteral("(none)")) == value,
                  "a written setting reads back otherwise");
    const QByteArray binary = bytes.left(64);
    const QString binaryKey = QStringLiteral("Software\\Quillfare\\Fuzz");
    fuzz::Require(registry::RegSetValueEx(registry::HKEY_CURRENT_USER, binaryKey, QStringLiteral("Data"),
                                          {registry::REG_BINARY, binary}),
                  "a binary value could not be written");
    const auto readBack = registry::RegQueryValueEx(registry::RegOpenKey(registry::HKEY_CURRENT_USER, binaryKey),
                                                    QStringLiteral("Data"));
    fuzz::Require(readBack && readBack->type == registry::REG_BINARY && readBack->data == binary,
                  "a written binary value reads back otherwise");

    const QString ownSection = kApp + u'/' + kSection;
    const QString ownKey = QStringLiteral("HKEY_CURRENT_USER\\") + binaryKey;
    for (const auto& [name, was] : before) {
        const bool own = (name.first.compare(ownSection, Qt::CaseInsensitive) == 0
                          && name.second.compare(kKey, Qt::CaseInsensitive) == 0)
            || (name.first.compare(ownKey, Qt::CaseInsensitive) == 0
                && name.second.compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0);
        if (!own)
            fuzz::Require(same(query(name), was), "writing one value changed another");
    }

    const QByteArray written = fuzz::ReadFile(path);
    fuzz::Require(registry::SaveSetting(kApp, kSection, kKey, value), "a setting could not be written again");
    fuzz::Require(fuzz::ReadFile(path) == written, "the file changed when the same value was written again");
}

} // namespace

QUILLFARE_FUZZ_TARGET(false, fuzzRegistryFile)
