/*
 * Shows the card table: it keeps one picture per place (hands, name plates, score boards, talon,
 * centre, deal counter, move timers) and paints them over the cloth. Each show method draws into a
 * place picture, records what it showed in m_shown and repaints only that rectangle; setScale
 * recomputes the layout and replays m_shown, so the table looks the same at the new size. Card
 * flights advance on a frame timer paced by m_pacer, and their arrival callback runs when the path
 * ends. Mouse and keys become signals, and m_chosen is the keyboard-chosen, lifted card of the
 * user's hand.
 */
#include "tablewidget.h"

#include "accessibletexts.h"
#include "programcursors.h"

#include "tqelcardsbutton.h"

#include "cardpicturestore.h"
#include "options.h"
#include "optionsrules.h"
#include "pacing.h"
#include "rounding.h"

#include <QContextMenuEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolTip>

namespace varko {

TableWidget::TableWidget(const Options& options, const WordTable& words, CardPictureStore& pictures,
                         QWidget* parent)
    : QWidget(parent), m_options(options), m_pictures(pictures), m_frameTimer(new QTimer(this)),
      m_chat(new ChatLine(this, pictures)), m_announcer(*this, words) {
    setObjectName(QStringLiteral("TableWidget"));
    NameControl(*this, words, "AccCardTable", "AccCardTableInfo");
    NameControl(*m_chat->edit(), words, "Chat");
    // Every announcement also leaves the widget as the announced signal.
    m_announcer.onAnnounce = [this](const QString& text) { emit announced(text); };
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < 2; ++i) {
        // The two buttons stay hidden until showButton makes them visible.
        auto* b = new TQelCardsButton(this);
        b->setColorMouse(Qt::yellow);
        b->setLightFont(true);
        b->setObjectName(i == 0 ? QStringLiteral("Button7") : QStringLiteral("Button8"));
        b->hide();
        // The keys press them wherever the focus is; a button holding the focus would take
        // the arrows and Enter from the hand.
        b->setFocusPolicy(Qt::NoFocus);
        const TableButton which = i == 0 ? TableButton::First : TableButton::Second;
        connect(b, &QPushButton::clicked, this, [this, which] { emit buttonClicked(which); });
        m_buttons[i] = b;
    }
    applyCursors();
    // Each timer tick is one frame of a flight; advanceFlight decides how many path steps that
    // frame covers.
    m_frameTimer->setInterval(pacing::kFlightFrameMs);
    connect(m_frameTimer, &QTimer::timeout, this, &TableWidget::advanceFlight);
}

void TableWidget::applyCursors() {
    // The table itself shows the arrow cursor; the buttons always show the hand cursor.
    const bool own = m_options.ownCursors;
    m_handCursor = HandCursor(own);
    m_arrowCursor = ArrowCursor(own);
    setCursor(m_arrowCursor);
    for (QPushButton* b : m_buttons)
        b->setCursor(m_handCursor);
}

// The store must get the new scale and pixel ratio before the faces and cloth are loaded; the
// layout is computed after loading, from the store's cell.
void TableWidget::setScale(const TableScale& scale) {
    m_pictures.setScale(scale);
    m_pictures.setDevicePixelRatio(devicePixelRatioF());
    PictureSettings settings{m_options.deckStyle, m_options.backStyle, m_options.backgroundPattern,
                             m_options.backgroundColour, m_options.pictureDesign};
    m_pictures.LoadFaces(settings);
    m_pictures.LoadBackground(settings);
    emit picturesShown(settings);
    m_layout = ComputeTableLayout(scale, m_pictures.cell());
    // placePictures empties m_shown, so it is saved and restored here so that redrawShownPlaces
    // can replay everything shown at the old size.
    const Shown shown = m_shown;
    placePictures();
    m_shown = shown;
    redrawShownPlaces();
    // A running flight is moved onto the new layout only after the layout has changed.
    retargetFlight();
    m_chat->place(m_layout);
    m_buttons[0]->setGeometry(m_layout.button7);
    m_buttons[1]->setGeometry(m_layout.button8);
    const QFont font = ButtonFont(m_pictures.Fonts(), scale.s, scale.windowSize == kWindowSmall);
    for (QPushButton* b : m_buttons)
        b->setFont(font);
    applyButtonDesign();
    update();
}

