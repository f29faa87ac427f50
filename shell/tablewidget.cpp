/*
 * Implements the table surface as a widget that stores the latest state of each place and repaints
 * only that place's rectangle. Painting goes back to front: cloth, hands, plates, boards, talon,
 * centre, deal counter, then any flying card. A frame timer drives a card flight: each tick spends
 * a time budget on path steps timed by the pacer, and calls the arrived callback after the last
 * step. Clicks and moves over the user's hand become cards through the stored offsets. setScale
 * computes the layout that every other method reads.
 */
#include "tablewidget.h"

#include "appcontext.h"
#include "cardpicturestore.h"
#include "pacing.h"
#include "tablepainters.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace varko {

TableWidget::TableWidget(AppContext& context, CardPictureStore& pictures, QWidget* parent)
    : QWidget(parent), m_context(context), m_pictures(pictures), m_frameTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("TableWidget"));
    // Mouse tracking delivers move events without a pressed button, which the cursor change over
    // playable cards needs.
    setMouseTracking(true);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(i == 0 ? QStringLiteral("Button7") : QStringLiteral("Button8"));
        b->hide();
        const TableButton which = i == 0 ? TableButton::First : TableButton::Second;
        // Clicks do nothing while no onButton callback is set.
        connect(b, &QPushButton::clicked, this, [this, which] {
            if (onButton)
                onButton(which);
        });
        m_buttons[i] = b;
    }
    // The timer runs only during a flight; its interval is the frame length that advanceFlight
    // subtracts from the debt.
    m_frameTimer->setInterval(pacing::kFlightFrameMs);
    connect(m_frameTimer, &QTimer::timeout, this, &TableWidget::advanceFlight);
}

void TableWidget::setScale(const TableScale& scale) {
    m_pictures.setScale(scale);
    PictureSettings settings{m_context.options.deckStyle, m_context.options.backStyle,
                             m_context.options.backgroundPattern,
                             m_context.options.backgroundColour, m_context.options.pictureDesign};
    // Loading may change the chosen styles, so the settings it leaves are written back to the
    // options; the picture design is not copied back.
    m_pictures.LoadFaces(settings);
    m_pictures.LoadBackground(settings);
    m_context.options.deckStyle = settings.deckStyle;
    m_context.options.backStyle = settings.backStyle;
    m_context.options.backgroundPattern = settings.backgroundPattern;
    m_context.options.backgroundColour = settings.backgroundColour;
    // The layout is computed from the store's cell after the faces are loaded.
    m_layout = ComputeTableLayout(scale, m_pictures.cell());
    m_buttons[0]->setGeometry(m_layout.button7);
    m_buttons[1]->setGeometry(m_layout.button8);
    QFont font = m_pictures.Fonts().font(FontRole::Decor,
                                         m_pictures.FontSize(m_layout.scale.len(16), FontRole::Decor));
    for (QPushButton* b : m_buttons)
        b->setFont(font);
    update();
}

QPushButton* TableWidget::button(TableButton which) const {
    return m_buttons[which == TableButton::First ? 0 : 1];
}

// Clears the places and drops a flight without calling its arrived callback; it neither repaints
// nor clears the menu commands, say colours or offsets.
void TableWidget::HideTable() {
    for (QPushButton* b : m_buttons)
        b->hide();
    m_frameTimer->stop();
    m_flight.reset();
    m_hands = {};
    m_counts = {};
    m_talon = {};
    m_centre = {};
    m_say = {};
    m_boards = {};
    m_waitingText.clear();
    m_dealNo = 0;
}

void TableWidget::prepareTable(const TableSetup&) {
    m_waitingText.clear();
    update();
}

void TableWidget::setMenuCommands(const MenuCommands& commands) { m_menu = commands; }

void TableWidget::showButton(TableButton which, const QString& caption, bool enabled,
                             bool visible) {
    QPushButton* b = button(which);
    b->setText(caption);
    b->setEnabled(enabled);
    b->setVisible(visible);
}

void TableWidget::showHand(Seat seat, const Hand& hand, int count) {
    m_hands[seat] = hand;
    m_counts[seat] = count;
    const QRect place = m_layout.hand[seat];
    // Offsets are recomputed for the new count; both painting and hit testing read them.
    ComputeHandPositions(0, place.width(), count, m_layout.cell.width, m_offsets[seat]);
    if (seat == kSeatOpponent && count > 0)
        m_waitingText.clear();
    update(place);
}

