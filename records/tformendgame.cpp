/*
 * Shows the end-of-cycle result for a place, where 1 is the best, 2 to 10 the rest of the top ten
 * and anything else no place. The constructor picks the text lines and starts a timer at once.
 * Each tick of the timer moves the animation strip one frame and repaints. paintEvent stacks the
 * wrapped lines under the design's band and then draws the animation and, for a place, the medal.
 * showBonus can add one more line after construction.
 */
#include "tformendgame.h"

#include "cardpicturestore.h"
#include "framestrip.h"
#include "tqelcardsbutton.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QPainter>
#include <QTimer>

namespace varko {

namespace {

// Below the heading band of the window's design.
constexpr int kWidth = 450;
constexpr int kHeight = 392;
constexpr int kTextLeft = 50;
constexpr int kTextWidth = 350;
constexpr int kLineGap = 8;
constexpr QSize kAnimationSize(160, 120);
constexpr QSize kMedalSize(100, 100);
constexpr int kPicturesTop = 205;
constexpr int kTickMs = 100;

// 0, negative numbers and anything above 10 all count as no place, so they get the regrets text,
// the "Bads" sound and animation, and no medal.
bool inTopTen(int place) {
    return place >= 1 && place <= 10;
}

} // namespace

TFormEndGame::TFormEndGame(int place, int total, Title title, const WordTable& words,
                           const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_place(place), m_words(words), m_pictures(pictures),
      m_animation(pictures.Decorations().picture(AnimationOf(place))),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("TFormEndGame"));
    setWindowTitle(words.Word("TheCompletionOfGame"));
    setFixedSize(kWidth, kHeight);
    const QString result = words.Word("ResultColon") + QString::number(total);
    // Only place 1 can get a fourth line naming a title. Title::None maps to a null key and adds
    // nothing, so the best place may show just three lines.
    if (place == 1) {
        m_lines = {words.Word("Congratulations"), words.Word("YourResultTheBest"), result};
        const char* titleKey = title == Title::Master          ? "YouBecomeMaster"
                               : title == Title::Bachelor      ? "YouBecomeBachelor"
                               : title == Title::VicePresident ? "YouBecomeVicePresident"
                                                               : nullptr;
        if (titleKey)
            m_lines << words.Word(titleKey);
    } else if (inTopTen(place)) {
        m_lines = {words.Word("Congratulations"), words.Word("GoodResult"), result,
                   words.Word("YouHaveHittedInTopTen")};
    } else {
        m_lines = {words.Word("OurRegrets"), words.Word("YourResultKeepsToWishBest"), result,
                   words.Word("YouHaveNotHittedInTopTen")};
    }
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_ok->setFont(pictures.Fonts().font(FontRole::Decor,
                                        pictures.Fonts().FontSize(20, FontRole::Decor), true));
    // The button is centred: (450 - 200) / 2 = 125. It sits 42 pixels above the bottom, at y =
    // 350.
    m_ok->setGeometry((kWidth - 200) / 2, kHeight - 42, 200, 30);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &TFormEndGame::advance);
    // The animation starts with the window. setAnimated(false) is the only way to keep it still.
    setAnimated(true);
}

const char* TFormEndGame::SoundOf(int place) {
    if (place == 1)
        return "WFiBest";
    return inTopTen(place) ? "WFiGood" : "WFiBads";
}

QString TFormEndGame::AnimationOf(int place) {
    if (place == 1)
        return QStringLiteral("GEndBest");
    return inTopTen(place) ? QStringLiteral("GEndGood") : QStringLiteral("GEndBads");
}

void TFormEndGame::showBonus(qint64 bonus) {
    // A zero bonus adds no line. A positive one gets an explicit plus, e.g. 150 gives "+150". A
    // negative one keeps its own minus, e.g. -1 gives "-1".
    if (bonus == 0)
        return;
    m_lines << m_words.Word("Qels") + QStringLiteral(": ") +
                   (bonus > 0 ? QStringLiteral("+%1").arg(bonus) : QString::number(bonus));
    update();
}

int TFormEndGame::LineHeight(int line) {
    return line == 0 ? 32 : line <= 2 ? 28 : 20;
}

void TFormEndGame::setAnimated(bool on) {
    if (on)
        m_timer->start();
    else
        m_timer->stop();
}

void TFormEndGame::advance() {
    const int frames = StripFrames(m_animation, kAnimationSize.width());
    // A place in the top ten is celebrated once; no place goes on raining.
    if (inTopTen(m_place) && m_frame + 1 >= frames) {
        m_timer->stop();
        return;
    }
    m_frame = frames > 0 ? (m_frame + 1) % frames : 0;
    update();
}

void TFormEndGame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    const int band = WindowLook::BandHeightOf(*this);
    const bool purple = WindowLook::IsPurple(*this);
    const FontRoles& fonts = m_pictures.Fonts();
    // Each line is measured by wrapping it in a 350-wide box, drawn at that measured height, and
    // followed by an 8-pixel gap. Longer translations therefore push the later lines down.
    int y = band + 16;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QFont font =
            fonts.font(FontRole::Serif, fonts.FontSize(LineHeight(i), FontRole::Serif), i == 0);
        p.setFont(font);
        const QRect box = QFontMetrics(font).boundingRect(
            QRect(kTextLeft, y, kTextWidth, 200), Qt::AlignHCenter | Qt::TextWordWrap, m_lines[i]);
        // The headline in red, the rest in the design's ink.
        p.setPen(i == 0 ? QColor(220, 0, 0) : purple ? QColor(255, 255, 160) : QColor(0, 0, 128));
        p.drawText(QRect(kTextLeft, y, kTextWidth, box.height()),
                   Qt::AlignHCenter | Qt::TextWordWrap, m_lines[i]);
        y += box.height() + kLineGap;
    }
    // The animation beside the medal for a place, alone in the middle for none.
    const int top = band + kPicturesTop;
    const int animationLeft = inTopTen(m_place) ? 60 : (kWidth - kAnimationSize.width()) / 2;
    p.drawImage(QRect(QPoint(animationLeft, top), kAnimationSize),
                StripFrame(m_animation, kAnimationSize.width(), m_frame));
    if (inTopTen(m_place)) {
        const QRect medal(QPoint(290, top + 10), kMedalSize);
        const PictureCache& own = m_pictures.Decorations();
        p.drawImage(medal, own.picture(QStringLiteral("GMedal")));
        p.drawImage(medal,
                    own.picture(QStringLiteral("GPlace%1").arg(m_place, 2, 10, QChar(u'0'))));
    }
}

} // namespace varko
