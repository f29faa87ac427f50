/*
 * Defines the varko.server category, logging info and above by default.
 */
#include "serverlog.h"

namespace varko {
Q_LOGGING_CATEGORY(lcServer, "varko.server", QtInfoMsg)
}
