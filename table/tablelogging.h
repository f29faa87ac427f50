#pragma once
// The one logging category of the table presentation.

#include <QLoggingCategory>

namespace varko {
Q_DECLARE_LOGGING_CATEGORY(lcTable)
} // namespace varko
