/*
 * The tournament lobby: a panel of the player's own figures and place, a grid of kTourTables
 * tables with two seat buttons each, seat photos, and a server state icon. On each program-driven
 * show it reads the player's tournament figures, then refresh() reads the place, the tables and
 * the server info. applyLobby() combines the last two and captions and enables each seat through
 * SeatButtonOf and m_lobby. Taking a seat records it in m_lobby and emits seatTaken with the
 * address and port. While a seat is held and the server is on, Refresh, Top10 and Close are
 * disabled and closing is refused.
 */
#include "tftour.h"

#include "balloonhint.h"
#include "cardpicturestore.h"
#include "cp1251.h"
#include "fontroles.h"
#include "onlinesession.h"
#include "tformtourtop10.h"
#include "tourseatphotos.h"
#include "tqelcardsbutton.h"
#include "windowgraphics.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace varko {

namespace {

const char* const kPanelRows[] = {"Nick", "YourScore", "YourPlace", "Rating", "Game", "City"};
constexpr int kPanelRowCount = 6;

// For example, table 3 seat 1 gives "ButtonT03a" and seat 2 gives "ButtonT03b"; any seat other
// than 1 gets 'b'.
QString SeatName(int table, int seat) {
    return QStringLiteral("ButtonT%1%2")
        .arg(table, 2, 10, QLatin1Char('0'))
        .arg(seat == 1 ? QLatin1Char('a') : QLatin1Char('b'));
}

} // namespace

