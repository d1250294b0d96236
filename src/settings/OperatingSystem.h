#pragma once

#include <QString>

// What the settings dialog shows about the system and its user: a short
// description of the operating system, and the registered owner and
// organisation. On Linux the description comes from the system's release and
// kernel information, the owner is the user's full name from the passwd
// entry, and the organisation is empty unless the registry file holds one.
namespace quillfare::settings {

class OperatingSystem {
public:
    OperatingSystem(); // reads the system's information once

    QString Name() const { return name_; }               // e.g. "Debian GNU/Linux 12 (bookworm)"
    QString ServicePack() const { return servicePack_; } // e.g. "Linux 6.1.0-18-amd64"
    int Major() const { return major_; }
    int Minor() const { return minor_; }
    int Revision() const { return revision_; }

    // Name, ServicePack and "Major.Minor.Revision", each followed by CR LF.
    QString Description() const;

    // For tests: an explicit record.
    OperatingSystem(QString name, QString servicePack, int major, int minor, int revision);

private:
    QString name_;
    QString servicePack_;
    int major_ = 0;
    int minor_ = 0;
    int revision_ = 0;
};

// The full name of the passwd entry (its GECOS field up to the first comma);
// empty when the entry has none.
QString RegisteredOwner();

// The value "RegisteredOrganization" under HKEY_LOCAL_MACHINE
// "SOFTWARE\Microsoft\Windows NT\CurrentVersion" of the registry file, or empty.
QString RegisteredOrganization();

// Parses "6.1.0-18-amd64" into major 6, minor 1, revision 0 (missing parts 0).
void ParseKernelVersion(const QString& text, int& major, int& minor, int& revision);

} // namespace quillfare::settings
