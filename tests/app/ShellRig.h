#pragma once

#include "app/AppShell.h"
#include "fakes/FakePlatform.h"
#include "fakes/TestApplication.h"
#include "platform/ReviewQuota.h"
#include "platform/qt/DialogReviewPrompt.h"
#include "platform/qt/QmlPresenter.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace corvella::testing {

// The app's shell on fakes and the manual clock, with a stand-in for the
// window's stack: it follows the shell's requests as Main.qml does, making
// each page's model and keeping only the page at the bottom (the theme page
// is not pushed here).
struct ShellRig
{
    ShellRig()
    {
        ensureApplication();
        QObject::connect(&shell, &AppShell::onboardingRequested, &shell,
            [this] { showAlone(std::unique_ptr<QObject>(shell.newOnboarding())); });
        QObject::connect(&shell, &AppShell::calculatorRequested, &shell,
            [this] { showAlone(std::unique_ptr<QObject>(shell.newCalculator())); });
    }

    void showAlone(std::unique_ptr<QObject> model)
    {
        // The stack's page holds its model: the model goes with it.
        page = std::make_unique<QObject>();
        AppShell::keepWithPage(model.release(), page.get());
    }

    // The model of the page at the bottom of the stack, when it is a `Model`.
    template <typename Model> [[nodiscard]] Model *shown() const
    {
        return page ? page->findChild<Model *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    FakePlatform platform;
    QmlPresenter presenter { platform.mail };
    DialogReviewPrompt reviewPrompt { ReviewQuota(platform.settings), platform.urlOpener, QUrl() };
    AppShell shell { platform.services, presenter, reviewPrompt, false };
    std::unique_ptr<QObject> page;
};

} // namespace corvella::testing
