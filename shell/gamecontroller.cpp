#include "gamecontroller.h"

#include "actions.h"
#include "appcontext.h"
#include "cp1251.h"
#include "dealflow.h"
#include "dealmessage.h"
#include "informationset.h"
#include "lansession.h"
#include "optionsrules.h"
#include "peermoves.h"
#include "scoring.h"
#include "tablewidget.h"
#include "tourconnection.h"

#include <chrono>

namespace varko {

GameController::GameController(AppContext& context, TableWidget& table, QObject* parent)
    : QObject(parent), m_context(context), m_sounds(context),
      m_port(m_queue, table, context.words, m_sounds), m_records(context.programFolder),
      m_random(std::make_unique<SeededRandom>(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()))),
      m_engine{context.session,        m_port,    m_records,
               context.engineSettings, *m_random, &m_seat2Memory},
      m_table(table) {
    // Leaving the table ends the connection: the host stops listening, and the former peer's
    // chat is not heard on the menu.
    connect(&m_port, &QtTablePort::leftTable, this, [this] {
        ++m_gameSerial;
        releaseSeat();
        if (m_context.session.GameFinished)
            emit finishedGameLeft(m_context.session);
        emit leftTable();
    });
    connect(&m_port, &QtTablePort::messageToPeer, this, [this](const QByteArray& message) {
        if (m_seat)
            m_seat->send(message);
    });

    connect(&table, &TableWidget::handClicked, this, &GameController::handClicked);
    connect(&table, &TableWidget::handHovered, this,
            [this, &table](CardCode card) { table.showCardAccepted(handAccepts(card)); });
    connect(&table, &TableWidget::buttonClicked, this, [this](TableButton button) {
        button == TableButton::First ? firstButton() : secondButton();
    });
    // Right clicks on cards speak them; the turned-up trump is not in the hand.
    connect(&table, &TableWidget::trumpRightClicked, this,
            [this](CardCode card) { m_port.speakCard(card); });
    connect(&table.chat(), &ChatLine::lineSent, this, &GameController::sendChat);
    connect(&table, &TableWidget::hintRequested, this, &GameController::requestHint);
}

void GameController::takeSeat(RemoteSeat* seat) {
    if (m_seat == seat)
        return;
    if (m_seat)
        m_seat->disconnect(this);
    m_seat = seat;
    m_tour = nullptr;
    if (!seat)
        return;
    connect(seat, &RemoteSeat::messageReceived, this, [this](const LanMessage& message) {
        if (message.kind == LanMessage::Kind::Chat) {
            chatSound();
            emit chatLine(m_context.session.LanRole, FromCp1251(message.bytes));
            return;
        }
        m_queue.whenIdle([this, message] { applyReceived(message); });
    });
    connect(seat, &RemoteSeat::peerDisconnected, this, &GameController::onPeerDisconnected);
}

void GameController::JoinTournament(TourConnection& cs, const QString& ownName) {
    takeSeat(&cs);
    m_tour = &cs;
    m_tourName = ownName;
    // A chat line shows in the colour of the seat that wrote it (connected once, whichever game
    // the connection serves).
    disconnect(&cs, &TourConnection::chatReceived, this, nullptr);
    connect(&cs, &TourConnection::chatReceived, this, [this](int seat, const QByteArray& text) {
        chatSound();
        emit chatLine(seat, FromCp1251(text));
    });
}

void GameController::chatSound() {
    // A burst of lines sounds once: restarting the sound for each would only cost time.
    if (m_chatSound.isValid() && m_chatSound.elapsed() < kChatSoundGapMs)
        return;
    m_chatSound.start();
    m_context.sounds.PlaySoundEffect("WToMenK", false, m_context.options.soundOn);
}

