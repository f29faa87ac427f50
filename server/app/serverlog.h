#pragma once
// The server's logging category.

#include <QLoggingCategory>

namespace varko {
Q_DECLARE_LOGGING_CATEGORY(lcServer)
}
