#include "tablelogging.h"

namespace varko {
Q_LOGGING_CATEGORY(lcTable, "varko.table")
} // namespace varko