void GameController::applyTournamentMessage(const LanMessage& message) {
    GameSession& s = m_context.session;
    if (message.kind == LanMessage::Kind::Game) {
        if (s.TableActive && s.Tournament)
            ApplyPeerGameMessage(m_engine, message.bytes.toStdString());
        return;
    }
    if (message.kind != LanMessage::Kind::Deal || !m_tour)
        return;
    const std::string bytes = message.bytes.toStdString();
    const bool newGame = !(s.TableActive && s.Tournament);
    if (newGame) {
        if (!DecodeDealMessage(bytes))
            return;
        emit tournamentGameStarting();
        setUpGame(m_tourName, GameSlot::TournamentGame);
        m_computer.forecast = false;
    }
    // The opponent is named once the lobby says who sits there.
    if (!ApplyTournamentDeal(m_engine, bytes, m_tour->seat(), m_tourName.toStdString(), {}))
        return;
    // A tournament is played by these rules, and the options keep them from now on.
    m_context.options.changeTrumpSeven = true;
    m_context.options.overtrumpRequired = true;
    m_context.options.targetPoints = 501;
}

void GameController::setOpponentName(const QString& name) {
    m_queue.whenIdle([this, name] {
        GameSession& s = m_context.session;
        if (!s.TableActive || !s.Tournament)
            return;
        s.Name[kSeatOpponent] = name.toStdString();
        m_port.showSay(kSeatOpponent, SayText{{}, s.Name[kSeatOpponent], SayText::Colour::Yellow});
    });
}

void GameController::endTournamentGameEarly() {
    m_queue.whenIdle([this] { EndTournamentGameEarly(m_engine); });
}

void GameController::releaseSeat() {
    if (m_seat)
        m_seat->close();
}

void GameController::StartLanGame(LanSession& lan, const QString& ownName, GameSlot slot) {
    takeSeat(&lan);
    m_queue.whenIdle([this, &lan, ownName, slot] {
        GameSetup setup = setUpGame(ownName, slot);
        setup.lanGame = true;
        setup.lanRole = lan.role() == LanSession::Role::Guest ? 2 : 1;
        setup.peerName = FromCp1251(lan.peerName()).trimmed().toStdString();
        m_computer.forecast = false;
        StartGame(m_engine, std::move(setup));
    });
}

void GameController::StartProfileGame(int slot, const QString& name) {
    m_queue.whenIdle([this, slot, name] {
        takeSeat(nullptr);
        prepareLocalGame();
        StartGame(m_engine, setUpGame(name, profileSlot(slot)));
    });
}

GameSetup GameController::setUpGame(const QString& ownName, GameSlot slot) {
    const Options& o = m_context.options;
    EngineSettings& settings = m_context.engineSettings;
    settings.cardFlight = o.flyCards;
    settings.soundOn = o.soundOn;
    // Deals are recorded only at the window size the recording cloth is drawn for.
    settings.saveGifs = o.saveGifs && GifSavingAvailable(o.windowSize);
    GameSetup setup;
    setup.slot = slot;
    setup.ownName = ownName.toStdString();
    setup.changeTrumpSeven = o.changeTrumpSeven;
    setup.overtrumpRequired = o.overtrumpRequired;
    setup.targetPoints = o.targetPoints;
    return setup;
}

void GameController::applyReceived(const LanMessage& message) {
    if (m_tour) {
        applyTournamentMessage(message);
        return;
    }
    GameSession& s = m_context.session;
    if (!s.TableActive || !s.LanGame)
        return;
    if (message.kind == LanMessage::Kind::Deal) {
        const auto deal = ApplyPeerDeal(m_engine, message.bytes.toStdString());
        if (!deal)
            return;
        // The guest's options keep the host's rules from now on.
        m_context.options.changeTrumpSeven = deal->changeTrumpSeven;
        m_context.options.overtrumpRequired = deal->overtrumpRequired;
        m_context.options.targetPoints = deal->targetPoints;
        m_computer.forecast = false;
        return;
    }
    if (message.kind == LanMessage::Kind::Game)
        ApplyPeerGameMessage(m_engine, message.bytes.toStdString());
}

