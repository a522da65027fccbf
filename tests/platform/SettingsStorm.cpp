// Writes settings as fast as it can until it is killed: the test kills it at
// a random moment and checks that the file it leaves reads back whole. After
// every write it prints the counter it wrote, so the test knows the last
// state that reached the disk for sure.
#include "platform/qt/JsonSettingsBackend.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    corvella::JsonSettingsBackend backend(QString::fromLocal8Bit(argv[1]));
    for (std::int64_t i = 0;; ++i) {
        // One consistent group per flush: the reader checks they belong together.
        backend.setValue("counter", i);
        backend.setValue("tip_value", static_cast<double>(i) + 0.5);
        backend.setValue(
            "text", "value " + std::to_string(i) + std::string(static_cast<std::size_t>(200000 + i % 700), 'x'));
        backend.setValue("flag", i % 2 == 0);
        backend.flush();
        std::printf("%lld\n", static_cast<long long>(i));
        std::fflush(stdout);
        QCoreApplication::processEvents();
    }
}
