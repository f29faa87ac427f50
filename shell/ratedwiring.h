#pragma once
// The rated games of the signed-in account in the running program: the account window and the
// provisional record before the game, and after it the rated record, the game report and the
// cycle's results with the windows that show them.

#include "recordsport.h"

#include <QObject>

#include <array>
#include <functional>

class QWidget;

namespace varko {

struct AppContext;
struct GameSession;
class OnlineWiring;
class RatedGames;
class WindowOpener;

class RatedWiring : public QObject {
    Q_OBJECT
  public:
    // A question with Yes and No: true for Yes.
    using Ask = std::function<bool(const QString& title, const QString& question)>;
    RatedWiring(AppContext& context, OnlineWiring& online, WindowOpener& opener, Ask ask,
                QWidget& window);

    RatedGames& rated() { return *m_rated; }
    // The fifth profile button starts a rated game: an account is signed in and no network play
    // is set up.
    bool offered() const;
    // The account as a profile line of the club list: its cycle, and its career with the rating.
    std::array<QByteArray, 2> accountLines() const;
    // The account window (where "Play global rating" is chosen), then the provisional record;
    // `start` runs with the account's nick and record once the rated game may begin.
    void begin(std::function<void(const QString& nick, const PlayerRecord& record)> start);
    // A finished game was left: the rated record, the game report, the cycle's results.
    void gameLeft(const GameSession& session);
    // A game left before its end: a rated one stays counted as lost on the server.
    void gameAbandoned();

  signals:
    // No rated game began: the account window may have signed in another account.
    void accountMayHaveChanged();

  private:
    AppContext& m_context;
    OnlineWiring& m_online;
    WindowOpener& m_opener;
    QWidget& m_window;
    RatedGames* m_rated;
    bool m_beginning = false;
};

} // namespace varko
