// The main of every test program that loads QML: GoogleTest's, with a message
// handler that fails the running test on any QML warning or error (a binding
// loop, a TypeError, a component that cannot be made...), so that a fault the
// QML engine only prints cannot pass unseen. The message is still printed.

#include "common/QmlProblems.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

namespace {

QtMessageHandler printer = nullptr;
// Problems met while no test ran (before the first, between suites, at exit
// of the last): they fail the whole run.
std::atomic<int> outsideTests { 0 };

void failOnQmlProblems(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (corvella::testing::isQmlProblem(type, context, message)) {
        if (::testing::UnitTest::GetInstance()->current_test_info() == nullptr)
            ++outsideTests;
        ADD_FAILURE() << "QML said: " << message.toStdString()
                      << (context.file ? " (" + std::string(context.file) + ":" + std::to_string(context.line) + ")"
                                       : std::string());
    }
    if (printer)
        printer(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (corvella::testing::qmlProblemPatterns().isEmpty()) {
        std::fprintf(stderr, "could not read what a QML warning looks like from %s\n", CORVELLA_QML_PROBLEMS);
        return 1;
    }
    printer = qInstallMessageHandler(failOnQmlProblems);
    const int status = RUN_ALL_TESTS();
    if (outsideTests > 0) {
        std::fprintf(stderr, "%d QML warning(s) or error(s) outside any test\n", outsideTests.load());
        return 1;
    }
    return status;
}