void TableWidget::applyButtonDesign() {
    // The classic table has red buttons with white text; the picture design its own colours.
    const bool picture = m_options.pictureDesign;
    for (QPushButton* b : m_buttons) {
        // The cast holds because the constructor creates every entry of m_buttons as a
        // TQelCardsButton.
        auto* button = static_cast<TQelCardsButton*>(b);
        button->setColorSB(picture ? TColorSB::DCards : TColorSB::DRed);
        button->setTextColour(picture ? kPictureDesignText : QColor(Qt::white));
    }
}

QPushButton* TableWidget::button(TableButton which) const {
    return m_buttons[which == TableButton::First ? 0 : 1];
}

void TableWidget::placePictures() {
    // Placing resets every place to the cloth, so nothing counts as shown afterwards.
    m_shown = {};
    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        // The user's hand keeps the free strip under the name plate for a lifted card.
        const int lift = seat == kSeatUser ? m_layout.scale.len(8) : 0;
        m_handPictures[seat].place(m_layout.hand[seat].adjusted(0, -lift, 0, 0), m_pictures);
        m_plates[seat].place(m_layout.say[seat], m_pictures);
        m_boards[seat].place(m_layout.scoreBoard[seat], m_pictures);
    }
    m_talon.place(m_layout.talon, m_pictures);
    m_centre.place(m_layout.centre, m_pictures);
    m_dealCounter.place(m_layout.dealCounter, m_pictures);
    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        m_timers[seat].place(m_layout.moveTimer[seat], m_pictures);
        // Move timers are not tracked in m_shown; their stored seconds redraw them here when they
        // are shown.
        if (m_timersShown)
            m_timers[seat].draw(m_pictures, m_timerSeconds[seat]);
    }
}

void TableWidget::redrawShownPlaces() {
    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        if (m_shown.hand[seat])
            m_handPictures[seat].draw(m_pictures, m_hands[seat], m_counts[seat],
                                      seat == kSeatUser || m_options.openCards);
        if (const auto& say = m_shown.say[seat])
            m_plates[seat].ShowSay(m_pictures, say->first, say->second);
        // Score boards are replayed in the order they were shown, each view drawn over the earlier
        // ones, just as showScoreBoard drew them.
        for (const ScoreBoardView& view : m_shown.board[seat])
            m_boards[seat].draw(m_pictures, seat, view);
    }
    if (m_shown.talon)
        m_talon.draw(m_pictures, m_talonView.faceUp, m_talonView.remaining, m_talonView.trump);
    if (m_shown.centre)
        m_centre.draw(m_pictures, m_layout, m_shown.centre->trick, m_shown.centre->exhibit);
    if (m_shown.dealNo)
        m_dealCounter.draw(m_pictures, *m_shown.dealNo);
}

void TableWidget::retargetFlight() {
    if (!m_flight)
        return;
    // The card keeps the share of its way it has flown; the frame timer lands it.
    Flight& f = *m_flight;
    const int length = f.path.length();
    // Example: 10 of 40 steps taken gives 0.25; on a new path of 60 steps the card is advanced 15
    // steps. An empty old path counts as fully flown.
    const double flown = length > 0 ? double(f.path.taken()) / length : 1.0;
    FlightPath path(FlightPoint(m_layout, f.from), FlightPoint(m_layout, f.to));
    for (int step = Round(flown * path.length()); step > 0 && !path.done(); --step)
        path.next();
    f.path = path;
    f.at = path.position();
}

void TableWidget::HideTable() {
    for (QPushButton* b : m_buttons)
        b->hide();
    m_frameTimer->stop();
    // Dropping the flight also drops its arrival callback without calling it.
    m_flight.reset();
    m_hands = {};
    m_counts = {};
    m_waitingText.clear();
    m_chat->hide();
    m_timersShown = false;
    setOverDealCounter(false);
    m_chosen = 0;
    // The lifted card is cleared before placing so that the user's hand is placed without a raised
    // card.
    m_handPictures[kSeatUser].setLifted(0);
    placePictures();
}

