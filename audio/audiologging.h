#pragma once
// The sound subsystem's log category.

#include <QLoggingCategory>

namespace varko {

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

} // namespace varko
