#pragma once
// Where the program looks for its service directory unless told otherwise: the server that
// ./run.sh starts on this machine.

namespace varko {

inline constexpr char kBuiltInDirectoryAddress[] = "http://127.0.0.1:8470/directory";

} // namespace varko
