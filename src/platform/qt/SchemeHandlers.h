#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QProcess;

namespace corvella {

// The desktop's default handlers for address schemes ("mailto", "https") as
// xdg-mime names them. The desktop is asked without blocking the window and
// the answer is kept for the session; a "none" is asked again in the
// background whenever it is used, so a mail program set up meanwhile counts
// from the next try on.
class SchemeHandlers final : public QObject
{
    Q_OBJECT

public:
    enum class Handler {
        Registered, // the desktop names a handler
        None, // it names none
        CannotAsk, // there is no xdg-mime to ask
        NoAnswer, // the question failed or took too long: not a no
    };

    // `xdgMime` is the program to ask; empty means there is none.
    explicit SchemeHandlers(
        QString xdgMime = findXdgMime(), int answerTimeoutMs = defaultAnswerTimeoutMs, QObject *parent = nullptr);
    ~SchemeHandlers() override;

    static constexpr int defaultAnswerTimeoutMs = 10'000;
    [[nodiscard]] static QString findXdgMime();

    // Calls `answer` with the handler for `scheme`: at once when it is known,
    // otherwise from the event loop once the desktop has answered.
    void whenKnown(const QString &scheme, std::function<void(Handler)> answer);
    // Starts asking for `scheme` unless a question about it is on its way.
    void ask(const QString &scheme);
    // The answer kept for `scheme`, if any.
    [[nodiscard]] std::optional<Handler> known(const QString &scheme) const;

private:
    void answered(const QString &scheme, Handler handler);

    QString m_xdgMime;
    int m_timeoutMs;
    QHash<QString, Handler> m_known;
    QHash<QString, QProcess *> m_asking;
    QHash<QString, std::vector<std::function<void(Handler)>>> m_waiting;
};

} // namespace corvella
