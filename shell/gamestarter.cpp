/*
 * Starts games from the menu: a new player's, a club profile's, a rated one, a tournament one, or
 * the next game after the running one. Local and network starts share one pattern. offerConnection
 * dresses the Welcome window, and in network play it also gives the window the remembered server
 * and a peer-connecting callback. runWelcome then executes it, and on acceptance the records take
 * the player's identity. After that, gameStarting is emitted and the controller starts the game.
 * Rated games go through m_rated instead, and tournament games begin only when the controller
 * reports the server's first deal. StartNextGame leaves the running game first and looks the
 * player up only once the controller's queue is idle.
 */
#include "gamestarter.h"

#include "appcontext.h"
#include "clubfile.h"
#include "dresswindow.h"
#include "gamecontroller.h"
#include "lanstart.h"
#include "menuicons.h"
#include "profileline.h"
#include "ratedwiring.h"
#include "resourcefolder.h"
#include "tformpassword.h"
#include "welcomerules.h"

namespace varko {

GameStarter::GameStarter(AppContext& context, GameController& controller, LanSession& lan,
                         QWidget& window)
    : QObject(&window), m_context(context), m_controller(controller), m_lan(lan), m_window(window) {
}

void GameStarter::StartNewPlayerGame() {
    const bool network = m_context.options.networkPlay;
    // With a table active, seat 2's name of the running game is offered; otherwise an empty name,
    // leaving it to the last typed name or the "MrX" word.
    const QString offered = DefaultNewPlayerName(
        QString::fromStdString(m_context.session.TableActive ? m_context.session.Name[2] : ""),
        m_context.options.lastTypedName, network, m_context.words.Word("MrX"));
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
    TFormPassword welcome(m_context.words, offered, network, &m_window);
    offerConnection(welcome, network);
    if (runWelcome(welcome) != QDialog::Accepted)
        return;
    const TFormPassword::Result entry = welcome.result();
    // The identity is set before the game starts, so the new game's records belong to this player.
    m_controller.records().setIdentity(NewPlayerIdentity(entry.name, entry.password));
    emit gameStarting();
    if (network)
        m_controller.StartLanGame(m_lan, entry.name);
    else
        m_controller.StartNewPlayerGame(entry.name);
}

void GameStarter::StartProfileGame(int slot) {
    // Slot 5 becomes the rated game only when m_rated exists and offers it; otherwise it is an
    // ordinary club profile.
    if (slot == 5 && m_rated && m_rated->offered()) {
        StartRatedGame();
        return;
    }
    // In network play the club is the network club, and its members play network games.
    const bool network = m_context.options.networkPlay;
    const auto club = ReadClubFile(m_controller.records().clubPath(network));
    // A missing club file or an unparsable profile line ends the command silently, with no sound
    // and no window.
    if (!club || !ParseProfileLine(ProfileLineAt(*club, slot)))
        return;
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
    TFormPassword welcome(m_context.words, QString(), network, &m_window);
    welcome.setKnownProfile(ProfileLineAt(*club, slot));
    offerConnection(welcome, network);
    if (runWelcome(welcome) != QDialog::Accepted || !welcome.knownIdentity())
        return;
    m_controller.records().setIdentity(*welcome.knownIdentity());
    emit gameStarting();
    const QString name = welcome.knownIdentity()->name.trimmed();
    if (network)
        m_controller.StartLanGame(m_lan, name, profileSlot(slot));
    else
        m_controller.StartProfileGame(slot, name);
}

void GameStarter::StartTournamentGame(TourConnection& cs, const QString& nick) {
    // UniqueConnection keeps repeated joins from connecting the signal twice, so gameStarting
    // comes once per first deal.
    connect(&m_controller, &GameController::tournamentGameStarting, this,
            &GameStarter::gameStarting, Qt::UniqueConnection);
    m_controller.JoinTournament(cs, nick);
}

bool GameStarter::nextGameAvailable() const {
    const GameSession& s = m_context.session;
    const int slot = static_cast<int>(s.Slot);
    // Rated, LAN and tournament games start from their own windows: they need the server or a
    // peer, not only the player.
    return s.TableActive && !s.LanGame && !s.Tournament && slot >= 1 && slot <= 6;
}

QString GameStarter::nextGameConsequence() const {
    const GameSession& s = m_context.session;
    // Leaving a finished game, or one whose last deal has ended, costs nothing, so no warning text
    // is returned.
    if (s.GameFinished || s.Turn == TurnState::GameOver)
        return {};
    return m_context.words.Word(s.Slot == GameSlot::NewPlayer ? "NewGameNotRecorded"
                                                              : "NewGameCostsProfile");
}

void GameStarter::StartNextGame() {
    if (!nextGameAvailable())
        return;
    PlayerIdentity player = m_controller.records().identity();
    // An identity without a stored password gets its encoded form, so that the club lookup below
    // compares stored forms.
    if (player.storedPassword.isEmpty())
        player.storedPassword = EncodePassword(player.password);
    // quitToMenu must run first: it clears the queue and records the leaving that the lookup then
    // reads.
    m_controller.quitToMenu();
    // Leaving may still be shown (the sum-up of a game whose last deal has ended); the player is
    // looked up in the club once it has been written.
    m_controller.queue().whenIdle([this, player]() mutable {
        const auto club = ReadClubFile(m_controller.records().clubPath(false));
        // A slot of 0 means no club file, or no member with this name and stored password.
        const int slot = club ? ProfileSlotOf(*club, player.name, player.storedPassword) : 0;
        const QString name = player.name.trimmed();
        // A player not found starts as a new player with zeroed figures; one who had 12 games
        // starts with 0.
        if (slot == 0) {
            player.games = 0;
            player.cycleTotal = 0;
            player.ratingMicro = 0;
        }
        m_controller.records().setIdentity(player);
        emit gameStarting();
        if (slot == 0)
            m_controller.StartNewPlayerGame(name);
        else
            m_controller.StartProfileGame(slot, name);
    });
}

void GameStarter::StartRatedGame() {
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
    m_rated->begin([this](const QString& nick, const PlayerRecord& record) {
        // A rated player gets an empty password; the account's record comes from the rated flow,
        // and the game uses the OnlineAccount slot.
        m_controller.records().setIdentity(NewPlayerIdentity(nick, QString()));
        m_controller.records().setAccountRecord(record);
        emit gameStarting();
        m_controller.StartProfileGame(int(GameSlot::OnlineAccount), nick);
    });
}

void GameStarter::offerConnection(TFormPassword& welcome, bool network) {
    if (network) {
        welcome.setRemembered(m_context.options.serverAddress, m_context.options.serverPort);
        // The callback holds the window by reference, so it is usable only while the window
        // exists, that is, during its exec.
        welcome.connectToPeer = [this, &welcome](const TFormPassword::Result& entry) {
            return ConnectForNetworkPlay(&welcome, m_context, m_lan, entry);
        };
        // The router help is the language's help page at its "network" fragment.
        QUrl routerHelp(HelpPageAddress(ResourceFolder(), m_context.options.languageIndex));
        routerHelp.setFragment(QStringLiteral("network"));
        // Without serviceBase, the window gets an empty address.
        welcome.setServiceAddresses(serviceBase ? serviceBase() : QUrl(), routerHelp);
    }
    DressWindow(m_context, welcome, {QStringLiteral("Pw"), QStringLiteral("Pass")});
}

int GameStarter::runWelcome(TFormPassword& welcome) {
    // The name and the address are remembered as they are typed, whether a game follows or not.
    connect(&welcome, &TFormPassword::nameTyped, this,
            [this](const QString& name) { m_context.options.lastTypedName = name; });
    const int result = welcome.exec();
    // In network play, the address and port shown in the window go back to the options after it
    // closes, whether it was accepted or not.
    if (m_context.options.networkPlay) {
        m_context.options.serverAddress = welcome.rememberedAddress();
        m_context.options.serverPort = welcome.rememberedPort();
    }
    return result;
}

} // namespace varko