void TableWidget::prepareTable(const TableSetup& setup) {
    // LayoutTable: every place starts from the cloth, the hands without marks, and every deal
    // shows the back of its day.
    m_pictures.ChooseBackOfTheDay(QDate::currentDate().dayOfWeek(),
                                  m_options.backChange == kBackChangeAlwaysOne,
                                  *QRandomGenerator::global());
    applyButtonDesign();
    if (setup.recordingBackground)
        m_pictures.LoadRecordingBackground();
    m_waitingText.clear();
    // Tournament games show both move timers, reset; other games none.
    m_timersShown = setup.tournamentClocks;
    // Every timer starts at -1, the same value for both seats and the unused slot.
    m_timerSeconds = {-1, -1, -1};
    placePictures();
    for (HandPicture& hand : m_handPictures)
        hand.clearMarks();
    update();
}

void TableWidget::setMenuCommands(const MenuCommands& commands) {
    m_menu = commands;
    emit menuCommandsChanged(commands);
}

void TableWidget::showButton(TableButton which, const QString& caption, bool enabled,
                             bool visible) {
    QPushButton* b = button(which);
    b->setText(caption);
    b->setEnabled(enabled);
    b->setVisible(visible);
}

void TableWidget::showHand(Seat seat, const Hand& hand, int count) {
    // The chosen card is read from the old hand before m_hands is overwritten. Example: the card
    // at position 3 now lies at position 2, so m_chosen becomes 2; if it is gone, m_chosen becomes
    // 0.
    if (seat == kSeatUser && m_chosen > 0) {
        // The chosen card stays chosen where the hand now holds it; a card gone leaves none.
        const CardCode chosen = m_hands[seat].card(m_chosen);
        m_chosen = 0;
        for (int p = 1; p <= std::min(count, Hand::kPositions); ++p)
            if (hand.card(p) == chosen && !chosen.isEmpty())
                m_chosen = p;
        m_handPictures[seat].setLifted(m_chosen);
    }
    m_hands[seat] = hand;
    m_counts[seat] = count;
    m_shown.hand[seat] = true;
    m_handPictures[seat].draw(m_pictures, hand, count, seat == kSeatUser || m_options.openCards);
    // Once the opponent holds cards, the waiting text over that hand is removed.
    if (seat == kSeatOpponent && count > 0)
        m_waitingText.clear();
    update(m_handPictures[seat].rect());
}

void TableWidget::showTalon(const TalonView& talon) {
    m_talonView = talon;
    m_shown.talon = true;
    m_talon.draw(m_pictures, talon.faceUp, talon.remaining, talon.trump);
    update(m_layout.talon);
}

void TableWidget::showTable(const TableView& table) {
    // The announcer sees the new trick before it is drawn and compares it with the trick it last
    // saw, to tell a card that has just arrived.
    m_announcer.trick(table.trick);
    m_shown.centre = table;
    m_centre.draw(m_pictures, m_layout, table.trick, table.exhibit);
    update(m_layout.centre);
}

void TableWidget::showSay(Seat seat, const QString& text, char colour) {
    // The deal shows each seat's name on a yellow plate.
    if (colour == 'y')
        m_announcer.setSeatName(seat, text);
    m_plates[seat].ShowSay(m_pictures, text, colour);
    // The text and colour are kept so that a rescale can show the same plate again.
    m_shown.say[seat] = std::pair(text, colour);
    update(m_layout.say[seat]);
}

void TableWidget::showScoreBoard(Seat seat, const ScoreBoardView& view) {
    // Keep leaves the announcer's turn state as it is; Show and Hide report the mark.
    if (view.turnMark != ScoreBoardView::TurnMark::Keep)
        m_announcer.turnMark(seat, view.turnMark == ScoreBoardView::TurnMark::Show);
    m_boards[seat].draw(m_pictures, seat, view);
    // Views accumulate until the next placePictures, because each view may draw over only part of
    // the board.
    m_shown.board[seat].push_back(view);
    update(m_layout.scoreBoard[seat]);
}