void GameController::onPeerDisconnected() {
    m_port.disableChatLine();
    // What the peer sent before it left is applied first: its last moves may end the game.
    m_queue.whenIdle([this] {
        GameSession& s = m_context.session;
        if (!s.TableActive || !s.LanGame || s.GameFinished)
            return;
        releaseSeat();
        if (s.Turn == TurnState::GameOver) {
            // The last deal has ended: the game is finished whoever leaves first, and it is
            // recorded when this side leaves the table.
            FinishGame(m_engine);
            return;
        }
        const bool wasHost = s.LanRole == 1;
        m_queue.clear();
        m_port.playSound("WWrongs", false);
        s.TableActive = false;
        emit peerInterrupted(wasHost);
        emit leftTable();
    });
}

void GameController::StartNewPlayerGame(const QString& name) {
    m_queue.whenIdle([this, name] {
        takeSeat(nullptr);
        prepareLocalGame();
        StartGame(m_engine, setUpGame(name, GameSlot::NewPlayer));
    });
}

void GameController::prepareLocalGame() {
    ++m_gameSerial;
    m_opponent = ReadOpponentFile(m_context.programFolder);
    m_records.setComputerOpponent(m_opponent == Opponent::Master   ? ComputerPlayer::Master
                                  : m_opponent == Opponent::Expert ? ComputerPlayer::Expert
                                                                   : ComputerPlayer::Classic);
    m_expertSeed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void GameController::tick() {
    const GameSession& s = m_context.session;
    if (m_tickPending || m_queue.busy() || m_thinker.thinking() || !s.TableActive || s.LanGame ||
        s.Tournament || !m_port.mainTickRunning() || s.Turn != TurnState::Seat1ToPlay)
        return;
    m_tickPending = true;
    m_queue.whenIdle([this] {
        m_tickPending = false;
        const GameSession& now = m_context.session;
        if (m_opponent != Opponent::Classic && now.TableActive &&
            now.Turn == TurnState::Seat1ToPlay && m_port.mainTickRunning()) {
            startExpertMove();
            return;
        }
        if (now.TableActive && now.Turn == TurnState::Seat1ToPlay && m_port.mainTickRunning()) {
            // Once the talon is empty (but for the first lead) the computer searches, and its
            // progress shows on its plate: the plate names the seat again afterwards.
            const bool searches =
                now.talonEmpty() && !(now.NextSlot == 1 && now.HandCount[kSeatOpponent] == 9);
            PlayComputerTurn(m_engine, m_computer);
            if (searches)
                m_port.showSay(kSeatOpponent,
                               SayText{{}, now.Name[kSeatOpponent], SayText::Colour::Yellow});
        }
    });
}

bool GameController::stillAt(std::uint64_t serial, const InformationSet& view, Seat seat) const {
    const GameSession& s = m_context.session;
    const TurnState turn = seat == kSeatOpponent ? TurnState::Seat1ToPlay : TurnState::Seat2ToPlay;
    return serial == m_gameSerial && s.TableActive && !s.LanGame && !s.Tournament &&
           s.Turn == turn &&
           InformationSetOf(s, seat,
                            seat == kSeatUser ? m_seat2Memory.shownCards()
                                              : std::vector<CardCode>{}) == view;
}

void GameController::startExpertMove() {
    const GameSession& s = m_context.session;
    // Declarations and the seven's exchange by the classic rules, at once; only the card waits.
    if (s.NextSlot == 1 && s.HandCount[kSeatOpponent] == 9)
        DeclareAtLead(m_engine);
    if (s.Turn != TurnState::Seat1ToPlay)
        return;
    const InformationSet view = InformationSetOf(s);
    const std::uint64_t serial = m_gameSerial;
    const bool master = m_opponent == Opponent::Master;
    m_thinker.think(
        master ? ExpertThinker::Player::Master : ExpertThinker::Player::Expert, view, m_expertSeed,
        master ? ExpertThinker::kMasterMoveBudgetMicroseconds
               : ExpertThinker::kMoveBudgetMicroseconds,
        [this, view, serial](int chosen) {
            m_queue.whenIdle([this, view, serial, chosen] {
                // The player may have left the table while the computer thought.
                if (!stillAt(serial, view, kSeatOpponent))
                    return;
                int position = chosen;
                if (position < 1 || position > m_context.session.HandCount[kSeatOpponent])
                    position = 1;
                PlayCard(m_engine, kSeatOpponent, position);
            });
        });
}

bool GameController::hintAvailable() const {
    const GameSession& s = m_context.session;
    return s.TableActive && !s.LanGame && !s.Tournament && !s.GameFinished;
}

void GameController::requestHint() {
    const GameSession& s = m_context.session;
    if (!hintAvailable() || s.Turn != TurnState::Seat2ToPlay || m_thinker.thinking())
        return;
    const InformationSet view = InformationSetOf(s, kSeatUser, m_seat2Memory.shownCards());
    const std::uint64_t serial = m_gameSerial;
    // Hints come from the strongest player, whichever opponent sits at the table.
    m_thinker.think(ExpertThinker::Player::Master, view, m_expertSeed,
                    ExpertThinker::kHintBudgetMicroseconds, [this, view, serial](int position) {
                        if (!stillAt(serial, view, kSeatUser))
                            return;
                        const CardCode card = m_context.session.Hands[kSeatUser].card(position);
                        if (card.isPackCard())
                            m_table.showHint(card, m_context.words.Word("HintNote"));
                    });
}

void GameController::firstButton() {
    m_queue.whenIdle([this] { OnFirstButton(m_engine); });
}

void GameController::secondButton() {
    m_queue.whenIdle([this] { OnSecondButton(m_engine); });
}

void GameController::handClicked(bool rightButton, CardCode card) {
    m_queue.whenIdle([this, rightButton, card] {
        const int position = HandPositionOf(m_context.session.Hands[kSeatUser], card);
        if (position != 0)
            OnHandClick(m_engine, rightButton ? MouseButton::Right : MouseButton::Left, position);
    });
}

bool GameController::handAccepts(CardCode card) const {
    if (m_queue.busy())
        return false;
    return OnHandHover(m_engine, HandPositionOf(m_context.session.Hands[kSeatUser], card));
}

void GameController::sendChat(const QString& text) {
    if (text.isEmpty() || !m_seat || !m_seat->connected())
        return;
    m_seat->sendChat(ToCp1251(text));
    const GameSession& s = m_context.session;
    emit chatLine(s.Tournament ? s.TournamentSeat : s.LanRole, text);
}

void GameController::toggleForecast() {
    m_computer.forecast = !m_computer.forecast;
}

void GameController::changePlayerName(const QString& name, const QString& password) {
    m_queue.whenIdle([this, name, password] {
        GameSession& s = m_context.session;
        if (!s.TableActive || s.LanGame || s.Tournament)
            return;
        const auto slot = m_records.changeName(s.Slot, name, password);
        if (!slot) {
            emit nameChanged(false, name);
            return;
        }
        // The end of the game and leaving it early find the profile at its new slot.
        s.Slot = *slot;
        s.Name[kSeatUser] = name.toStdString();
        m_port.showSay(kSeatUser, SayText{{}, s.Name[kSeatUser], SayText::Colour::Yellow});
        emit nameChanged(true, name);
    });
}

void GameController::quitToMenu() {
    ++m_gameSerial;
    m_queue.clear();
    releaseSeat();
    GameSession& s = m_context.session;
    // A finished game counts as it stands, whichever way the player leaves the table; only a
    // game left before its end costs the profile. A game whose last deal has ended is finished
    // even when its result was not summed up yet.
    if (s.TableActive && !s.GameFinished && !s.Tournament && s.Turn == TurnState::GameOver)
        FinishGame(m_engine);
    if (s.TableActive && s.GameFinished) {
        LeaveFinishedGame(m_engine);
        return;
    }
    if (s.TableActive && !s.GameFinished && !s.Tournament)
        m_records.leaveGameEarly(s.Slot, s.LanGame);
    s.TableActive = false;
    s.Tournament = false;
    emit leftTable();
}

} // namespace varko
