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
    const QString offered = DefaultNewPlayerName(
        QString::fromStdString(m_context.session.TableActive ? m_context.session.Name[2] : ""),
        m_context.options.lastTypedName, network, m_context.words.Word("MrX"));
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
    TFormPassword welcome(m_context.words, offered, network, &m_window);
    offerConnection(welcome, network);
    if (runWelcome(welcome) != QDialog::Accepted)
        return;
    const TFormPassword::Result entry = welcome.result();
    m_controller.records().setIdentity(NewPlayerIdentity(entry.name, entry.password));
    emit gameStarting();
    if (network)
        m_controller.StartLanGame(m_lan, entry.name);
    else
        m_controller.StartNewPlayerGame(entry.name);
}

void GameStarter::StartProfileGame(int slot) {
    if (slot == 5 && m_rated && m_rated->offered()) {
        StartRatedGame();
        return;
    }
    // In network play the club is the network club, and its members play network games.
    const bool network = m_context.options.networkPlay;
    const auto club = ReadClubFile(m_controller.records().clubPath(network));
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
    connect(&m_controller, &GameController::tournamentGameStarting, this,
            &GameStarter::gameStarting, Qt::UniqueConnection);
    m_controller.JoinTournament(cs, nick);
}

void GameStarter::StartRatedGame() {
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
    m_rated->begin([this](const QString& nick, const PlayerRecord& record) {
        m_controller.records().setIdentity(NewPlayerIdentity(nick, QString()));
        m_controller.records().setAccountRecord(record);
        emit gameStarting();
        m_controller.StartProfileGame(int(GameSlot::OnlineAccount), nick);
    });
}

void GameStarter::offerConnection(TFormPassword& welcome, bool network) {
    if (network) {
        welcome.setRemembered(m_context.options.serverAddress, m_context.options.serverPort);
        welcome.connectToPeer = [this, &welcome](const TFormPassword::Result& entry) {
            return ConnectForNetworkPlay(&welcome, m_context, m_lan, entry);
        };
        QUrl routerHelp(HelpPageAddress(ResourceFolder(), m_context.options.languageIndex));
        routerHelp.setFragment(QStringLiteral("network"));
        welcome.setServiceAddresses(serviceBase ? serviceBase() : QUrl(), routerHelp);
    }
    DressWindow(m_context, welcome, {QStringLiteral("Pw"), QStringLiteral("Pass")});
}

int GameStarter::runWelcome(TFormPassword& welcome) {
    // The name and the address are remembered as they are typed, whether a game follows or not.
    connect(&welcome, &TFormPassword::nameTyped, this,
            [this](const QString& name) { m_context.options.lastTypedName = name; });
    const int result = welcome.exec();
    if (m_context.options.networkPlay) {
        m_context.options.serverAddress = welcome.rememberedAddress();
        m_context.options.serverPort = welcome.rememberedPort();
    }
    return result;
}

} // namespace varko
