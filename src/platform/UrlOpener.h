#pragma once

#include <QUrl>

#include <functional>

namespace corvella {

// Opens a web or mail address with whatever the system has for it.
class UrlOpener
{
public:
    using Answer = std::function<void(bool)>;

    virtual ~UrlOpener() = default;

    // Whether something on the system takes addresses of this kind (its
    // scheme), asked before opening a page the user did not type. The system
    // may take a moment to say: `answer` is called exactly once, at once or
    // later from the event loop, never blocking the window meanwhile.
    virtual void canOpenUrl(const QUrl &url, Answer answer) = 0;
    // False when nothing on the system could take the address.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace corvella
