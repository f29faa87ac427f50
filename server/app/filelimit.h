#pragma once
// Every connection holds an open file: the connections a server takes must fit in the process's
// limit of open files, with room for its database, logs and tournament tables.

namespace varko {

// Raises the process's soft limit of open files to its hard limit and returns how many
// connections fit in it, at most `wanted`.
int FitConnectionsToFileLimit(int wanted);

} // namespace varko