void TableWidget::showDealCounter(int dealNo) {
    m_dealCounter.draw(m_pictures, dealNo);
    m_shown.dealNo = dealNo;
    update(m_layout.dealCounter);
}

void TableWidget::showMoveTimer(Seat seat, int seconds) {
    // The seconds are stored even while timers are hidden, so placePictures can draw them if the
    // timers are shown later.
    m_timerSeconds[seat] = seconds;
    if (!m_timersShown)
        return;
    m_timers[seat].draw(m_pictures, seconds);
    update(m_timers[seat].rect());
}

void TableWidget::showWaitingText(const QString& text) {
    // Only the rectangle is invalidated; paintEvent draws the text over the opponent's hand.
    m_waitingText = text;
    update(m_layout.hand[kSeatOpponent]);
}

void TableWidget::showCaption(const QString& caption) {
    emit captionChanged(caption);
}

void TableWidget::showChat(bool clear) {
    m_chat->show(clear);
    update(m_layout.memo);
}

void TableWidget::disableChat() {
    m_chat->setEnabled(false);
}

void TableWidget::fly(CardCode card, CardPlace from, CardPlace to, bool paced,
                      std::function<void()> arrived) {
    const QPoint start = FlightPoint(m_layout, from);
    const QPoint end = FlightPoint(m_layout, to);
    // Without pacing, with no distance to cover or with the widget hidden, arrived runs at once,
    // before fly returns.
    if (!paced || start == end || !isVisible()) {
        arrived();
        return;
    }
    m_pacer.beginFlight();
    m_flight = Flight{card, from, to, FlightPath(start, end), start, std::move(arrived), 0.0};
    m_frameTimer->start();
    update();
}

void TableWidget::advanceFlight() {
    if (!m_flight) {
        m_frameTimer->stop();
        return;
    }
    Flight& f = *m_flight;
    const QRect before(f.at, QSize(m_layout.cell.width, m_layout.cell.height));
    // debtMs counts time still owed: each tick pays one frame, and each path step costs its pacer
    // sleep plus a fixed step cost. Steps shorter than a frame therefore run several per tick,
    // while a long step makes the following ticks pass with no move.
    f.debtMs -= pacing::kFlightFrameMs;
    while (f.debtMs < 0 && !f.path.done()) {
        const FlightStep step = m_pacer.nextStep(m_options.flightSpeed);
        f.at = f.path.next();
        f.debtMs += step.sleepMs + pacing::kFlightStepCostMs;
    }
    // Both the old and the new card rectangle are repainted, with a 2-pixel margin, so no trace of
    // the card stays behind.
    update(before.adjusted(-2, -2, 2, 2));
    update(QRect(f.at, before.size()).adjusted(-2, -2, 2, 2));
    if (f.path.done())
        finishFlight();
}

void TableWidget::finishFlight() {
    m_frameTimer->stop();
    // The callback is moved out and the flight reset before it runs, so arrived may start a new
    // flight without that flight being cleared.
    auto arrived = std::move(m_flight->arrived);
    const QRect last(m_flight->at, QSize(m_layout.cell.width, m_layout.cell.height));
    m_flight.reset();
    update(last.adjusted(-2, -2, 2, 2));
    arrived();
}

QPoint TableWidget::handCardCentre(int position) const {
    const QRect place = m_layout.hand[kSeatUser];
    const HandOffsets& x = m_handPictures[kSeatUser].offsets();
    const int left = x[position - 1];
    // Offsets are each position's left edge; a card's right edge is the next card's left edge, or
    // the full cell width for the last card. Positions count from 1.
    const int right = position < m_counts[kSeatUser] ? x[position] : left + m_layout.cell.width;
    return {place.left() + (left + right) / 2, place.top() + m_layout.cell.height / 2};
}

CardCode TableWidget::cardAt(QPoint pos) const {
    const QRect place = m_layout.hand[kSeatUser];
    if (!place.contains(pos))
        return EmptyCard;
    const int position = m_handPictures[kSeatUser].positionAt(pos.x() - place.left());
    // positionAt returns 0 between or beside the cards, which gives no card.
    return position == 0 ? EmptyCard : m_hands[kSeatUser].card(position);
}

