/*
 * Checks OperatingSystem. It checks that the description keeps its four-line form, that reading
 * the running system gives a name, a kernel string and a positive major number, and that
 * ParseKernelVersion handles dotted, short, suffixed and unreadable version strings. The
 * registered organisation is read only from the registry value set under HKEY_LOCAL_MACHINE.
 */
#include "platform/registry/Registry.h"
#include "settings/OperatingSystem.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::settings;

// Each of the three parts, name, kernel string and "major.minor.revision", ends in CRLF, including
// the last one.
TEST(OperatingSystem, DescriptionKeepsFourLineForm)
{
    const OperatingSystem os(QStringLiteral("Debian GNU/Linux 12 (bookworm)"), QStringLiteral("Linux 6.1.0-18-amd64"),
                             6, 1, 0);
    EXPECT_EQ(os.Description(),
              QStringLiteral("Debian GNU/Linux 12 (bookworm)\r\nLinux 6.1.0-18-amd64\r\n6.1.0\r\n"));
}

TEST(OperatingSystem, ReadsThisSystem)
{
    const OperatingSystem os;
    EXPECT_FALSE(os.Name().isEmpty());
    // The service-pack field holds the kernel string prefixed with "Linux ", which is why this
    // test only passes on Linux.
    EXPECT_TRUE(os.ServicePack().startsWith(QStringLiteral("Linux "))) << os.ServicePack().toStdString();
    EXPECT_GT(os.Major(), 0);
}

TEST(OperatingSystem, KernelVersionForms)
{
    const struct {
        const char* text;
        int major, minor, revision;
    } cases[] = {{"6.1.0-18-amd64", 6, 1, 0}, {"5.15", 5, 15, 0}, {"4.19.260", 4, 19, 260}, {"", 0, 0, 0},
                 {"unknown", 0, 0, 0}};
    for (const auto& c : cases) {
        // The outputs start at -1, so every case also proves that the parser writes all three
        // numbers, with 0 for a part it cannot read.
        int a = -1, b = -1, r = -1;
        // "6.1.0-18-amd64" gives 6, 1, 0, because the suffix after the revision is dropped. "5.15"
        // gives 5, 15, 0, because the missing revision counts as 0.
        ParseKernelVersion(QString::fromLatin1(c.text), a, b, r);
        EXPECT_EQ(a, c.major) << c.text;
        EXPECT_EQ(b, c.minor) << c.text;
        EXPECT_EQ(r, c.revision) << c.text;
    }
}

TEST(OperatingSystem, OrganisationOnlyFromTheRegistryFile)
{
    test::TestEnvironment env;
    // With no value stored, the organisation is the null QString.
    EXPECT_EQ(RegisteredOrganization(), QString());
    ASSERT_TRUE(registry::RegSetValueEx(registry::HKEY_LOCAL_MACHINE,
                                        QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                                        QStringLiteral("RegisteredOrganization"),
                                        registry::StringValue(QStringLiteral("Alpine Crew GmbH"))));
    EXPECT_EQ(RegisteredOrganization(), QStringLiteral("Alpine Crew GmbH"));
}
