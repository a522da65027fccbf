#include "platform/qt/PosixDevice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <fstream>

namespace corvella::testing {
namespace {

std::string kernelRelease()
{
    utsname info {};
    return uname(&info) == 0 ? std::string(info.release) : std::string();
}

class PosixDeviceTest : public ::testing::Test
{
protected:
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

    EXPECT_EQ(PosixDevice(false, { debian }).systemVersion(), "12");
    EXPECT_EQ(PosixDevice(false, { missing, debian }).systemVersion(), "12") << "the next file is asked";
    EXPECT_EQ(PosixDevice(false, { missing }).systemVersion(), kernelRelease());
    EXPECT_EQ(PosixDevice(false, { arch, debian }).systemVersion(), kernelRelease())
        << "the first file there is answers, even without a version";
}

} // namespace
} // namespace corvella::testing
