/*
 * Connects a game's slot to the club file in the data folder: loadPlayer reads the chosen profile
 * and keeps its rating and stored password, which storeResult later uses to record the finished
 * game in the club and the history. loadPlayer also remembers which club, LAN or local, was used,
 * and changeName writes to that one, so it relies on loadPlayer having run. An empty folder stops
 * all club access, a read-only one stops club writes, and write failures gather in m_writeFailed.
 */
#include "clubrecords.h"

#include "clubfile.h"
#include "historyfolder.h"
#include "welcomerules.h"

#include <QDateTime>
#include <QDir>

namespace varko {

ClubRecords::ClubRecords(QString dataFolder) : m_folder(std::move(dataFolder)) {}

QString ClubRecords::clubPath(bool lanClub) const {
    return QDir(m_folder).filePath(lanClub ? QStringLiteral("Varko.net")
                                           : QStringLiteral("Varko.clb"));
}

PlayerRecord ClubRecords::loadPlayer(GameSlot slot, bool lanClub) {
    m_lanClub = lanClub;
    // Reset first so a slot without a profile plays from rating 0 rather than a previous player's.
    m_ratingMicro = 0;
    // A tournament game takes m_tournament unchanged, without the identity's name.
    if (slot == GameSlot::TournamentGame)
        return m_tournament;
    PlayerRecord record;
    record.name = m_identity.name.trimmed().toStdString();
    if (slot == GameSlot::OnlineAccount) {
        PlayerRecord account = m_account;
        account.name = record.name;
        return account;
    }
    const int n = static_cast<int>(slot);
    if (n < 1 || n > 5 || m_folder.isEmpty())
        return record;
    const auto club = ReadClubFile(clubPath(lanClub));
    const auto profile = club ? ParseProfileLine(ProfileLineAt(*club, n)) : std::nullopt;
    if (!profile)
        return record;
    record.name = profile->name.trimmed().toStdString();
    record.hasGameCounter = true;
    record.gameCounter = profile->games;
    record.score = profile->cycleTotal;
    // Microunits to hundredths: 15230000 becomes 1523, i.e. 15.23.
    record.rating = static_cast<std::int32_t>(profile->ratingMicro / 10000); // hundredths
    m_ratingMicro = profile->ratingMicro;
    // storeResult uses this stored password, so the rewritten profile keeps its password.
    m_identity.storedPassword = profile->storedPassword;
    return record;
}

void ClubRecords::leaveGameEarly(GameSlot slot, bool lanClub) {
    const int n = static_cast<int>(slot);
    if (m_folder.isEmpty() || m_readOnly || n < 1 || n > 5)
        return;
    const QString path = clubPath(lanClub);
    if (const auto club = ReadClubFile(path))
        m_writeFailed |= !WriteClubFile(path, LeaveGameEarly(*club, n));
}

std::optional<GameSlot> ClubRecords::changeName(GameSlot slot, const QString& name,
                                                const QString& password) {
    const int n = static_cast<int>(slot);
    if (!m_folder.isEmpty() && !m_readOnly && n >= 1 && n <= 5) {
        const QString path = clubPath(m_lanClub);
        if (const auto club = ReadClubFile(path)) {
            const NameChange changed = ChangeProfileName(*club, n, PaddedName(name), password);
            // On a failed write the identity is left unchanged and the caller gets nothing.
            if (!WriteClubFile(path, changed.club)) {
                m_writeFailed = true;
                return std::nullopt;
            }
            // Slot 0 means the renamed profile ranked below all five; the game then keeps its old
            // slot.
            if (changed.slot >= 1)
                slot = profileSlot(changed.slot);
        }
    }
    // The identity changes for slots outside 1..5 too, where no club line is rewritten.
    m_identity.name = PaddedName(name);
    m_identity.password = PaddedPassword(password);
    m_identity.storedPassword = EncodePassword(password);
    return slot;
}

void ClubRecords::storeResult(const GameSession& finished) {
    // Cleared first so an early return leaves no result of an earlier game.
    m_last.reset();
    const int slot = static_cast<int>(finished.Slot);
    if (m_folder.isEmpty() || slot < 1 || slot > 6)
        return;
    const QString path = clubPath(finished.LanGame);
    const auto club = ReadClubFile(path);
    if (!club)
        return;
    FinishedGame game;
    game.slot = slot;
    game.name = PaddedName(QString::fromStdString(finished.Name[kSeatUser]));
    // A profile's stored password is preferred; a new player's comes from the typed password.
    game.storedPassword = m_identity.storedPassword.isEmpty() ? EncodePassword(m_identity.password)
                                                              : m_identity.storedPassword;
    game.kon = finished.Kon;
    game.ratingMicro = m_ratingMicro;
    game.storedScore = finished.StoredScore;
    game.margin = finished.Total[kSeatUser];
    m_last = UpdateProfileAfterGame(*club, game);
    if (!m_readOnly)
        m_writeFailed |= !WriteClubFile(path, m_last->club);

    HistoryEntry entry;
    entry.player = HistoryPlayer(game.name, QString::fromStdString(finished.Name[kSeatOpponent]),
                                 finished.LanGame);
    entry.games = 1; // the line stands for this one game
    entry.result = game.margin;
    // The history holds the rating as a number: 15230000 microunits give 15.23.
    entry.rating = static_cast<double>(m_last->ratingMicro) / 1e6;
    entry.kind = finished.LanGame ? HistoryKind::Net : HistoryKind::Local;
    entry.computer = finished.LanGame ? ComputerPlayer::Classic : m_computer;
    const AppendResult saved = AppendHistory(QDir(m_folder).filePath(QStringLiteral("History")),
                                             entry, HistoryStamp::at(QDateTime::currentDateTime()));
    m_writeFailed |= !saved.saved;
}

} // namespace varko
