/*
 * Connects the rated-game flow of RatedGames to the program's windows, sounds and online session.
 * The constructor builds RatedGames with two callbacks: one asks questions under the program
 * title, the other shows text in the account link window. It also forwards the sound requests of
 * RatedGames to the effects. begin opens the account window, asks for the provisional record, then
 * hands the account's nick and record to the caller. gameLeft sends the rated record, then the
 * game report and the cycle results, and opens whatever window the cycle outcome calls for.
 * m_beginning is shared between begin and its callback.
 */
#include "ratedwiring.h"

#include "accountpictures.h"
#include "appcontext.h"
#include "cp1251.h"
#include "onlinesession.h"
#include "profileline.h"
#include "onlinewiring.h"
#include "ratedgames.h"
#include "rounding.h"
#include "tformlink.h"
#include "windowopener.h"

#include <cmath>
#include <memory>

namespace varko {

RatedWiring::RatedWiring(AppContext& context, OnlineWiring& online, WindowOpener& opener, Ask ask,
                         QWidget& window)
    : QObject(&window), m_context(context), m_online(online), m_opener(opener), m_window(window) {
    // RatedGames is parented to this object, so Qt deletes it with the wiring; its question
    // callback answers at once with what ask returns.
    m_rated = new RatedGames(
        online.session(), context.words,
        [this, ask](const QString& question, std::function<void(bool)> answer) {
            answer(ask(m_context.words.Word("ProgramTitle"), question));
        },
        [this](const QString& text) {
            TFormLink::Show(&m_window, m_context.words, m_context.pictures.Fonts(),
                            AccountIcon(m_context.pictures.Decorations()), {text});
        },
        this);
    connect(m_rated, &RatedGames::soundWanted, this, [this](const QString& name) {
        m_context.sounds.PlaySoundEffect(name.toStdString(), false, m_context.options.soundOn);
    });
}

bool RatedWiring::offered() const {
    return m_online.session().account().state != AccountState::SignedOut &&
           !m_context.options.networkPlay;
}

std::array<QByteArray, 2> RatedWiring::accountLines() const {
    const OnlineAccount& account = m_online.session().account();
    const TQelGame& game = account.CurrentGame;
    const QString nick = FromCp1251(account.CurrentUser.Nick);
    // The rating is carried as millionths, rounded to the nearest: a rating of 1.2345678 becomes
    // 1234568.
    const std::int64_t ratingMicro = std::llround(game.Rating * 1e6);
    const QByteArray noPassword = EncodePassword(QString());
    return {MakeProfileLine(nick, ratingMicro, int(game.KonL), int(game.Score), noPassword),
            MakeProfileLine(nick, ratingMicro, int(game.Kon), int(game.Score), noPassword)};
}

void RatedWiring::begin(std::function<void(const QString&, const PlayerRecord&)> start) {
    // A second click while the provisional record is on its way starts nothing more.
    if (m_beginning)
        return;
    m_beginning = true;
    m_opener.OpenAccount(true);
    m_rated->beginRatedGame([this, start](bool ok) {
        m_beginning = false;
        if (!ok) {
            emit accountMayHaveChanged();
            return;
        }
        const OnlineAccount& account = m_online.session().account();
        PlayerRecord record;
        record.hasGameCounter = true;
        record.gameCounter = static_cast<std::int32_t>(account.CurrentGame.Kon);
        record.score = static_cast<std::int32_t>(account.CurrentGame.Score);
        // Here the rating is scaled to hundredths before Round, unlike the millionths of the
        // profile lines.
        record.rating = Round(account.CurrentGame.Rating * 100);
        start(FromCp1251(account.CurrentUser.Nick), record);
    });
}

void RatedWiring::gameLeft(const GameSession& session) {
    // The rated record waits for the server; the game it reports must not change meanwhile.
    auto game = std::make_shared<GameSession>(session);
    // Result and stored score are read from the copy before the server call, so later changes to
    // the session cannot reach them.
    const qint64 result = game->Total[2];
    const qint64 stored = game->NewStoredScore;
    // The game report and the cycle submission run only when the rated record's callback fires,
    // and in that order.
    m_rated->finishRatedGame(result, stored, [this, game, stored] {
        m_online.reportGame(*game);
        // A tournament or LAN game never counts towards the local cycle.
        const bool networkGame = OnlineWiring::GameOf(*game) != ReportedGame::AgainstComputer;
        m_rated->submitCycleResults(
            networkGame, game->Kon, stored, [this, stored](CycleOutcome outcome) {
                if (outcome.kind == CycleOutcome::AccountCycle)
                    m_opener.ShowAccountCycleEnd(int(outcome.place), stored, outcome.bonus);
                else if (outcome.kind == CycleOutcome::LocalCycle)
                    m_opener.OfferToWorldTable(stored);
            });
    });
}

void RatedWiring::gameAbandoned() {
    m_rated->abandon();
}

} // namespace varko
