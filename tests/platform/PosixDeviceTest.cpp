/*
 * Feeds a device object small files in temporary folders and compares the system version and
 * hardware name it reports. Both fall back on what uname says, so the tests ask uname themselves
 * and hold on any machine.
 */
#include "platform/qt/PosixDevice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <fstream>

namespace corvella::testing {
namespace {

// Gives an empty string when uname fails.
std::string kernelRelease()
{
    utsname info {};
    return uname(&info) == 0 ? std::string(info.release) : std::string();
}

class PosixDeviceTest : public ::testing::Test
{
protected:
    // The stream is a temporary that closes at the end of its statement, so the content is written
    // before the path is returned.
    std::string file(const char *name, const char *content)
    {
        const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
        std::ofstream(path) << content;
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(PosixDeviceTest, TheSystemVersionIsTheDistributionsReleaseOrElseTheKernels)
{
    const std::string debian = file("debian", "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
    const std::string arch = file("arch", "NAME=\"Arch Linux\"\nBUILD_ID=rolling\n");
    const std::string missing = dir.filePath(QStringLiteral("missing")).toStdString();

    // The first member is the DMI folder, left empty because only the release files matter here.
    const auto device = [](std::vector<std::string> files) { return PosixDevice({ std::string(), std::move(files) }); };
    EXPECT_EQ(device({ debian }).systemVersion(), "12");
    EXPECT_EQ(device({ missing, debian }).systemVersion(), "12") << "the next file is asked";
    EXPECT_EQ(device({ missing }).systemVersion(), kernelRelease());
    // A missing file passes the question on, but this one exists without a VERSION_ID, so the 12
    // in the second file is not used.
    EXPECT_EQ(device({ arch, debian }).systemVersion(), kernelRelease())
        << "the first file there is answers, even without a version";
}

// What the firmware says of the machine, as DMI shows it under /sys.
struct DmiRow
{
    const char *name;
    const char *vendor; // none: no such file
    const char *product;
    const char *expected; // none: the processor architecture
};

TEST_F(PosixDeviceTest, TheHardwareIsTheFirmwaresMakerAndProductElseTheArchitecture)
{
    utsname info {};
    ASSERT_EQ(uname(&info), 0);
    const std::string architecture = info.machine;
    // Outer white space goes and a tab becomes a space: "XPS 13\t9310\n" ends as "XPS 13 9310". A
    // product that already starts with its maker gets no second one, and a blank file counts like
    // a missing one.
    const DmiRow rows[] = {
        { "MakerAndProduct", "LENOVO\n", "20XW\n", "LENOVO 20XW" },
        { "SpacesFolded", "  Dell Inc. \n", "XPS 13\t9310\n", "Dell Inc. XPS 13 9310" },
        { "ProductNamesTheMakerAlready", "HP\n", "HP EliteBook 840 G8\n", "HP EliteBook 840 G8" },
        { "MakerOnly", "ASUS\n", nullptr, "ASUS" },
        { "ProductOnly", nullptr, "Raspberry Pi 4\n", "Raspberry Pi 4" },
        { "EmptyStrings", "\n", "  \n", nullptr },
        { "NoDmi", nullptr, nullptr, nullptr },
    };
    for (const DmiRow &row : rows) {
        // A fresh folder for each row keeps an earlier row's file from answering for one this row
        // leaves out.
        QTemporaryDir dmi;
        const auto write = [&dmi](const char *name, const char *content) {
            if (content)
                std::ofstream(dmi.filePath(QString::fromLatin1(name)).toStdString()) << content;
        };
        write("sys_vendor", row.vendor);
        write("product_name", row.product);
        const PosixDevice device({ dmi.path().toStdString(), {} });
        EXPECT_EQ(device.hardwareIdentifier(), row.expected ? std::string(row.expected) : architecture) << row.name;
    }
}

} // namespace
} // namespace corvella::testing
