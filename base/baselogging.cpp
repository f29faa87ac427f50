/*
 * Defines the logging category lcLibraries under the name "varko.libraries".
 */
#include "baselogging.h"

namespace varko {

Q_LOGGING_CATEGORY(lcLibraries, "varko.libraries")

} // namespace varko
