#pragma once

#include <QLoggingCategory>

// The side menu and its actions ("corvella.menu").
Q_DECLARE_LOGGING_CATEGORY(lcMenu)
