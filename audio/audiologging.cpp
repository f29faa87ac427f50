#include "audiologging.h"

namespace varko {

Q_LOGGING_CATEGORY(lcAudio, "varko.audio")

} // namespace varko
