#pragma once
// The log category of the server's files and radio streams.

#include <QLoggingCategory>

namespace varko {

Q_DECLARE_LOGGING_CATEGORY(lcContent)

} // namespace varko
