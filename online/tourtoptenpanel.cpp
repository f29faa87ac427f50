/*
 * Shows the tournament top ten in one of three orders, chosen by radio buttons, and below it a
 * player's place: a medal for places 1 to 10, and a caption with the number beyond that. load
 * clears the rows and asks for the list. For the place, it uses the player given at construction,
 * or else reads the signed-in user's figures first and keeps them; readPlace then asks for the
 * place by the chosen order's figure. Each load takes a new generation, so replies of an earlier
 * load only lower the busy count. The chosen order is kept in the account for later windows.
 */
#include "tourtoptenpanel.h"

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "countryflags.h"
#include "cp1251.h"
#include "fontroles.h"
#include "onlinesession.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varko {

namespace {

// Index i ties each order to radio button id i and to its word in kOrderWords.
constexpr TourRanking kOrders[3] = {TourRanking::Score, TourRanking::Rating, TourRanking::Games};
const char* const kOrderWords[3] = {"Score", "Rating", "Games"};
constexpr QSize kMedalSize(100, 100);

} // namespace

TourPlaceShown TourPlaceOf(qint64 place) {
    // Places 1 to 10 pick a medal number picture named with two digits, e.g. place 3 gives
    // GPlace03. Any larger place gets the caption instead, and 0 or less (such as -1 while
    // unknown) shows nothing.
    if (place >= 1 && place <= 10)
        return {QStringLiteral("GPlace%1").arg(place, 2, 10, QChar(u'0')), false};
    return {QString(), place >= 1};
}

// The order starts as the one kept in the account. The constructor only builds the widgets; rows
// and place appear once load runs, which setOrder calls.
TourTopTenPanel::TourTopTenPanel(OnlineSession& online, const WordTable& words,
                                 const CardPictureStore& pictures, std::optional<TQelClient> player,
                                 QWidget* parent)
    : QWidget(parent), m_online(online), m_words(words), m_pictures(pictures),
      m_player(std::move(player)), m_order(online.account().tourTopOrder),
      m_rows(new QTableWidget(10, 6, this)), m_noConnect(new QLabel(words.Word("NoConnect"), this)),
      m_placeArea(new QWidget(this)) {
    setObjectName(QStringLiteral("TourTopTen"));
    const FontRoles& fonts = pictures.Fonts();
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    const QFont bold = fonts.font(FontRole::Serif, fonts.FontSize(17, FontRole::Serif), true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* selector = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    selector->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        m_choice[i] = new QRadioButton(words.Word(kOrderWords[i]), this);
        m_choice[i]->setObjectName(QLatin1String(kOrderWords[i]));
        m_choice[i]->setFont(bold);
        m_choice[i]->setChecked(kOrders[i] == m_order);
        group->addButton(m_choice[i], i);
        selector->addWidget(m_choice[i]);
        selector->addSpacing(16);
    }
    selector->addStretch(1);
    // Button ids are the indexes of kOrders, so a click maps straight to its order.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { setOrder(kOrders[id]); });
    layout->addLayout(selector);

    m_noConnect->setObjectName(QStringLiteral("NoConnect"));
    m_noConnect->setFont(bold);
    m_noConnect->setAlignment(Qt::AlignCenter);
    // Hidden until a top-ten read fails; load then shows it in place of the rows.
    m_noConnect->hide();
    layout->addWidget(m_noConnect);
    m_rows->setObjectName(QStringLiteral("Rows"));
    m_rows->setFont(text);
    m_rows->horizontalHeader()->hide();
    m_rows->verticalHeader()->hide();
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows->setFocusPolicy(Qt::NoFocus);
    m_rows->setShowGrid(false);
    m_rows->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_rows->horizontalHeader()->setStretchLastSection(true);
    m_rows->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Tall enough for ten rows of the text font with 6 pixels each, plus 6.
    m_rows->setMinimumSize(480, 10 * (QFontMetrics(text).height() + 6) + 6);
    layout->addWidget(m_rows, 1);
    m_placeArea->setObjectName(QStringLiteral("Place"));
    // Room for the medal, or for the caption with the big number below it.
    const int captionHeight =
        QFontMetrics(fonts.font(FontRole::Serif, fonts.FontSize(24, FontRole::Serif), true))
            .height() +
        QFontMetrics(fonts.font(FontRole::Serif, fonts.FontSize(48, FontRole::Serif), true))
            .height();
    // The area itself stays empty while paintEvent draws over it. Its height is the larger of the
    // 100-pixel medal with its margins and the two caption lines with 4 pixels to spare.
    m_placeArea->setFixedHeight(qMax(kMedalSize.height() + 10, captionHeight + 4));
    layout->addWidget(m_placeArea);
}

