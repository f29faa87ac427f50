/*
 * Shows a dialog with the club's top ten, two animated pictures (a trophy and the club's emblem)
 * and an Ok button. A 100 ms timer raises a frame counter and repaints only the two picture boxes.
 * paintEvent takes the current frame of each picture strip and then writes every text from
 * texts(). All places are fixed coordinates that pictureTop() moves down when the window's heading
 * band is taller than 64 pixels. showEvent sizes the window and places Ok with that same shift,
 * and it does so on every show.
 */
#include "tformtopten.h"

#include "cardpicturestore.h"
#include "clubfile.h"
#include "framestrip.h"
#include "tqelcardsbutton.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace varko {

namespace {

// The picture is written at fixed places from the window's top, which leave room for a heading
// band of up to 64 pixels; a taller band moves the picture down by what it takes more.
constexpr int kRoomForBand = 64;
// The size without a tall band; showEvent adds pictureTop() to the height, so a band of 80 gives
// 450 by 726.
constexpr QSize kClientSize(450, 710);
constexpr QRect kOkBox(125, 515, 200, 30);
// Same as trophyBox's width, so the strip is cut into frames as wide as the box they are drawn in.
constexpr int kTrophyFrameWidth = 240;
// Same as emblemBox's width, for the same reason as the trophy's frame width.
constexpr int kEmblemFrameWidth = 60;
// Ten frames a second.
constexpr int kTickMs = 100;
const QColor kRed(255, 0, 0);  // 0x0000FF
const QColor kNavy(0, 0, 128); // 0x800000

} // namespace

TFormTopTen::TFormTopTen(const QByteArray& club, bool lanClub, const WordTable& words,
                         const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_club(club), m_lanClub(lanClub), m_words(words), m_pictures(pictures),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("TFormTopTen"));
    setWindowTitle(words.Word("TopTen"));
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_ok->setFont(pictures.Fonts().font(FontRole::Decor,
                                        pictures.Fonts().FontSize(20, FontRole::Decor), true));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_timer->setInterval(kTickMs);
    // Only the two picture boxes are invalidated on each tick, so Qt clips the repaint to them.
    connect(m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        update(trophyBox());
        update(emblemBox());
    });
    // The animation runs from construction until setAnimated(false).
    setAnimated(true);
}

void TFormTopTen::setAnimated(bool on) {
    if (on)
        m_timer->start();
    else
        m_timer->stop();
}

int TFormTopTen::pictureTop() const {
    // The shift is clamped at zero: a band of 80 pixels gives 16, and one of 50 gives 0.
    return qMax(0, WindowLook::BandHeightOf(*this) - kRoomForBand);
}

QRect TFormTopTen::trophyBox() const {
    return QRect(50, 575, 240, 120).translated(0, pictureTop());
}

QRect TFormTopTen::emblemBox() const {
    return QRect(340, 565, 60, 75).translated(0, pictureTop());
}

QString TFormTopTen::emblemName() const {
    return m_lanClub ? QStringLiteral("GClubG") : QStringLiteral("GClubF");
}

std::vector<TFormTopTen::Text> TFormTopTen::texts() const {
    // The purple design's backdrop is dark: what is navy on gray is written in its light ink.
    const QColor ink = WindowLook::IsPurple(*this) ? QColor(255, 255, 160) : kNavy;
    const int top = pictureTop();
    const QFontMetrics metrics(
        m_pictures.Fonts().font(FontRole::Serif, m_pictures.FontSize(20, FontRole::Serif)));
    const int line = metrics.height();
    // The names start at 95 unless the face writes "10." wider than the 25 pixels before them.
    const int nameX = std::max(95, 70 + metrics.horizontalAdvance(QStringLiteral("10.")) + 4);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    // Three heading texts: the game kind across the full 450-pixel width in bold, then the
    // "TopTen" and "Score" column titles.
    std::vector<Text> out{{QRect(0, top + 85, 450, line), centred,
                           m_words.Word(m_lanClub ? "WindowsNetGames" : "WindowsLocalGamesWithPc"),
                           ink, true},
                          {QRect(70, top + 120, 160, line), centred, m_words.Word("TopTen"), ink},
                          {QRect(250, top + 120, 150, line), centred, m_words.Word("Score"), ink}};
    const auto entries = TopTen(m_club);
    // Writes at most ten rows, and fewer when TopTen returns fewer entries; entries past the tenth
    // are not shown.
    for (int k = 1; k <= 10 && k <= int(entries.size()); ++k) {
        // Rows are 33 pixels apart: row 1 is at top+150 and row 10 at top+447.
        const int y = top + 150 + 33 * (k - 1);
        // The first three places are written in red, the rest in the ink chosen above.
        const QColor colour = k <= 3 ? kRed : ink;
        const TopTenEntry& entry = entries[std::size_t(k - 1)];
        // The place number fills the gap before nameX; if "10." is 30 pixels wide, nameX is
        // max(95, 104) = 104.
        out.push_back({QRect(70, y, nameX - 70, line), left, QStringLiteral("%1.").arg(k), colour});
        out.push_back({QRect(nameX, y, 325 - nameX, line), left, entry.name.trimmed(), colour});
        out.push_back({QRect(280, y, 100, line), Qt::AlignRight | Qt::AlignTop,
                       QString::number(entry.total), colour});
    }
    return out;
}

void TFormTopTen::showEvent(QShowEvent* event) {
    // The dress moves a window's contents below its band; these are placed from the top.
    setFixedSize(kClientSize + QSize(0, pictureTop()));
    m_ok->setGeometry(kOkBox.translated(0, pictureTop()));
    QDialog::showEvent(event);
}

void TFormTopTen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    const PictureCache& own = m_pictures.Decorations();
    // m_frame is passed as it stands, and StripFrame picks the frame from it.
    p.drawImage(trophyBox(),
                StripFrame(own.picture(QStringLiteral("GTopTen")), kTrophyFrameWidth, m_frame));
    p.drawImage(emblemBox(), StripFrame(own.picture(emblemName()), kEmblemFrameWidth, m_frame));
    const FontRoles& fonts = m_pictures.Fonts();
    const int size = fonts.FontSize(20, FontRole::Serif);
    // texts() is rebuilt on every paint, so each repaint calls TopTen again.
    for (const Text& t : texts()) {
        p.setFont(fonts.font(FontRole::Serif, size, t.bold));
        p.setPen(t.colour);
        p.drawText(t.box, int(t.align), t.text);
    }
}

} // namespace varko
