#pragma once
// The tables of the HTTP services: accounts with their per-game statistics, the world tables
// (records by game id, the chat among them), the world statistics and the operator's settings.

#include "storage.h"

namespace varko {

SchemaPart CoreSchema(bool postgres);

} // namespace varko
