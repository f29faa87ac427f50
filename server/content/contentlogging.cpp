#include "contentlogging.h"

namespace varko {

Q_LOGGING_CATEGORY(lcContent, "varko.server.content")

} // namespace varko