TFTour::TFTour(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
               const WindowGraphics& graphics, QWidget* parent)
    : QDialog(parent), m_online(online), m_words(words), m_pictures(pictures),
      m_fonts(pictures.Fonts()), m_graphics(graphics), m_welcome(new QLabel(this)),
      m_state(new QLabel(this)), m_panel(new QTableWidget(kPanelRowCount, 2, this)),
      m_photos(new TourSeatPhotos(online, words, pictures, this)),
      m_refresh(new TQelCardsButton(words.Word("Refresh"), this)),
      m_close(new TQelCardsButton(words.Word("Close"), this)),
      m_top(new TQelCardsButton(words.Word("Top10"), this)),
      m_rules(new BalloonHint(BalloonFont(pictures.Fonts()), this)), m_timer(new QTimer(this)),
      m_watch(new QTimer(this)) {
    setObjectName(QStringLiteral("TFTour"));
    setWindowTitle(words.Word("WorldOnlineTournament"));
    const FontRoles& fonts = m_fonts;
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(15, FontRole::Serif));
    const QFont buttons = fonts.font(FontRole::Decor, fonts.FontSize(16, FontRole::Decor), true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    auto* top = new QHBoxLayout;
    m_welcome->setObjectName(QStringLiteral("LabelWe"));
    m_welcome->setAlignment(Qt::AlignCenter);
    // The welcome line is the server's own text: shown as it stands, never as markup.
    m_welcome->setTextFormat(Qt::PlainText);
    m_welcome->setWordWrap(true);
    m_state->setObjectName(QStringLiteral("Image3"));
    m_state->setFixedSize(48, 48);
    m_state->setScaledContents(true);
    top->addWidget(m_welcome, 1);
    top->addWidget(m_state);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* results = new QGroupBox(words.Word("MyResults"), this);
    results->setFont(text);
    auto* resultsLayout = new QVBoxLayout(results);
    m_panel->setObjectName(QStringLiteral("SG"));
    m_panel->setFont(text);
    m_panel->horizontalHeader()->hide();
    m_panel->verticalHeader()->hide();
    m_panel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_panel->setSelectionMode(QAbstractItemView::NoSelection);
    m_panel->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < kPanelRowCount; ++row) {
        m_panel->setItem(row, 0, new QTableWidgetItem(words.Word(kPanelRows[row])));
        m_panel->setItem(row, 1, new QTableWidgetItem);
    }
    m_panel->resizeColumnToContents(0);
    // The value column fits NoConnect plus 24 px, since the place row shows that word when the
    // place cannot be read.
    m_panel->setColumnWidth(1, QFontMetrics(text).horizontalAdvance(words.Word("NoConnect")) + 24);
    m_panel->resizeRowsToContents();
    // The panel is fixed to both column widths plus 4, and to six times the first row's height
    // plus 4.
    m_panel->setFixedSize(m_panel->columnWidth(0) + m_panel->columnWidth(1) + 4,
                          m_panel->rowHeight(0) * kPanelRowCount + 4);
    resultsLayout->addWidget(m_panel);
    // The photos come and go with the table pointed at; their room stays, so that the tables
    // beside them never move under the mouse.
    QSizePolicy photosPolicy = m_photos->sizePolicy();
    photosPolicy.setRetainSizeWhenHidden(true);
    m_photos->setSizePolicy(photosPolicy);
    resultsLayout->addWidget(m_photos, 0, Qt::AlignHCenter);
    resultsLayout->addStretch();
    middle->addWidget(results, 0, Qt::AlignTop);

    // Seat buttons take the width of the widest fixed caption or of 16 'W's, whichever is larger,
    // so every button keeps one size whatever caption applyLobby gives it.
    int seatWidth = 0;
    for (const char* key : {"TakeThePlaceOf", "LogOff", "Free", "ServerOff"})
        seatWidth = qMax(seatWidth, QFontMetrics(buttons).horizontalAdvance(words.Word(key)));
    seatWidth = qMax(seatWidth, QFontMetrics(buttons).horizontalAdvance(QStringLiteral("W")) * 16);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    for (int table = 1; table <= kTourTables; ++table) {
        auto* number = new QLabel(QString::number(table) + QLatin1Char('.'), this);
        number->setFont(text);
        grid->addWidget(number, table - 1, 0, Qt::AlignRight);
        for (int seat = 1; seat <= 2; ++seat) {
            auto* button = new TQelCardsButton(this);
            button->setObjectName(SeatName(table, seat));
            button->setFont(buttons);
            button->setFixedSize(seatWidth + 24, 28);
            connect(button, &QPushButton::clicked, this,
                    [this, table, seat] { seatClicked(table, seat); });
            // Pointing at a seat records its table in m_pointedTable. That table stays recorded
            // after the mouse leaves; only the rules balloon is hidden on leave.
            connect(button, &TQelCardsButton::mouseEntered, this, [this, table, button] {
                m_pointedTable = table;
                showSeatPhotos();
                showRules(*button);
            });
            connect(button, &TQelCardsButton::mouseLeft, m_rules, &QWidget::hide);
            grid->addWidget(button, table - 1, seat);
            // m_seats is indexed by table minus 1, then seat minus 1.
            m_seats[std::size_t(table - 1)][std::size_t(seat - 1)] = button;
        }
    }
    middle->addLayout(grid);
    layout->addLayout(middle);

    auto* bottom = new QHBoxLayout;
    m_refresh->setObjectName(QStringLiteral("ButtonUp"));
    m_top->setObjectName(QStringLiteral("ButtonTop"));
    m_close->setObjectName(QStringLiteral("ButtonOk"));
    for (TQelCardsButton* button : {m_refresh, m_top, m_close}) {
        button->setFont(buttons);
        button->setFixedSize(QFontMetrics(buttons).horizontalAdvance(button->text()) + 60, 30);
        bottom->addWidget(button);
    }
    layout->addLayout(bottom);
    connect(m_refresh, &QPushButton::clicked, this, &TFTour::refresh);
    connect(m_top, &QPushButton::clicked, this, &TFTour::openTopTen);
    // close() goes through closeEvent, which refuses while a seat is held.
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &TFTour::refresh);
    m_watch->setInterval(kWatchMs);
    connect(m_watch, &QTimer::timeout, this, [this] {
        // The server closes the table's connection while it frees the seat: that is the leave
        // going through, not a failure.
        if (m_leaving)
            return;
        // With no takeConnectionFailure set, the watch timer checks nothing.
        if (takeConnectionFailure && takeConnectionFailure())
            connectionFailed();
    });

    // The player's figures for the panel and for taking a seat start from the account's current
    // user; showEvent fills in score, kon and rating.
    const TQelUser& user = online.account().CurrentUser;
    m_client.Nick = user.Nick;
    m_client.Country = user.Country2;
    m_client.City = user.City;
    m_client.Sex = user.Sex;
    m_lobby.localNick = user.Nick;
    // The default message is a modal information box titled like the lobby; the member can be
    // replaced.
    showMessage = [this](const QString& message) {
        QMessageBox::information(this, windowTitle(), message);
    };
    // Draws the lobby once before any answer arrives, so every seat has a caption and enabled
    // state from the start.
    applyLobby();
}

