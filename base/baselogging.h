#pragma once
// The logging category of the resource libraries beside the program.

#include <QLoggingCategory>

namespace varko {

Q_DECLARE_LOGGING_CATEGORY(lcLibraries)

} // namespace varko
