/*
 * Collects the system facts that the settings dialog shows. The OperatingSystem constructor reads
 * Qt's product name and kernel information once and splits the kernel version into three numbers,
 * and Description joins them into CR LF lines. The owner comes from the current user's passwd
 * entry, and the organisation comes from the registry layer.
 */
#include "settings/OperatingSystem.h"

#include "platform/registry/Registry.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace quillfare::settings {

void ParseKernelVersion(const QString& text, int& major, int& minor, int& revision)
{
    major = minor = revision = 0;
    // Only the leading digits count: "6.1.0-18-amd64" gives 6, 1, 0, and "5" gives 5, 0, 0,
    // because an unmatched group captures nothing and toInt of that is 0.
    static const QRegularExpression re(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const auto m = re.match(text);
    // A text that does not start with a digit leaves all three numbers at 0.
    if (!m.hasMatch())
        return;
    major = m.captured(1).toInt();
    minor = m.captured(2).toInt();
    revision = m.captured(3).toInt();
}

OperatingSystem::OperatingSystem()
    : name_(QSysInfo::prettyProductName()),
      servicePack_(QSysInfo::kernelType().isEmpty()
                       ? QString()
                       : QSysInfo::kernelType().left(1).toUpper() + QSysInfo::kernelType().mid(1) +
                             u' ' + QSysInfo::kernelVersion())
{
    ParseKernelVersion(QSysInfo::kernelVersion(), major_, minor_, revision_);
}

OperatingSystem::OperatingSystem(QString name, QString servicePack, int major, int minor, int revision)
    : name_(std::move(name)), servicePack_(std::move(servicePack)), major_(major), minor_(minor),
      revision_(revision)
{
}

QString OperatingSystem::Description() const
{
    const QString crlf = QStringLiteral("\r\n");
    return name_ + crlf + servicePack_ + crlf +
           QStringLiteral("%1.%2.%3").arg(major_).arg(minor_).arg(revision_) + crlf;
}

QString RegisteredOwner()
{
    const passwd* pw = getpwuid(getuid());
    // With no entry or no GECOS field there is no name to read.
    if (!pw || !pw->pw_gecos)
        return QString();
    const QString gecos = QString::fromLocal8Bit(pw->pw_gecos);
    // A GECOS of "Full Name,Room,," gives "Full Name".
    return gecos.section(u',', 0, 0).trimmed();
}

QString RegisteredOrganization()
{
    return registry::GetString(registry::HKEY_LOCAL_MACHINE,
                               QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                               QStringLiteral("RegisteredOrganization"));
}

} // namespace quillfare::settings
