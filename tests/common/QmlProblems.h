#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvella::testing {

// What counts as a QML warning or error in the app's output: the expressions
// of tests/common/qml-problems.txt, shared with the scripts that scan the
// built program's output.

// The expressions, or an empty list when the file could not be read (a check
// that reads nothing must fail, not pass).
const QStringList &qmlProblemPatterns();

// The lines of a program's output that are QML warnings or errors.
QStringList qmlProblemLines(const QString &output);

// Whether a message of this process is a QML warning or error: a warning or
// worse that matches an expression as "category: message", or that comes
// from a place in a QML file.
bool isQmlProblem(QtMsgType type, const QMessageLogContext &context, const QString &message);

} // namespace corvella::testing
