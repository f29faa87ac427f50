#pragma once
// The rated game of a signed-in account around one game: the provisional record saved before it,
// the rated record saved after it, and the results of a completed cycle sent to the world tables.
// It asks its questions and shows its messages through the handlers it is given, so that the
// window that owns it decides how; every step waits for its reply without blocking.

#include "onlinesession.h"

#include <chrono>
#include <functional>

namespace varko {

class WordTable;

// What a finished game leaves to show after the cycle bookkeeping.
struct CycleOutcome {
    enum Kind {
        None,
        AccountCycle, // the account's cycle took `place` in the account table; `bonus` Qels
        LocalCycle,   // a local cycle is complete: the send window may offer it to the world
    } kind = None;
    qint64 place = 0;
    qint64 bonus = 0;
};

class RatedGames : public QObject {
    Q_OBJECT
  public:
    // A question with Yes/No; `answer` gets true for Yes.
    using Question = std::function<void(const QString& text, std::function<void(bool)> answer)>;
    using Message = std::function<void(const QString& text)>;

    RatedGames(OnlineSession& session, const WordTable& words, Question ask, Message tell,
               QObject* parent = nullptr);

    // The pauses before the two sends that give the record back after a failed provisional save.
    void setRetryPauses(std::chrono::milliseconds first, std::chrono::milliseconds second);

    // Once the account window has closed: true when a rated game may start (the provisional record
    // is on the server). False when the state is not "rated", or when reading or saving failed;
    // then the player is told and the account counts as signed out.
    void beginRatedGame(std::function<void(bool)> done);
    // After a finished game with the user's result and the new stored score; does nothing unless
    // the state is "rated". Asks whether to repeat when the save fails.
    void finishRatedGame(qint64 result, qint64 newStoredScore, std::function<void()> done);
    // After every finished game. `kon` is the game's number; a network or tournament game has no
    // cycle of its own. The state "rated" ends here.
    void submitCycleResults(bool networkGame, qint64 kon, qint64 newStoredScore,
                            std::function<void(CycleOutcome)> done);

    // A rated game left before its end stays on the server as the provisional game, lost; the
    // next rated game needs a new pass through beginRatedGame.
    void abandon();

    bool inProgress() const { return m_inProgress; }

  signals:
    void soundWanted(const QString& name);
    void inProgressChanged(bool inProgress);

  private:
    void setInProgress(bool on);
    void failBegin(std::function<void(bool)> done);
    void giveRecordBack(const TQelGame& read, int attempt, std::function<void()> done);
    void finishAttempt(qint64 cycleGames, qint64 result, qint64 newStoredScore,
                       std::function<void()> done);
    void postAccountCycle(qint64 newStoredScore, std::function<void(CycleOutcome)> done);

    OnlineSession& m_session;
    const WordTable& m_words;
    Question m_ask;
    Message m_tell;
    std::chrono::milliseconds m_pauses[2] = {std::chrono::milliseconds(2000),
                                             std::chrono::milliseconds(3000)};
    bool m_inProgress = false;
    // Set when the rated record after the game was saved and closed a cycle: only then does the
    // account table get a row, so a failed save never posts a cycle that was not recorded.
    bool m_cycleClosed = false;
};

} // namespace varko