void TableWidget::showTalon(const TalonView& talon) {
    m_talon = talon;
    update(m_layout.talon);
}

void TableWidget::showTable(const TableView& table) {
    m_centre = table;
    update(m_layout.centre);
}

void TableWidget::showSay(Seat seat, const QString& text, char colour) {
    m_say[seat] = text;
    m_sayColour[seat] = colour;
    update(m_layout.say[seat]);
}

void TableWidget::showScoreBoard(Seat seat, const ScoreBoardView& view) {
    BoardState& b = m_boards[seat];
    // Keep leaves the mark as it was; Show turns it on and any other value turns it off.
    if (view.turnMark != ScoreBoardView::TurnMark::Keep)
        b.turnMark = view.turnMark == ScoreBoardView::TurnMark::Show;
    // Each field is replaced unless kKeepField is sent; a kClearField that is sent is stored and
    // then paints nothing.
    for (auto [field, value] : {std::pair{&b.dealPoints, view.dealPoints},
                                std::pair{&b.total, view.total},
                                std::pair{&b.combination, view.combination}})
        if (value != kKeepField)
            *field = value;
    b.finished = view.gameFinished;
    // drawPlate clears the combination after the loop, so it overrides a combination sent in the
    // same view.
    if (view.drawPlate)
        b.combination = kClearField;
    update(m_layout.scoreBoard[seat]);
}

void TableWidget::showDealCounter(int dealNo, const QString& hint) {
    m_dealNo = dealNo;
    setToolTip(QString());
    m_dealHint = hint;
    update(m_layout.dealCounter);
}

void TableWidget::showWaitingText(const QString& text) {
    m_waitingText = text;
    update(m_layout.hand[kSeatOpponent]);
}

void TableWidget::showCaption(const QString& caption) {
    if (onCaption)
        onCaption(caption);
}

void TableWidget::fly(CardCode card, CardPlace from, CardPlace to, bool paced,
                      std::function<void()> arrived) {
    const QPoint start = FlightPoint(m_layout, from, m_offsets);
    const QPoint end = FlightPoint(m_layout, to, m_offsets);
    // Without pacing, with a zero-length path or with a hidden widget, arrived runs synchronously,
    // before fly returns.
    if (!paced || start == end || !isVisible()) {
        arrived();
        return;
    }
    m_pacer.beginFlight();
    m_flight = Flight{card, FlightPath(start, end), start, std::move(arrived), 0.0};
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
    // debtMs is time owed: each tick pays one frame, then steps are taken while the debt is
    // negative, each adding its sleep and step cost. With a 20 ms frame and 5 ms per step, a tick
    // starting at 0 takes four steps.
    f.debtMs -= pacing::kFlightFrameMs;
    while (f.debtMs < 0 && !f.path.done()) {
        const FlightStep step = m_pacer.nextStep(m_context.options.flightSpeed);
        f.at = f.path.next();
        f.debtMs += step.sleepMs + pacing::kFlightStepCostMs;
    }
    // The old and new card rectangles are both repainted, widened by 2 pixels on each side.
    update(before.adjusted(-2, -2, 2, 2));
    update(QRect(f.at, before.size()).adjusted(-2, -2, 2, 2));
    if (f.path.done())
        finishFlight();
}

void TableWidget::finishFlight() {
    m_frameTimer->stop();
    // The callback is moved out and the flight reset before the call, so arrived may start a new
    // flight.
    auto arrived = std::move(m_flight->arrived);
    const QRect last(m_flight->at, QSize(m_layout.cell.width, m_layout.cell.height));
    m_flight.reset();
    update(last.adjusted(-2, -2, 2, 2));
    arrived();
}

QPoint TableWidget::handCardCentre(int position) const {
    const QRect place = m_layout.hand[kSeatUser];
    // Positions are 1-based; the centre lies midway between this card's offset and the next, or
    // one cell width right for the last card.
    const int left = m_offsets[kSeatUser][position - 1];
    const int right = position < m_counts[kSeatUser] ? m_offsets[kSeatUser][position]
                                                     : left + m_layout.cell.width;
    return {place.left() + (left + right) / 2, place.top() + m_layout.cell.height / 2};
}

