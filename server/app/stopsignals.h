#pragma once
// Turns SIGTERM and SIGINT into a clean quit of the event loop.

namespace varko {

void QuitOnStopSignals();

} // namespace varko
