#pragma once
// The operator's commands, run against the database while servers may be running on it.

#include "storage.h"

#include <QStringList>

namespace varko {

// Runs one checked command ({"credit", nick, n}, {"pause-chat", "on"}, ...); the message says
// what happened. False when it could not be done.
bool RunAdminCommand(Storage& storage, const QStringList& command, QString* message);

} // namespace varko
