#pragma once
// The player records of local and LAN games: the profile of the club file a game starts from,
// and the bookkeeping when it ends (the club file and a line in the history).

#include "clubgame.h"
#include "history.h"
#include "profileline.h"
#include "recordsport.h"

#include <QString>

#include <optional>
#include <utility>

namespace varko {

class ClubRecords : public RecordsPort {
  public:
    // dataFolder holds "Varko.clb", "Varko.net" and "History/"; an empty folder keeps nothing.
    explicit ClubRecords(QString dataFolder);

    // The player the Welcome window accepted for the next game.
    void setIdentity(const PlayerIdentity& identity) { m_identity = identity; }
    const PlayerIdentity& identity() const { return m_identity; }
    QString clubPath(bool lanClub) const;
    // Set when the club file may be read but not written this run.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // What the last finished game did to the club.
    const std::optional<GameBookkeeping>& lastGame() const { return m_last; }
    // Whether the last write to the club or the history failed (once: the caller reports it).
    bool takeWriteFailure() { return std::exchange(m_writeFailed, false); }
    // The last game's bookkeeping, once: the caller shows what it asks for.
    std::optional<GameBookkeeping> takeLastGame() { return std::exchange(m_last, std::nullopt); }

    // A game left before its end costs the player the profile of its slot.
    void leaveGameEarly(GameSlot slot, bool lanClub);
    // The player of the running game takes a new name and password. A profile of the club is
    // rewritten under them and may move to another slot, which the game goes on with. Nothing
    // changes when the club cannot be written: the failure is kept for takeWriteFailure.
    std::optional<GameSlot> changeName(GameSlot slot, const QString& name, const QString& password);
    // The rating the running game's profile started from (0 for a new player).
    std::int64_t startRatingMicro() const { return m_ratingMicro; }
    // The signed-in account's statistics that the next game of an online account (slot 7)
    // starts from: its game counter, cycle score and rating (hundredths).
    void setAccountRecord(const PlayerRecord& record) { m_account = record; }

    // The computer player of the next local game (for its history).
    void setComputerOpponent(ComputerPlayer computer) { m_computer = computer; }

    // The tournament figures (games, score, rating) a tournament game starts from.
    void setTournamentRecord(const PlayerRecord& record) { m_tournament = record; }

    PlayerRecord loadPlayer(GameSlot slot, bool lanClub) override;
    void storeResult(const GameSession& finished) override;

  private:
    QString m_folder;
    PlayerIdentity m_identity;
    PlayerRecord m_tournament;
    std::int64_t m_ratingMicro = 0;
    bool m_lanClub = false;
    bool m_readOnly = false;
    std::optional<GameBookkeeping> m_last;
    PlayerRecord m_account;
    bool m_writeFailed = false;
    ComputerPlayer m_computer = ComputerPlayer::Classic;
};

} // namespace varko
