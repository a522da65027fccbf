#pragma once

#include "platform/ScreenController.h"

#include <string>
#include <vector>

namespace corvella::testing {

// A screen that writes each appearance event, prefixed by its name, into a
// log shared by the screens of one test ("home:willAppear").
class RecordingScreen final : public ScreenController
{
public:
    RecordingScreen(const QString &name, std::vector<std::string> &log)
        : ScreenController(name)
        , m_log(log)
    { }

    void viewDidLoad() override { record("didLoad"); }
    void viewWillAppear() override { record("willAppear"); }
    void viewDidAppear() override { record("didAppear"); }
    void viewWillDisappear() override { record("willDisappear"); }
    void viewDidDisappear() override { record("didDisappear"); }

private:
    void record(const char *event) { m_log.push_back(identifier().toStdString() + ':' + event); }

    std::vector<std::string> &m_log;
};

} // namespace corvella::testing
