/*
 * Tells QML problems from other output by matching text against regular expressions read from a
 * file whose path is set at build time. The patterns are loaded and compiled on first use and kept
 * for the life of the process; captured output and live messages go through the same match. With
 * an empty list no text matches, so callers must check for that before relying on a result.
 */
#include "common/QmlProblems.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace corvella::testing {
namespace {

const std::vector<QRegularExpression> &expressions()
{
    // Initialised once even if threads race here, as Qt may call a message handler from any
    // thread.
    static const std::vector<QRegularExpression> compiled = [] {
        std::vector<QRegularExpression> all;
        for (const QString &pattern : qmlProblemPatterns())
            all.emplace_back(pattern);
        return all;
    }();
    return compiled;
}

bool matches(const QString &line)
{
    const auto &all = expressions();
    return std::any_of(
        all.begin(), all.end(), [&line](const QRegularExpression &e) { return e.match(line).hasMatch(); });
}

} // namespace

const QStringList &qmlProblemPatterns()
{
    static const QStringList patterns = [] {
        QStringList read;
        QFile file(QStringLiteral(CORVELLA_QML_PROBLEMS));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return read;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const QString &line : lines) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // A broken expression would quietly match nothing: nothing is read.
            if (!QRegularExpression(line).isValid())
                return QStringList();
            read.append(line);
        }
        return read;
    }();
    return patterns;
}

QStringList qmlProblemLines(const QString &output)
{
    QStringList found;
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        if (matches(line))
            found.append(line);
    return found;
}

bool isQmlProblem(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Comes before the file check, so console.log() in a QML file is no problem.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // The file is null when the message carries no source position.
    if (QByteArrayView(context.file ? context.file : "").endsWith(".qml"))
        return true;
    // As Qt prints it: the category first, unless it is the default one.
    const QByteArrayView category(context.category ? context.category : "default");
    if (category == "default")
        return matches(message);
    // Category "qt.qml" with message "x failed" is matched as "qt.qml: x failed".
    return matches(QString::fromLatin1(category) + QStringLiteral(": ") + message);
}

} // namespace corvella::testing