CardCode TableWidget::cardAt(QPoint pos) const {
    const QRect place = m_layout.hand[kSeatUser];
    if (!place.contains(pos))
        return EmptyCard;
    // Codes are copied in position order for HandPositionAt; a result of 0 means no card lies
    // under the point.
    std::array<CardCode, Hand::kPositions> codes{};
    for (int p = 1; p <= Hand::kPositions; ++p)
        codes[p - 1] = m_hands[kSeatUser].card(p);
    const int position = HandPositionAt(pos.x() - place.left(), codes, m_offsets[kSeatUser],
                                        m_counts[kSeatUser], m_layout.cell.width);
    return position == 0 ? EmptyCard : codes[position - 1];
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    const CardCode card = cardAt(event->position().toPoint());
    // Presses off a card, or while onHandClick is unset, go to the base handler; a right-button
    // press is passed as true.
    if (card.isEmpty() || !onHandClick) {
        QWidget::mousePressEvent(event);
        return;
    }
    onHandClick(event->button() == Qt::RightButton, card);
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    const CardCode card = cardAt(event->position().toPoint());
    // The pointing cursor appears only where acceptsCard approves the card under the mouse.
    const bool accepts = !card.isEmpty() && acceptsCard && acceptsCard(card);
    setCursor(accepts ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TableWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Clipping to the update region limits painting to the places that changed.
    p.setClipRegion(event->region());
    const QImage& cloth = m_pictures.Background();
    if (cloth.isNull())
        p.fillRect(rect(), m_pictures.MainWindowColour());
    else
        p.drawImage(0, 0, cloth);
    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        paintHand(p, seat);
        PaintNamePlate(p, m_pictures, m_layout, seat, m_say[seat], m_sayColour[seat]);
        PaintScoreBoard(p, m_pictures, m_layout, seat, m_boards[seat]);
    }
    PaintTalon(p, m_pictures, m_layout, m_talon);
    paintCentre(p);
    PaintDealCounter(p, m_pictures, m_layout, m_dealNo);
    if (m_flight) {
        if (m_flight->card == kBackCode)
            m_pictures.DrawBack(m_flight->at.x(), m_flight->at.y(), p);
        else
            m_pictures.DrawFace(m_flight->at.x(), m_flight->at.y(), m_flight->card, p);
    }
}

void TableWidget::paintHand(QPainter& p, Seat seat) {
    const QRect place = m_layout.hand[seat];
    // The opponent's faces show only with the openCards option.
    const bool faces = seat == kSeatUser || m_context.options.openCards;
    for (int i = 1; i <= m_counts[seat]; ++i) {
        const CardCode code = m_hands[seat].card(i);
        if (code.isEmpty())
            continue;
        const int x = place.left() + m_offsets[seat][i - 1];
        if (faces)
            m_pictures.DrawFace(x, place.top(), code, p);
        else
            m_pictures.DrawBack(x, place.top(), p);
    }
    if (seat == kSeatOpponent && !m_waitingText.isEmpty()) {
        p.setPen(Qt::white);
        p.setFont(m_pictures.Fonts().font(FontRole::Serif,
                                          m_pictures.FontSize(m_layout.scale.len(20), FontRole::Serif),
                                          true));
        p.drawText(place, Qt::AlignCenter, m_waitingText);
    }
}

void TableWidget::paintCentre(QPainter& p) {
    const QPoint origin = m_layout.centre.topLeft();
    // trickPlace and exhibitPlace are indexed from 1, the view arrays from 0.
    for (int k = 1; k <= 2; ++k)
        if (!m_centre.trick[k - 1].isEmpty())
            m_pictures.DrawFace(origin.x() + m_layout.trickPlace[k].x(),
                                origin.y() + m_layout.trickPlace[k].y(), m_centre.trick[k - 1], p);
    for (int k = 1; k <= GameSession::kExhibitSlots; ++k)
        if (!m_centre.exhibit[k - 1].isEmpty())
            m_pictures.DrawFace(origin.x() + m_layout.exhibitPlace[k].x(),
                                origin.y() + m_layout.exhibitPlace[k].y(), m_centre.exhibit[k - 1],
                                p);
}

} // namespace varko