int TFTour::WelcomeFontSize(qsizetype length) {
    // Longer welcomes get smaller type: over 54 characters gives 20, 40 to 54 gives 24, and up to
    // 39 gives 28. For example, 45 characters gives 24.
    return length > 54 ? 20 : length > 39 ? 24 : 28;
}

QString TFTour::welcomeText() const {
    return m_welcome->text();
}

QString TFTour::panelValue(int row) const {
    const QTableWidgetItem* item = m_panel->item(row, 1);
    return item ? item->text() : QString();
}

QString TFTour::serverHint() const {
    return m_state->toolTip();
}

void TFTour::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore from minimised, neither reset the seat nor start reads.
    if (event->spontaneous())
        return;
    // Each opening starts from a lobby where this program holds no seat.
    m_lobby.ownTable = m_lobby.ownSeat = 0;
    setBusy(1);
    m_online.calls().readTourRating(m_client.Nick, this, [this](const ServiceRead<TourFigures>& r) {
        setBusy(-1);
        if (r.ok) {
            m_client.Score = r.value.score;
            m_client.Kon = r.value.kon;
            m_client.Rating = r.value.rating;
        }
        // The first refresh and the repeating timer start only after the figures arrive, so the
        // place is looked up with the read score. A failed read keeps the figures as they were.
        refresh();
        m_timer->start();
    });
    // The watch starts at once, without waiting for the figures.
    m_watch->start();
}

void TFTour::closeEvent(QCloseEvent* event) {
    // The close is refused while a seat is held. Otherwise both timers stop, so no refresh or
    // connection check runs after closing.
    if (m_lobby.holdsSeat()) {
        event->ignore();
        return;
    }
    m_timer->stop();
    m_watch->stop();
    QDialog::closeEvent(event);
}

void TFTour::reject() {
    // Escape closes like "Close", and is refused the same way while a seat is held.
    if (!m_lobby.holdsSeat()) {
        m_timer->stop();
        m_watch->stop();
        QDialog::reject();
    }
}

void TFTour::gameStarted() {
    // The seat is cleared before done(), so the lobby state no longer holds it once the game has
    // taken over.
    m_lobby.ownTable = m_lobby.ownSeat = 0;
    m_timer->stop();
    m_watch->stop();
    done(QDialog::Accepted);
}

void TFTour::connectionFailed() {
    if (showMessage)
        showMessage(m_words.Word("ServerConnectionError"));
    // The held seat is freed with '0', without waiting for the answers. A player on seat 1 also
    // frees seat 2 of the same table.
    if (m_lobby.holdsSeat()) {
        const QByteArray& pw = m_online.account().CurrentUser.Pw;
        m_online.calls().takeSeat(m_lobby.ownTable, m_lobby.ownSeat, '0', EmptyTourClient(), pw,
                                  this, [](int) {});
        if (m_lobby.ownSeat == 1)
            m_online.calls().takeSeat(m_lobby.ownTable, 2, '0', EmptyTourClient(), pw, this,
                                      [](int) {});
        m_lobby.ownTable = m_lobby.ownSeat = 0;
        emit seatLeft();
    }
    refresh();
}