QRegion TableWidget::trumpVisibleRegion() const {
    if (m_talonView.remaining <= 0 || m_talonView.faceUp.isEmpty())
        return {};
    const TableScale& t = m_layout.scale;
    const CardCell& cell = m_layout.cell;
    const QPoint origin = m_layout.talon.topLeft();
    // Same offset as the layout's turned-up card. The backs lying across the card are cut out with
    // width and height swapped, and the result is clipped to the talon place.
    QRegion visible(QRect(origin + QPoint(t.len(12 + cell.narrowShift), t.len(70)),
                          QSize(cell.width, cell.height)));
    // The backs lie across the card, a quarter turned.
    for (int y : TalonPicture::BackRows(m_talonView.remaining))
        visible -= QRect(origin + QPoint(0, t.len(y)), QSize(cell.height, cell.width));
    return visible & QRegion(m_layout.talon);
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    // A right click on the visible turned-up card is checked before the hand test.
    if (event->button() == Qt::RightButton &&
        trumpVisibleRegion().contains(event->position().toPoint())) {
        emit trumpRightClicked(m_talonView.faceUp);
        return;
    }
    const CardCode card = cardAt(event->position().toPoint());
    if (card.isEmpty()) {
        // Clicks that do not hit a card go to the base class.
        QWidget::mousePressEvent(event);
        return;
    }
    emit handClicked(event->button() == Qt::RightButton, card);
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    const CardCode card = cardAt(event->position().toPoint());
    // The cursor falls back to the arrow on every move; a receiver of handHovered may turn it into
    // the hand through showCardAccepted.
    setCursor(m_arrowCursor);
    if (!card.isEmpty())
        emit handHovered(card);
    setOverDealCounter(m_layout.dealCounter.contains(event->position().toPoint()));
}

void TableWidget::showCardAccepted(bool accepted) {
    setCursor(accepted ? m_handCursor : m_arrowCursor);
}

void TableWidget::leaveEvent(QEvent* event) {
    setOverDealCounter(false);
    QWidget::leaveEvent(event);
}

void TableWidget::setOverDealCounter(bool over) {
    // The signal is emitted only when the state actually changes, not on every move inside the
    // counter.
    if (over == m_overDealCounter)
        return;
    m_overDealCounter = over;
    emit dealCounterHovered(over);
}

void TableWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Over the cards a right click names a card; the window's menu is only offered elsewhere.
    const QPoint at = event->pos();
    for (const QRect& place :
         {m_layout.hand[kSeatOpponent], m_layout.hand[kSeatUser], m_layout.centre, m_layout.talon})
        if (place.contains(at)) {
            // Accepting keeps the context menu from reaching the parent; ignoring lets the window
            // offer its menu.
            event->accept();
            return;
        }
    event->ignore();
}

void TableWidget::choose(int position) {
    const int count = std::min(m_counts[kSeatUser], Hand::kPositions);
    // Positions past the hand or holding no card are ignored.
    if (position < 0 || position > count || m_hands[kSeatUser].card(position).isEmpty())
        return;
    m_chosen = position;
    m_handPictures[kSeatUser].setLifted(position);
    // showHand redraws the lifted card; its own search for the chosen card finds the same
    // position.
    showHand(kSeatUser, m_hands[kSeatUser], m_counts[kSeatUser]);
    if (position > 0)
        m_announcer.chosen(m_hands[kSeatUser].card(position));
}

