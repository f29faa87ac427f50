/*
 * Runs the server side of a rated game. Before a game, the account's record is read and a
 * provisional record saved; after it, the record is read again, rated with the result, and saved.
 * inProgress is true from a successful begin until a finish, a declined repeat or abandon.
 * m_cycleClosed carries a closed cycle from the finish to submitCycleResults, which posts the
 * account-table row and lowers Rated to SignedIn. Failures either ask through m_ask whether to
 * repeat or tell through m_tell.
 */
#include "ratedgames.h"

#include "ratedgame.h"
#include "wordtable.h"

#include <QTimer>

namespace varko {

RatedGames::RatedGames(OnlineSession& session, const WordTable& words, Question ask, Message tell,
                       QObject* parent)
    : QObject(parent), m_session(session), m_words(words), m_ask(std::move(ask)),
      m_tell(std::move(tell)) {}

// The waits before the second and third saves in giveRecordBack.
void RatedGames::setRetryPauses(std::chrono::milliseconds first, std::chrono::milliseconds second) {
    m_pauses[0] = first;
    m_pauses[1] = second;
}

void RatedGames::setInProgress(bool on) {
    if (m_inProgress == on)
        return;
    m_inProgress = on;
    emit inProgressChanged(on);
}

void RatedGames::beginRatedGame(std::function<void(bool)> done) {
    // Any earlier game stops counting as in progress before the account is checked; only a Rated
    // account goes to the server.
    setInProgress(false);
    m_cycleClosed = false;
    OnlineAccount& a = m_session.account();
    if (a.state != AccountState::Rated) {
        done(false);
        return;
    }
    m_session.calls().readGameStats(
        a.CurrentUser.Nick, a.CurrentUser.Pw, a.CurrentGame, this,
        [this, done](const ServiceRead<TQelGame>& read) {
            OnlineAccount& a = m_session.account();
            // The read's record is taken even on failure, before ok is checked.
            a.CurrentGame = read.value;
            if (!read.ok) {
                failBegin(done);
                return;
            }
            // Kept as read, so a failed provisional save can be undone with exactly this record.
            const TQelGame asRead = read.value;
            m_session.calls().saveGameStats(
                a.CurrentUser.Nick, a.CurrentUser.Pw, ProvisionalRecord(asRead), this,
                [this, done, asRead](bool saved) {
                    if (saved) {
                        setInProgress(true);
                        done(true);
                        return;
                    }
                    // The record may have reached the server all the same: give it back as read,
                    // so that a game that never starts is not counted as lost.
                    giveRecordBack(asRead, 0, [this, done] { failBegin(done); });
                });
        });
}

// A failed begin signs the account out as well as telling the user.
void RatedGames::failBegin(std::function<void(bool)> done) {
    m_tell(m_words.Word("CouldNotConnectToServer"));
    m_session.setAccountState(AccountState::SignedOut);
    done(false);
}

// Tries up to two more saves of the record as read, each after its pause: attempt 0 waits
// m_pauses[0], attempt 1 waits m_pauses[1], attempt 2 gives up. The sound plays on each call, and
// `done` runs whether the record got back or not.
void RatedGames::giveRecordBack(const TQelGame& read, int attempt, std::function<void()> done) {
    emit soundWanted(QStringLiteral("WWrongs"));
    if (attempt >= 2) {
        done();
        return;
    }
    QTimer::singleShot(m_pauses[attempt], this, [this, read, attempt, done] {
        const TQelUser& user = m_session.account().CurrentUser;
        m_session.calls().saveGameStats(user.Nick, user.Pw, read, this,
                                        [this, read, attempt, done](bool saved) {
                                            if (saved)
                                                done();
                                            else
                                                giveRecordBack(read, attempt + 1, done);
                                        });
    });
}

void RatedGames::finishRatedGame(qint64 result, qint64 newStoredScore, std::function<void()> done) {
    m_cycleClosed = false;
    if (m_session.account().state != AccountState::Rated) {
        done();
        return;
    }
    // The KonL held now is the cycle count each repeat starts from.
    finishAttempt(m_session.account().CurrentGame.KonL, result, newStoredScore, done);
}

void RatedGames::finishAttempt(qint64 cycleGames, qint64 result, qint64 newStoredScore,
                               std::function<void()> done) {
    const auto failed = [this, cycleGames, result, newStoredScore, done] {
        // A failed attempt puts KonL back to that count before asking, so a repeat rates the same
        // record.
        m_session.account().CurrentGame.KonL = cycleGames;
        m_ask(m_words.Word("CouldNotConnectToServer") + "\n\r" + m_words.Word("Repeat"),
              [this, cycleGames, result, newStoredScore, done](bool again) {
                  if (again) {
                      finishAttempt(cycleGames, result, newStoredScore, done);
                      return;
                  }
                  // Declining a repeat ends the game without saving its result.
                  setInProgress(false);
                  done();
              });
    };
    const TQelUser& user = m_session.account().CurrentUser;
    m_session.calls().readGameStats(
        user.Nick, user.Pw, m_session.account().CurrentGame, this,
        [this, cycleGames, result, newStoredScore, done,
         failed](const ServiceRead<TQelGame>& read) {
            // A record without the provisional game (Kon 0) cannot be rated: the read counts as
            // failed, and nothing is written over the account's record.
            const auto rated = read.ok ? RatedRecord(read.value, cycleGames, result, newStoredScore)
                                       : std::nullopt;
            if (!rated) {
                failed();
                return;
            }
            const TQelUser& user = m_session.account().CurrentUser;
            m_session.calls().saveGameStats(user.Nick, user.Pw, *rated, this,
                                            [this, rated, done, failed](bool saved) {
                                                if (!saved) {
                                                    failed();
                                                    return;
                                                }
                                                m_session.account().CurrentGame = *rated;
                                                // A KonL of 0 after rating marks a closed cycle for
                                                // submitCycleResults to post.
                                                m_cycleClosed = rated->KonL == 0;
                                                setInProgress(false);
                                                done();
                                            });
        });
}

// Drops the game and lowers a Rated account to SignedIn; nothing is sent.
void RatedGames::abandon() {
    m_cycleClosed = false;
    setInProgress(false);
    if (m_session.account().state == AccountState::Rated)
        m_session.setAccountState(AccountState::SignedIn);
}

void RatedGames::submitCycleResults(bool networkGame, qint64 kon, qint64 newStoredScore,
                                    std::function<void(CycleOutcome)> done) {
    OnlineAccount& a = m_session.account();
    const auto finish = [this, done](CycleOutcome outcome) {
        if (m_session.account().state == AccountState::Rated)
            m_session.setAccountState(AccountState::SignedIn);
        m_cycleClosed = false;
        done(outcome);
    };
    // A Rated account posts only a closed cycle from a local game. Every path goes through finish,
    // which lowers Rated to SignedIn and clears m_cycleClosed.
    if (a.state == AccountState::Rated) {
        if (!networkGame && m_cycleClosed)
            postAccountCycle(newStoredScore, finish);
        else
            finish({});
        return;
    }
    // Unrated, a local game whose kon is a positive multiple of kCycleLength counts as a local
    // cycle with no place and no bonus.
    if (!networkGame && kon > 0 && kon % kCycleLength == 0) {
        finish({CycleOutcome::LocalCycle, 0, 0});
        return;
    }
    finish({});
}

void RatedGames::postAccountCycle(qint64 newStoredScore, std::function<void(CycleOutcome)> done) {
    const TQelUser& u = m_session.account().CurrentUser;
    const ServiceRequest post =
        PostGameRecordRequest(kAccountTableGameId, u.Nick, u.Pw, u.City, u.Country1, newStoredScore,
                              "#", "#", QByteArray(1, u.Sex));
    m_session.calls().postGameRecord(post, this, [this, newStoredScore, done](qint64 place) {
        // A place below 1 means the row was not written; the user may repeat, and declining gives
        // an empty outcome.
        if (place < 1) {
            m_ask(m_words.Word("UnableToWriteResult") + " " + m_words.Word("Repeat"),
                  [this, newStoredScore, done](bool again) {
                      if (again)
                          postAccountCycle(newStoredScore, done);
                      else
                          done({});
                  });
            return;
        }
        // The server credits the bonus with the row; the balance is read back to show it.
        const CycleOutcome outcome{CycleOutcome::AccountCycle, place, CycleBonus(place)};
        // With no bonus the balance is not read again.
        if (outcome.bonus == 0) {
            done(outcome);
            return;
        }
        m_session.calls().readBalance(m_session.account().CurrentUser.Nick, this,
                                      [this, outcome, done](std::optional<qint64> balance) {
                                          // A failed balance read leaves R04 as it was; the
                                          // outcome is reported either way.
                                          if (balance)
                                              m_session.account().CurrentUser.R04 = *balance;
                                          done(outcome);
                                      });
    });
}

} // namespace varko
