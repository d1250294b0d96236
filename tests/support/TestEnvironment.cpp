/*
 * Gives each test a temporary folder tree and points the program's environment variables at its
 * program, config and data folders. It also pins the clock's now and time zone on request. setEnv
 * remembers each variable's earlier value the first time it is set, so the destructor can restore
 * that value or unset the variable. installDatabase copies the build's database into the program
 * folder, and fixture builds paths under the fixtures folder fixed at build time.
 */
#include "support/TestEnvironment.h"

#include "platform/sysinfo/Clock.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace quillfare::test {

TestEnvironment::TestEnvironment()
{
    // A temporary folder that cannot be made fails the test, but construction carries on.
    if (!dir_.isValid())
        ADD_FAILURE() << "cannot create a temporary folder";
    // data/Quillfare is the folder that calendarFile points into.
    for (const char* sub : {"program/pics", "program/Bilder", "program/Dienstplanablage",
                            "config", "data/Quillfare", "rosters"})
        QDir().mkpath(QDir(root()).filePath(QString::fromLatin1(sub)));
    setEnv("QUILLFARE_HOME", programFolder());
    setEnv("XDG_CONFIG_HOME", configFolder());
    setEnv("XDG_DATA_HOME", dataFolder());
}

TestEnvironment::~TestEnvironment()
{
    // Both clock overrides are given null values, whether or not setToday or setTimeZone ran.
    clock::setNowOverride(QDateTime());
    clock::setZoneOverride(QTimeZone());
    for (const auto& [name, value] : saved_) {
        // A saved value is put back; a variable that was unset before the test is unset again.
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void TestEnvironment::setEnv(const char* name, const QString& value)
{
    // Only the first call for a name records the old value, so setting the same variable twice
    // still restores the value from before the test.
    if (!saved_.count(name))
        saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt;
    qputenv(name, value.toLocal8Bit());
}

QString TestEnvironment::programFolder() const
{
    return QDir(root()).filePath(QStringLiteral("program"));
}

QString TestEnvironment::configFolder() const
{
    return QDir(root()).filePath(QStringLiteral("config"));
}

QString TestEnvironment::dataFolder() const
{
    return QDir(root()).filePath(QStringLiteral("data"));
}

QString TestEnvironment::rosterFolder() const
{
    return QDir(root()).filePath(QStringLiteral("rosters"));
}

QString TestEnvironment::calendarFile() const
{
    return QDir(dataFolder()).filePath(QStringLiteral("Quillfare/Calendar.ics"));
}

QString TestEnvironment::programFile(const QString& name) const
{
    return QDir(programFolder()).filePath(name);
}

bool TestEnvironment::installDatabase() const
{
    // The build's untouched copy: the program folder's one is changed by every
    // start of the program from the build tree.
    const QString built = QStringLiteral(QUILLFARE_PRISTINE_DATABASE);
    const QString target = programFile(QStringLiteral("Roster.mdb"));
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(target);
    if (!QFile::copy(built, target))
        return false;
    // QFile::copy carries over the source's permissions, which may be read-only. Adding WriteOwner
    // lets the program write to its database.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    return true;
}

void TestEnvironment::setToday(const QDate& day)
{
    // now is pinned to 12:00 of the given day.
    clock::setNowOverride(QDateTime(day, QTime(12, 0)));
}

void TestEnvironment::setTimeZone(const QByteArray& ianaId)
{
    const QTimeZone zone(ianaId);
    // An unknown id fails the test, but the resulting invalid zone is still handed to the clock.
    if (!zone.isValid())
        ADD_FAILURE() << "unknown time zone " << ianaId.constData();
    clock::setZoneOverride(zone);
}

QString fixture(const QString& relative)
{
    return QDir(QStringLiteral(QUILLFARE_FIXTURES_DIR)).filePath(relative);
}

} // namespace quillfare::test
