#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace quillfare::test {

// A private world for one test: program folder (QUILLFARE_HOME), settings
// (XDG_CONFIG_HOME), data (XDG_DATA_HOME, where the calendar file lives),
// a roster folder, and a pinned "today" and time zone. Everything is undone
// when it goes out of scope.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString root() const { return dir_.path(); }
    QString programFolder() const;
    QString configFolder() const;
    QString dataFolder() const;
    QString rosterFolder() const;
    QString calendarFile() const;

    // Path of a file in the program folder.
    QString programFile(const QString& name) const;

    // Copies the build's empty Roster.mdb (as installed) into this program
    // folder; false when the build has none.
    bool installDatabase() const;

    void setToday(const QDate& day);
    void setTimeZone(const QByteArray& ianaId);

private:
    void setEnv(const char* name, const QString& value);

    QTemporaryDir dir_;
    std::map<QByteArray, std::optional<QByteArray>> saved_;
};

// A file under tests/fixtures.
QString fixture(const QString& relative);

} // namespace quillfare::test