void TableWidget::showHint(CardCode card, const QString& note) {
    const int count = std::min(m_counts[kSeatUser], Hand::kPositions);
    int position = 1;
    // A card that is not in the hand shows no hint.
    while (position <= count && m_hands[kSeatUser].card(position) != card)
        ++position;
    if (position > count)
        return;
    choose(position);
    m_announcer.announce(note);
    QToolTip::showText(mapToGlobal(handCardCentre(position)), note, this);
    // Each hint takes a new serial, so the timer of an earlier hint does nothing once a newer hint
    // exists.
    const int serial = ++m_hintSerial;
    QTimer::singleShot(kHintMilliseconds, this, [this, serial, card] {
        if (serial != m_hintSerial)
            return;
        QToolTip::hideText();
        // A choice made by keys since then stays.
        if (m_chosen > 0 && m_hands[kSeatUser].card(m_chosen) == card) {
            m_chosen = 0;
            m_handPictures[kSeatUser].setLifted(0);
            showHand(kSeatUser, m_hands[kSeatUser], m_counts[kSeatUser]);
        }
    });
}

void TableWidget::press(QPushButton* button) {
    // Only a visible, enabled button is pressed, so a key cannot trigger a hidden or disabled
    // action.
    if (button->isVisible() && button->isEnabled())
        button->click();
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    const int count = std::min(m_counts[kSeatUser], Hand::kPositions);
    const int key = event->key();
    // Keys the chat line leaves (Enter after a line, arrows at its ends) are not meant for the
    // hand; only the F-keys of the buttons act from there.
    const bool plain = hasFocus() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                             Qt::MetaModifier | Qt::ShiftModifier));
    if (plain && count > 0 && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        // From no choice, Right starts at the first card and Left at the last; both wrap.
        const int step = key == Qt::Key_Right ? 1 : -1;
        // Example: with 5 cards and none chosen, Right gives 1 and Left gives 5; Left from 1 wraps
        // to 5, Right from 5 wraps to 1.
        int next = m_chosen == 0 ? (step > 0 ? 1 : count) : m_chosen + step;
        if (next < 1)
            next = count;
        if (next > count)
            next = 1;
        choose(next);
        return;
    }
    if (plain && key >= Qt::Key_0 && key <= Qt::Key_9) {
        // 1..9 and 0 for the tenth card.
        const int position = key == Qt::Key_0 ? 10 : key - Qt::Key_0;
        if (position <= count)
            choose(position);
        return;
    }
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        // A chosen card is played as a click on it; without one the first button is pressed.
        if (m_chosen > 0)
            emit handClicked(false, m_hands[kSeatUser].card(m_chosen));
        else
            press(m_buttons[0]);
        return;
    }
    if (plain && key == Qt::Key_H) {
        emit hintRequested();
        return;
    }
    // F-keys rather than letters: the captions of the two buttons share their first letter in
    // some languages.
    if (!(event->modifiers() & ~Qt::KeypadModifier) && (key == Qt::Key_F2 || key == Qt::Key_F3)) {
        press(m_buttons[key == Qt::Key_F2 ? 0 : 1]);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TableWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Painting is limited to the invalidated region, since most updates touch a single place.
    p.setClipRegion(event->region());
    const QImage& cloth = m_pictures.Background();
    if (cloth.isNull())
        p.fillRect(rect(), m_pictures.MainWindowColour());
    else
        p.drawImage(0, 0, cloth);
    // Places are painted back to front after the cloth; the waiting text and the flying card come
    // last, so they lie over everything else.
    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        m_handPictures[seat].blit(p);
        m_plates[seat].blit(p);
        m_boards[seat].blit(p);
    }
    m_talon.blit(p);
    m_centre.blit(p);
    if (m_chat->isShown())
        m_chat->box().blit(p);
    m_dealCounter.blit(p);
    if (m_timersShown) {
        m_timers[kSeatOpponent].blit(p);
        m_timers[kSeatUser].blit(p);
    }
    if (!m_waitingText.isEmpty()) {
        p.setPen(Qt::white);
        p.setFont(m_pictures.Fonts().font(
            FontRole::Serif, m_pictures.FontSize(m_layout.scale.len(20), FontRole::Serif), true));
        p.drawText(m_layout.hand[kSeatOpponent], Qt::AlignCenter, m_waitingText);
    }
    if (m_flight) {
        if (m_flight->card == kBackCode)
            m_pictures.DrawBack(m_flight->at.x(), m_flight->at.y(), p);
        else
            m_pictures.DrawFace(m_flight->at.x(), m_flight->at.y(), m_flight->card, p);
    }
}

} // namespace varko