void TFTour::setBusy(int delta) {
    // m_waiting counts unanswered requests; the busy cursor stays while any is outstanding.
    // refresh() adds 1 and then 2 for its three requests.
    m_waiting += delta;
    if (m_waiting > 0)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TFTour::refresh() {
    setBusy(1);
    m_online.calls().readTourPlace(TourRanking::Score, m_client.Score, this, [this](qint64 place) {
        setBusy(-1);
        // A place below 1 counts as unread and shows as NoConnect.
        showPanel(place, place >= 1);
    });
    // The tables and the server state are shown together once both have answered.
    const int generation = ++m_pendingLobby;
    setBusy(2);
    m_online.calls().readTourTables(this, [this, generation](const ServiceRead<TourTables>& r) {
        setBusy(-1);
        if (generation == m_pendingLobby) {
            m_tables = r.value;
            m_tablesRead = r.ok;
        }
    });
    m_online.calls().readServerInfo(this, [this, generation](const ServiceRead<TourServerInfo>& r) {
        setBusy(-1);
        m_info = r.value;
        m_infoRead = r.ok;
        if (generation == m_pendingLobby)
            applyLobby();
    });
}

void TFTour::showPanel(qint64 place, bool placeRead) {
    const QString values[kPanelRowCount] = {FromCp1251(m_client.Nick),
                                            QString::number(m_client.Score),
                                            placeRead ? QString::number(place)
                                                      : m_words.Word("NoConnect"),
                                            QString::number(m_client.Rating),
                                            QString::number(m_client.Kon),
                                            FromCp1251(m_client.City)};
    for (int row = 0; row < kPanelRowCount; ++row)
        m_panel->item(row, 1)->setText(values[row]);
}

void TFTour::applyLobby() {
    if (m_tablesRead) {
        // The address and base port come from the first table's record. takeSeat derives the port
        // from them: base 5000 and table 3 give 5000 - 1 + 3 = 5002.
        m_serverAddress = m_tables[0].IP;
        m_basePort = m_tables[0].Port;
    }
    QString welcome = m_infoRead ? FromCp1251(m_info.text) : m_words.Word("NoConnect");
    // Underscores become spaces before the length picks the font size.
    welcome.replace(QLatin1Char('_'), QLatin1Char(' '));
    m_welcome->setFont(m_fonts.font(
        FontRole::Decor, m_fonts.FontSize(WelcomeFontSize(welcome.size()), FontRole::Decor), true));
    m_welcome->setText(welcome);

    // The server counts as on only when both reads succeeded and the state is 'Y'. When it is off,
    // a held seat is given up.
    m_lobby.serverOn = m_tablesRead && m_infoRead && m_info.state == 'Y';
    if (!m_lobby.serverOn && m_lobby.holdsSeat())
        giveUpSeat();
    for (int table = 1; table <= kTourTables; ++table) {
        for (int seat = 1; seat <= 2; ++seat) {
            const SeatButton b =
                SeatButtonOf(m_tables[std::size_t(table - 1)], table, seat, m_lobby);
            QString caption;
            switch (b.caption) {
            case SeatCaption::ServerOff:
                caption = m_words.Word("ServerOff");
                break;
            case SeatCaption::LogOff:
                caption = m_words.Word("LogOff");
                break;
            case SeatCaption::Occupied:
                caption = FromCp1251(b.occupant);
                break;
            case SeatCaption::TakeThePlace:
                caption = m_words.Word("TakeThePlaceOf");
                break;
            case SeatCaption::Free:
                caption = m_words.Word("Free");
                break;
            }
            TQelCardsButton* button = seatButton(table, seat);
            button->setText(caption);
            button->setEnabled(b.enabled);
        }
    }
    const bool on = m_lobby.serverOn;
    m_state->setPixmap(QPixmap::fromImage(m_pictures.Decorations().picture(
        on ? QStringLiteral("GTourOn") : QStringLiteral("GTourOff"))));
    m_state->setToolTip(m_words.Word(on ? "ServerOn" : "ServerOff"));
    // Refresh, Close and Top10 lock only while a seat is held on a running server.
    const bool locked = m_lobby.holdsSeat() && on;
    for (TQelCardsButton* button : {m_refresh, m_close, m_top})
        button->setEnabled(!locked);
    showSeatPhotos();
    emit refreshed();
}

void TFTour::seatClicked(int table, int seat) {
    // The state is worked out again from the current tables rather than taken from the caption.
    // LogOff always leaves the seat; any other caption takes the seat only when enabled.
    const SeatButton b = SeatButtonOf(m_tables[std::size_t(table - 1)], table, seat, m_lobby);
    if (b.caption == SeatCaption::LogOff)
        leaveSeat(table, seat);
    else if (b.enabled)
        takeSeat(table, seat);
}

void TFTour::takeSeat(int table, int seat) {
    const auto take = [this, table, seat] {
        setBusy(1);
        m_online.calls().takeSeat(table, seat, '1', m_client, m_online.account().CurrentUser.Pw,
                                  this, [this, table, seat](int result) {
                                      setBusy(-1);
                                      // Any non-zero result is a refusal: a sound is asked for and
                                      // the lobby refreshed, and the own seat stays unset.
                                      if (result != 0) {
                                          emit soundRequested(QStringLiteral("WWrongs"));
                                          refresh();
                                          return;
                                      }
                                      m_lobby.ownTable = table;
                                      m_lobby.ownSeat = seat;
                                      // Ports start at m_basePort for table 1.
                                      emit seatTaken(table, seat, m_serverAddress,
                                                     quint16(m_basePort - 1 + table));
                                      refresh();
                                  });
    };
    // Seat 1 is taken at once. For seat 2, seat 1's client is read first.
    if (seat == 1) {
        take();
        return;
    }
    // Two programs behind one address cannot play each other, except on the server's own host.
    setBusy(1);
    m_online.calls().readSeatClient(
        table, 1, this, [this, take](const ServiceRead<TQelClient>& first) {
            setBusy(-1);
            // The take is refused when seat 1 has the same IP, unless the server is at 127.0.0.1.
            // An empty own IP or a failed read lets the take go ahead.
            if (first.ok && !m_client.IP.isEmpty() && first.value.IP == m_client.IP &&
                m_serverAddress != "127.0.0.1") {
                if (showMessage)
                    showMessage(m_words.Word("TableOccupiedByYourIp"));
                return;
            }
            take();
        });
}

void TFTour::leaveSeat(int table, int seat) {
    setBusy(1);
    // m_leaving silences the watch timer while the leave request is under way.
    m_leaving = true;
    m_online.calls().takeSeat(table, seat, '2', EmptyTourClient(),
                              m_online.account().CurrentUser.Pw, this, [this](int result) {
                                  setBusy(-1);
                                  m_leaving = false;
                                  // On failure the seat stays recorded as held, and nothing is
                                  // refreshed.
                                  if (result != 0) {
                                      emit soundRequested(QStringLiteral("WWrongs"));
                                      return;
                                  }
                                  m_lobby.ownTable = m_lobby.ownSeat = 0;
                                  emit seatLeft();
                                  refresh();
                              });
}

void TFTour::giveUpSeat() {
    // The seat is freed with '0' and the state cleared at once, without waiting for the answer.
    // applyLobby calls this when the server goes off.
    m_online.calls().takeSeat(m_lobby.ownTable, m_lobby.ownSeat, '0', EmptyTourClient(),
                              m_online.account().CurrentUser.Pw, this, [](int) {});
    m_lobby.ownTable = m_lobby.ownSeat = 0;
    emit seatLeft();
}

void TFTour::showRules(const QWidget& seat) {
    // The balloon lists the tournament's fixed rules, built from word-table captions, anchored at
    // the top centre of the pointed seat.
    const QString rules = m_words.Word("YouWantToDial") + QStringLiteral(": 501\n\r") +
                          m_words.Word("InterruptTrumpRequired") + QStringLiteral(": ") +
                          m_words.Word("Yes") + QStringLiteral("\n\r") +
                          m_words.Word("ChangeTheTrumpSeven") + QStringLiteral(": ") +
                          m_words.Word("Yes");
    m_rules->showAt(seat.mapToGlobal(QPoint(seat.width() / 2, 0)), m_words.Word("Rules"), rules);
}

void TFTour::showSeatPhotos() {
    // The own table while a seat is held, otherwise the table last pointed at if anybody sits
    // there.
    int table = m_lobby.holdsSeat() ? m_lobby.ownTable : m_pointedTable;
    // Table 0 means no photos. It is used when the table is out of range or the server is off.
    if (table < 1 || table > kTourTables || !m_lobby.serverOn)
        table = 0;
    // When table is 0, table 1's record is read only so the index stays valid.
    const TQelTable& row = m_tables[std::size_t(qMax(table, 1) - 1)];
    // A table with both seats free shows no photos either. For example, pointing at an empty table
    // 4 hides them.
    if (table != 0 && row.seatFree(1) && row.seatFree(2))
        table = 0;
    m_photos->showTable(table, row);
}

void TFTour::openTopTen() {
    // When openWorldTopTen is set, it replaces the lobby's own top-ten window.
    if (openWorldTopTen) {
        openWorldTopTen();
        return;
    }
    // The window gets the player's figures so it can place them. It deletes itself on close.
    auto* window = new TFormTourTop10(m_online, m_words, m_pictures, m_client, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The top ten wears the lobby's dress.
    if (const auto* look = findChild<WindowLook*>(QString(), Qt::FindDirectChildrenOnly))
        new WindowLook(*window, {QStringLiteral("Tour"), QStringLiteral("Tour")}, look->settings(),
                       m_graphics, m_fonts);
    window->open();
}

} // namespace varko
