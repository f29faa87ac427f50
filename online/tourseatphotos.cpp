/*
 * Shows the two seats of one tournament table: a heading, then each seat's photo and nick, with
 * photos fetched once per nick and kept for the widget's life. showTable records the table and its
 * row, starts a download for each occupied seat whose nick is neither cached nor pending, and
 * draws at once. Each finished download caches the image, null when the player has none, and
 * redraws through showSeats. showSeats also copies the real photos into the account's seatPhotos
 * and emits photosShown once no download is pending.
 */
#include "tourseatphotos.h"

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "cp1251.h"
#include "fontroles.h"
#include "onlinesession.h"
#include "plaintooltip.h"
#include "wordtable.h"

#include <QGridLayout>
#include <QLabel>

namespace varko {

TourSeatPhotos::TourSeatPhotos(OnlineSession& online, const WordTable& words,
                               const CardPictureStore& pictures, QWidget* parent)
    : QWidget(parent), m_online(online), m_words(words), m_pictures(pictures),
      m_heading(new QLabel(this)) {
    setObjectName(QStringLiteral("SeatPhotos"));
    const FontRoles& fonts = pictures.Fonts();
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(14, FontRole::Serif));
    // Row 0 holds the heading across both columns; rows 1 and 2 hold each seat's photo and nick,
    // in column seat - 1.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    m_heading->setObjectName(QStringLiteral("SeatPhotosTable"));
    m_heading->setFont(fonts.font(FontRole::Serif, fonts.FontSize(15, FontRole::Serif), true));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setTextFormat(Qt::PlainText);
    grid->addWidget(m_heading, 0, 0, 1, 2);
    for (int seat = 0; seat < 2; ++seat) {
        m_photo[seat] = new QLabel(this);
        m_photo[seat]->setObjectName(QStringLiteral("SeatPhoto%1").arg(seat + 1));
        m_photo[seat]->setFixedSize(kShownSize);
        m_photo[seat]->setFrameShape(QFrame::Box);
        m_photo[seat]->setScaledContents(true);
        m_nick[seat] = new QLabel(this);
        m_nick[seat]->setObjectName(QStringLiteral("SeatNick%1").arg(seat + 1));
        m_nick[seat]->setFont(text);
        m_nick[seat]->setAlignment(Qt::AlignCenter);
        // Nicks come from the server: never read as markup.
        m_nick[seat]->setTextFormat(Qt::PlainText);
        // Eight pixels wider than the photo; showSeats elides the nick to this label's contents
        // width.
        m_nick[seat]->setFixedWidth(kShownSize.width() + 8);
        grid->addWidget(m_photo[seat], 1, seat, Qt::AlignCenter);
        grid->addWidget(m_nick[seat], 2, seat, Qt::AlignCenter);
    }
    // Starts hidden with no table, which also empties any seat photos left in the account.
    showTable(0, {});
}

QString TourSeatPhotos::nickShown(int seat) const {
    return m_nicks[seat - 1];
}

void TourSeatPhotos::showTable(int table, const TQelTable& row) {
    m_table = table;
    m_row = row;
    setVisible(table > 0);
    // Table 0 hides the widget and empties the account's seat photos; the labels keep whatever
    // they showed last.
    if (table == 0) {
        m_online.account().seatPhotos = {};
        return;
    }
    m_heading->setText(m_words.Word("TourTable") + u' ' + QString::number(table));
    for (int seat = 1; seat <= 2; ++seat) {
        if (row.seatFree(seat))
            continue;
        const QByteArray nick = row.Seat[std::size_t(seat - 1)].Nick;
        // A nick is fetched once: a cached null image means the player has no photo, and a pending
        // nick already has a download under way.
        if (m_cache.contains(nick) || m_pending.contains(nick))
            continue;
        m_pending.insert(nick);
        // The reply may come after another table is shown; the image is still cached under its
        // nick, and showSeats draws whichever table is current then.
        m_online.calls().downloadAvatar(nick, this, [this, nick](const QImage& photo) {
            m_pending.remove(nick);
            m_cache.insert(nick, photo);
            showSeats();
        });
    }
    // Drawn at once: seats still downloading show the placeholder until their reply redraws them.
    showSeats();
}

void TourSeatPhotos::showSeats() {
    if (m_table == 0)
        return;
    for (int seat = 1; seat <= 2; ++seat) {
        const TQelClient& player = m_row.Seat[std::size_t(seat - 1)];
        QImage shown;
        bool real = false;
        // A free seat stays empty (null image, no placeholder); an occupied one shows the cached
        // photo, or the placeholder of the player's sex while the photo is missing or still being
        // read.
        if (!m_row.seatFree(seat)) {
            const QImage photo = m_cache.value(player.Nick);
            real = !photo.isNull();
            shown = real ? photo : NoPhotoPicture(player.Sex, m_pictures.Decorations());
        }
        // Only a real photo goes to the account; placeholders and free seats leave a null image
        // there.
        m_online.account().seatPhotos[std::size_t(seat - 1)] = real ? shown : QImage();
        m_real[seat - 1] = real;
        m_photo[seat - 1]->setPixmap(shown.isNull() ? QPixmap() : QPixmap::fromImage(shown));
        // A long nick is cut short under the photo and shown whole in the hint.
        QLabel* label = m_nick[seat - 1];
        m_nicks[seat - 1] = m_row.seatFree(seat) ? m_words.Word("Free") : FromCp1251(player.Nick);
        label->setText(label->fontMetrics().elidedText(m_nicks[seat - 1], Qt::ElideRight,
                                                       label->contentsRect().width()));
        label->setToolTip(PlainToolTip(m_nicks[seat - 1]));
    }
    // Emitted on every redraw with nothing pending, including a redraw caused by a download
    // started for an earlier table.
    if (m_pending.isEmpty())
        emit photosShown();
}

} // namespace varko
