/*
 * Owns the run's one OnlineSession, created as this object's child. It routes the session's
 * signals to the link window, the menu's account lamp, the radio's station list and the music
 * playlist, and routes the menu's counter choice back into the session. start() hands over the
 * stored endpoints before startUp and can hook a single start report to startUpDone. Game reports
 * classify the finished session with GameOf.
 */
#include "onlinewiring.h"

#include "accountpictures.h"
#include "appcontext.h"
#include "countryflags.h"
#include "dresswindow.h"
#include "infocounter.h"
#include "mediaaddresses.h"
#include "menuscreen.h"
#include "onlinesession.h"
#include "tformlink.h"

namespace varko {

OnlineWiring::OnlineWiring(AppContext& context, MenuScreen& menu, QWidget& window)
    : QObject(&window), m_context(context), m_menu(menu), m_window(window),
      m_session(new OnlineSession(context.programFolder, this)) {
    connect(m_session, &OnlineSession::directoryMessage, this, [this](const DirectoryMessage& m) {
        TFormLink::Show(&m_window, m_context.words, m_context.pictures.Fonts(),
                        AccountIcon(m_context.pictures.Decorations()), {m.line1, m.line2, m.link},
                        true, [this](QDialog& link) {
                            DressWindow(m_context, link, {QStringLiteral("Link"), {}});
                        });
    });
    connect(m_session, &OnlineSession::accountStateChanged, this,
            [this](AccountState state) { m_menu.setAccountState(int(state)); });
    connect(&m_menu, &MenuScreen::counterKindChanged, this, &OnlineWiring::readCounter);
    // The directory may name the radio's station list and the music player's playlist.
    connect(m_session, &OnlineSession::directoryDocument, this, [this](const QByteArray& doc) {
        const MediaAddresses media = MediaAddressesFor(m_session->directoryAddress(), doc);
        m_context.radio.setStationListUrl(media.stationList);
        // The playlist is read only while the music player has not yet offered one.
        if (!m_context.musicPlayer.offered())
            m_context.musicPlayer.readPlaylist(media.playlist, media.musicFolder);
    });
}

OnlineWiring::~OnlineWiring() = default;

void OnlineWiring::start(bool optionsComplete, bool reportStart,
                         std::function<void()> saveOptions) {
    if (reportStart)
        connect(
            m_session, &OnlineSession::startUpDone, this,
            [this, saveOptions] { m_session->reportStart(m_context.options.startCounted, saveOptions); },
            Qt::SingleShotConnection);
    // The stored addresses must be in place before startUp uses them.
    m_session->takeStoredEndpoints(m_context.options);
    m_session->startUp(optionsComplete);
}

void OnlineWiring::storeEndpoints(Options& options) const {
    m_session->storeEndpoints(options);
}

ReportedGame OnlineWiring::GameOf(const GameSession& s) {
    // Leaving the table switches the tournament off before the report is made; the game's slot
    // still says what it was.
    if (s.Slot == GameSlot::TournamentGame)
        return s.TournamentSeat == 1 ? ReportedGame::TournamentFirstSeat
                                     : ReportedGame::TournamentOtherSeat;
    if (s.LanGame)
        return s.LanRole == 1 ? ReportedGame::NetworkHost : ReportedGame::NetworkGuest;
    return ReportedGame::AgainstComputer;
}

void OnlineWiring::reportGame(const GameSession& s) {
    m_session->reportGame(GameOf(s), s.Total[2], s.Kon);
}

void OnlineWiring::readCounter(int kind) {
    // For example, when the menu has moved from kind 1 to kind 2 before kind 1's answer arrives,
    // that answer is ignored. A flag is looked up only for kind 3; every other kind is drawn with
    // a null image.
    ReadInfoCounter(*m_session, m_context.words, kind, this,
                    [this, kind](const InfoCounterReading& reading) {
                        // A slow answer is dropped once the counter has moved on.
                        if (m_menu.counterKind() == kind)
                            m_menu.showCounter(reading.kind, reading.value, reading.symbol,
                                               reading.hint,
                                               reading.kind == 3 ? CountryFlag(reading.country)
                                                                 : QImage());
                    });
}

} // namespace varko
