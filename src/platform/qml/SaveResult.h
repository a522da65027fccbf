#pragma once

#include "platform/qt/TextFileSaving.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvella::saveresult {
Q_NAMESPACE
QML_NAMED_ELEMENT(SaveResult)

// How the save dialog's write ended, as the dialog names it
// (SaveResult.Exists): the same values as TextFileSave.
enum Result {
    Saved = static_cast<int>(TextFileSave::Saved),
    Exists = static_cast<int>(TextFileSave::Exists),
    IsFolder = static_cast<int>(TextFileSave::IsFolder),
    InvalidName = static_cast<int>(TextFileSave::InvalidName),
    NameTooLong = static_cast<int>(TextFileSave::NameTooLong),
    NoFolder = static_cast<int>(TextFileSave::NoFolder),
    FolderReadOnly = static_cast<int>(TextFileSave::FolderReadOnly),
    Failed = static_cast<int>(TextFileSave::Failed),
};
Q_ENUM_NS(Result)

} // namespace corvella::saveresult