void TourTopTenPanel::setOrder(TourRanking order) {
    m_order = order;
    // The choice holds for the rest of the run, in this window and the next.
    m_online.account().tourTopOrder = order;
    // The buttons are set again so they match even when the order is set without a click.
    for (int i = 0; i < 3; ++i)
        m_choice[i]->setChecked(kOrders[i] == order);
    load();
}

void TourTopTenPanel::setBusy(int delta) {
    // Counts outstanding reads: each read adds one before it starts and removes one in its reply,
    // stale or not, so the busy cursor lasts until the last reply.
    m_waiting += delta;
    if (m_waiting > 0)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TourTopTenPanel::load() {
    // A reply whose generation is no longer current belongs to an earlier load and is dropped
    // after lowering the busy count.
    const int generation = ++m_generation;
    m_rows->clearContents();
    // -1 hides both medal and caption until the new place arrives.
    m_place = -1;
    update();
    setBusy(1);
    m_online.calls().readTourTopTen(
        m_order, this, [this, generation](const ServiceRead<std::array<TQelRecord, 10>>& read) {
            setBusy(-1);
            if (generation != m_generation)
                return;
            // On a failed read the NoConnect label replaces the rows; the place is still asked for
            // below.
            m_noConnect->setVisible(!read.ok);
            m_rows->setVisible(read.ok);
            if (read.ok)
                for (int i = 0; i < 10; ++i) {
                    const TQelRecord& r = read.value[size_t(i)];
                    // A nick of "#" leaves its row blank, and RowTexts then leaves that row out.
                    if (r.Nick == "#")
                        continue;
                    // Only three icons are given, so the flag goes in column 1 and the face in
                    // column 2, chosen by the first character of R07 or M when it is empty. The
                    // other icons stay null, and the text of columns 1 and 2 stays empty.
                    const QImage icons[6] = {
                        {},
                        CountryFlag(r.Country),
                        FacePicture(r.R07.isEmpty() ? 'M' : r.R07[0], m_pictures.Decorations())};
                    const QString texts[6] = {QString::number(r.Place) + u'.',
                                              {},
                                              {},
                                              FromCp1251(r.Nick),
                                              FromCp1251(r.City),
                                              QString::number(r.Score)};
                    for (int column = 0; column < 6; ++column) {
                        auto* item = new QTableWidgetItem(texts[column]);
                        if (!icons[column].isNull())
                            item->setIcon(QIcon(QPixmap::fromImage(icons[column])));
                        if (column == 5)
                            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                        m_rows->setItem(i, column, item);
                    }
                }
            // Emitted only for the current load's reply, with whether the read worked.
            emit loaded(read.ok);
        });
    // A player given to the constructor, or read by an earlier load, skips the figures read.
    if (m_player) {
        readPlace(generation);
        return;
    }
    const QByteArray nick = m_online.account().CurrentUser.Nick;
    // With nobody signed in, or no nick, no place is shown.
    if (m_online.account().state == AccountState::SignedOut || nick.isEmpty())
        return;
    setBusy(1);
    m_online.calls().readTourRating(nick, this,
                                    [this, generation, nick](const ServiceRead<TourFigures>& read) {
                                        setBusy(-1);
                                        if (generation != m_generation || !read.ok)
                                            return;
                                        TQelClient player;
                                        player.Nick = nick;
                                        player.Score = read.value.score;
                                        player.Kon = read.value.kon;
                                        player.Rating = read.value.rating;
                                        // Kept, so later loads in another order go straight to
                                        // readPlace with the same figures.
                                        m_player = player;
                                        readPlace(generation);
                                    });
}

void TourTopTenPanel::readPlace(int generation) {
    setBusy(1);
    // The place is asked for by the player's figure in the current order, as RankingValue picks
    // it.
    m_online.calls().readTourPlace(m_order, RankingValue(*m_player, m_order), this,
                                   [this, generation](qint64 place) {
                                       setBusy(-1);
                                       if (generation != m_generation)
                                           return;
                                       m_place = place;
                                       update();
                                   });
}

bool TourTopTenPanel::noConnect() const {
    // isVisibleTo answers relative to this panel, so it gives the label's state even while the
    // panel itself is hidden.
    return m_noConnect->isVisibleTo(this);
}

// Each row with at least one item becomes its cell texts joined by '|', with empty text for
// missing cells. For example, a filled row gives "3.|||Nick|City|120", since the icon columns
// carry no text. Rows with no items at all, as after clearContents or a "#" entry, are left out.
QStringList TourTopTenPanel::RowTexts(const QTableWidget& table) {
    QStringList rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        bool any = false;
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            cells << (item ? item->text() : QString());
            any = any || item;
        }
        if (any)
            rows << cells.join(u'|');
    }
    return rows;
}

