#pragma once

#include "platform/ScreenController.h"

namespace corvella {

// Puts a controller that is not a ScreenController into the navigation model:
// the view binds to the hosted object, and the appearance events reach it
// when it has an invokable method of that name (viewDidLoad, viewWillAppear, ...).
class HostedScreen final : public ScreenController
{
    Q_OBJECT

public:
    // Takes ownership of `hosted`.
    HostedScreen(QString identifier, QUrl viewSource, QObject *hosted, QObject *parent = nullptr);

    [[nodiscard]] QObject *viewModel() override { return m_hosted; }
    [[nodiscard]] QObject *hosted() const { return m_hosted; }

    void viewDidLoad() override { forward("viewDidLoad"); }
    void viewWillAppear() override { forward("viewWillAppear"); }
    void viewDidAppear() override { forward("viewDidAppear"); }
    void viewWillDisappear() override { forward("viewWillDisappear"); }
    void viewDidDisappear() override { forward("viewDidDisappear"); }

private:
    void forward(const char *method);

    QObject *m_hosted;
};

} // namespace corvella
