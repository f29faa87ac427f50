#pragma once
// Making the connection of network play from the Welcome window's entry: the host listens, the
// guest connects, and the wait window shows how it stands until the other side is there.

#include "tformpassword.h"

class QWidget;

namespace varko {

struct AppContext;
class LanSession;
class WordTable;

// Why the host's port could not be opened, in the user's language where the reason is known.
QString HostPortProblem(const WordTable& words, const LanSession& lan, const QString& port);

// True once the connection is established (the game may start); false when the user cancelled
// or the port could not be opened (a message says why, over parent).
bool ConnectForNetworkPlay(QWidget* parent, AppContext& context, LanSession& lan,
                           const TFormPassword::Result& entry);

} // namespace varko