QString TourTopTenPanel::placeCaption() const {
    // Both texts exist only beyond the medal places, e.g. place 57 gives the YourPlace word with a
    // colon, and the number 57.
    return TourPlaceOf(m_place).caption ? m_words.Word("YourPlace") + u':' : QString();
}

QString TourTopTenPanel::placeNumber() const {
    return TourPlaceOf(m_place).caption ? QString::number(m_place) : QString();
}

void TourTopTenPanel::paintEvent(QPaintEvent*) {
    const TourPlaceShown shown = TourPlaceOf(m_place);
    // The place area is a child laid out in this panel, so its geometry is in this widget's
    // coordinates and the painting lands over it.
    const QRect area = m_placeArea->geometry();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    if (!shown.placePicture.isEmpty()) {
        // A 100 by 100 medal centred across the area, 5 pixels below its top, with the number
        // picture drawn over the medal picture.
        const QRect medal(QPoint(area.center().x() - kMedalSize.width() / 2, area.top() + 5),
                          kMedalSize);
        const PictureCache& own = m_pictures.Decorations();
        p.drawImage(medal, own.picture(QStringLiteral("GMedal")));
        p.drawImage(medal, own.picture(shown.placePicture));
        return;
    }
    if (!shown.caption)
        return;
    const FontRoles& fonts = m_pictures.Fonts();
    const QWidget* dialog = window();
    // Light yellow on a purple window, navy otherwise.
    p.setPen(dialog && WindowLook::IsPurple(*dialog) ? QColor(255, 255, 160) : QColor(0, 0, 128));
    const QFont caption = fonts.font(FontRole::Serif, fonts.FontSize(24, FontRole::Serif), true);
    const QFont number = fonts.font(FontRole::Serif, fonts.FontSize(48, FontRole::Serif), true);
    // The caption fills the first line, one caption-font height tall; the big number starts right
    // below it.
    const int captionHeight = QFontMetrics(caption).height();
    p.setFont(caption);
    p.drawText(QRect(area.left(), area.top(), area.width(), captionHeight), Qt::AlignCenter,
               placeCaption());
    p.setFont(number);
    p.drawText(
        QRect(area.left(), area.top() + captionHeight, area.width(), area.height() - captionHeight),
        Qt::AlignHCenter | Qt::AlignTop, placeNumber());
}

} // namespace varko
