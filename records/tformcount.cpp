#include "tformcount.h"

#include "cardpicturestore.h"
#include "clubgame.h"
#include "rounding.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QPainter>
#include <QTimer>

namespace varko {

namespace {

constexpr int kWidth = 325;
constexpr int kValueLeft = 200;
constexpr int kValueWidth = 73;
constexpr int kValueHeight = 24;
constexpr QSize kCounterSize(100, 90);
constexpr QSize kEmblemSize(60, 75);
constexpr QSize kScrollSize(315, 400);
constexpr int kTickMs = 100;
const QColor kMaroon(128, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);

constexpr CountLook kAristocratic{
    525,                                 // client height
    64,                                  // the cap band
    135,                                 // heading
    10,                                  // heading left
    63,                                  // labels left
    {170, 195, 235, 260, 285, 310, 335}, // label tops
    {167, 196, 232, 257, 282, 307, 332}, // value tops
    490,                                 // Ok
    112,                                 // counter left
    345,                                 // counter top
    365,                                 // emblems top
    25,                                  // account badge
    7,
};

// Frame i of a strip of frames of the given width laid side by side; null when there is none.
QImage stripFrame(const QImage& strip, int frameWidth, int index) {
    const int frames = strip.isNull() ? 0 : strip.width() / frameWidth;
    if (frames == 0)
        return {};
    return strip.copy((index % frames) * frameWidth, 0, frameWidth, strip.height());
}

// Values are right-aligned a little inside their box and may stand out of it at the top and
// bottom, where the face leaves room above the digits.
QRect valueTextBox(const QRect& box) {
    return box.adjusted(3, -4, -4, 4);
}

int stripFrames(const QImage& strip, int frameWidth) {
    return strip.isNull() ? 0 : strip.width() / frameWidth;
}

// The largest font of the face, up to the given height, with which the text fits the box
// (wrapping at blanks when allowed): long labels in some languages would otherwise run into the
// values.
QFont fittingFont(QFont font, const QString& text, const QRect& box, bool wrap) {
    const int flags = wrap ? Qt::TextWordWrap : 0;
    while (font.pixelSize() > 9) {
        const QRect needed = QFontMetrics(font).boundingRect(box, flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

QString cycleText(int n) {
    const int c = n % kCycleLength;
    return QString::number(c == 0 ? kCycleLength : c);
}

// The emblems of the gray designs by the kind of game: right one only for games of the club.
std::array<QString, 2> emblemNames(CountGame game) {
    switch (game) {
    case CountGame::Computer:
        return {QStringLiteral("GClubC"), QStringLiteral("GClubF")};
    case CountGame::RatedOnline:
        return {QStringLiteral("GClubA"), QStringLiteral("GClubB")};
    case CountGame::Tournament:
        return {QStringLiteral("GClubE"), QString()};
    case CountGame::Lan:
        return {QStringLiteral("GClubG"), QString()};
    }
    return {};
}

} // namespace

QString GameCounterBalloonText(const WordTable& words, CountGame game, int kon, int accountGameNo) {
    const QString ofOne = QStringLiteral(" 1 / 1");
    QStringList lines{words.Word("GeneralNumberOfGame") + u' ' + QString::number(kon)};
    if (game == CountGame::Tournament) {
        lines << words.Word("NumberOfRoundInACurrentSession") + ofOne;
    } else {
        const QString cycle = cycleText(game == CountGame::RatedOnline ? accountGameNo + 1 : kon);
        lines << words.Word("NumberOfRoundInACurrentCycle") + u' ' + cycle +
                     QStringLiteral(" / %1").arg(kCycleLength);
        // A session of network play is one game: its number is always shown as 1.
        if (game != CountGame::Computer)
            lines << words.Word("NumberOfRoundInACurrentSession") + ofOne;
    }
    return lines.join(QStringLiteral("\n\r"));
}

const CountLook& TFormCount::Look() {
    return kAristocratic;
}

TFormCount::TFormCount(const TCount& count, const CountWindowSetup& setup, const WordTable& words,
                       const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_look(Look()), m_pictures(pictures), m_setup(setup),
      m_heading(words.Word("InformationAboutGame")),
      m_labels{words.Word("GeneralNumberOfGame"), words.Word("NumberOfRoundInACurrentCycle"),
               words.Word("TheInitialScore"),     words.Word("TheCurrentScore"),
               words.Word("TheGeneralScore"),     words.Word("TheInitialRating"),
               words.Word("TheCurrentRating")},
      m_values{count.Count_KonAll, count.Count_KonCur, count.Count_ScoBeg, count.Count_ScoCur,
               count.Count_ScoAll, count.Count_ReiBeg, count.Count_ReiCur},
      m_info(words.Word("Info")), m_ok(new TQelCardsButton(words.Word("Ok"), this)),
      m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("TFormCount"));
    setWindowTitle(words.Word("Player") + QStringLiteral(":  ") +
                   setup.playerName.leftJustified(20, u' '));
    setFixedSize(kWidth, m_look.clientHeight);
    setAutoFillBackground(true);
    // The gray designs take the system's face colour, as the other dialogs do.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    const PictureCache& decorations = pictures.Decorations();
    m_counter = decorations.picture(QStringLiteral("GGenCount"));
    const auto names = emblemNames(setup.game);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty())
            m_emblems[i] = decorations.picture(names[i]);

    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setColorSB(TColorSB::DRed);
    m_ok->setTextColour(Qt::white);
    m_ok->setColorMouse(Qt::yellow);
    m_ok->setFont(
        pictures.Fonts().font(FontRole::Decor, pictures.FontSize(20, FontRole::Decor), true));
    m_ok->setGeometry((kWidth - 315) / 2, m_look.okTop, 315, 30);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    layoutTexts();

    // The emblems of the gray designs always move; the counter only with the animation option.
    m_counterFrame = setup.animate ? 0 : kStillFrame;
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &TFormCount::advance);
    m_timer->start();
}

void TFormCount::advance() {
    if (m_setup.animate && !m_counter.isNull()) {
        const int frames = stripFrames(m_counter, kCounterSize.width());
        m_counterFrame = frames > 0 ? (m_counterFrame + 1) % frames : kStillFrame;
        update(QRect(QPoint(m_look.counterLeft, m_look.counterTop), kCounterSize));
    }
    const int emblemFrames = stripFrames(m_emblems[0], kEmblemSize.width());
    m_emblemFrame = emblemFrames > 0 ? (m_emblemFrame + 1) % emblemFrames : 0;
    for (int left : {50, 215})
        update(QRect(QPoint(left, m_look.emblemTop), kEmblemSize));
}

void TFormCount::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    const QImage& scroll = m_pictures.Decorations().scaled(QStringLiteral("GSvitok"), kScrollSize);
    if (!scroll.isNull())
        p.drawImage((kWidth - kScrollSize.width()) / 2, m_look.bandHeight + 10, scroll);
    paintBand(p);

    // The animations lie under the rows, so the last label stays readable over them.
    const QImage counter = stripFrame(m_counter, kCounterSize.width(), m_counterFrame);
    if (!counter.isNull())
        p.drawImage(QRect(QPoint(m_look.counterLeft, m_look.counterTop), kCounterSize), counter);
    const int emblemLefts[] = {50, 215};
    for (std::size_t i = 0; i < m_emblems.size(); ++i) {
        const QImage emblem = stripFrame(m_emblems[i], kEmblemSize.width(), m_emblemFrame);
        if (!emblem.isNull())
            p.drawImage(QRect(QPoint(emblemLefts[i], m_look.emblemTop), kEmblemSize), emblem);
    }
    paintRows(p);
}

void TFormCount::paintBand(QPainter& p) {
    const PictureCache& pictures = m_pictures.Decorations();
    const QImage& cap = pictures.picture(QStringLiteral("GCap300"));
    if (!cap.isNull())
        p.drawImage((kWidth - cap.width()) / 2, 0, cap);
    p.fillRect(QRect(0, m_look.bandHeight, kWidth, 2), kRed);

    const QPoint badge(m_look.accountLeft, m_look.accountTop);
    p.drawImage(badge, pictures.picture(QStringLiteral("Account48")));
    const QString lamp = m_setup.accountState == 3   ? QStringLiteral("LampG24")
                         : m_setup.accountState == 2 ? QStringLiteral("LampY24")
                                                     : QStringLiteral("LampR24");
    p.drawImage(badge + QPoint(24, 0), pictures.picture(lamp));

    // The heading word with its shadow: the colour at half strength, one pixel down and right.
    const FontRoles& fonts = m_pictures.Fonts();
    const QColor yellow(255, 255, 0);
    const QColor shadow(Round(yellow.red() / 2.0), Round(yellow.green() / 2.0),
                        Round(yellow.blue() / 2.0));
    const QFont big = fonts.font(FontRole::Serif, fonts.FontSize(40, FontRole::Serif), true);
    const QRect line(0, 10, kWidth, QFontMetrics(big).height());
    p.setFont(big);
    p.setPen(shadow);
    p.drawText(line.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, m_info);
    p.setPen(yellow);
    p.drawText(line, Qt::AlignHCenter | Qt::AlignTop, m_info);
}

void TFormCount::layoutTexts() {
    const FontRoles& fonts = m_pictures.Fonts();
    m_headingBox = QRect(m_look.headingLeft, m_look.headingTop, kWidth - 2 * m_look.headingLeft,
                         m_look.rowTops[0] - m_look.headingTop - 4);
    m_headingFont = fittingFont(fonts.font(FontRole::Serif, fonts.FontSize(20, FontRole::Serif)),
                                m_heading, m_headingBox, false);

    // The labels share one size: the largest up to their own at which each fits its row.
    m_labelFont = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    // The initial score has its own face, whatever the serif role is set to.
    m_comicFont = MakeFont(QStringLiteral("Comic Sans MS"), m_labelFont.pixelSize());
    int size = m_labelFont.pixelSize();
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const int top = m_look.rowTops[i];
        const int next = i + 1 < m_labels.size() ? m_look.rowTops[i + 1] : top + 25;
        m_labelBoxes[i] =
            QRect(m_look.labelLeft, top, kValueLeft - 4 - m_look.labelLeft, next - top);
        const QFont& face = i == 2 ? m_comicFont : m_labelFont;
        size = std::min(size, fittingFont(face, m_labels[i], m_labelBoxes[i], true).pixelSize());
    }
    m_labelFont.setPixelSize(size);
    m_comicFont.setPixelSize(size);

    const QFont value = fonts.font(FontRole::Serif, fonts.FontSize(24, FontRole::Serif));
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_valueBoxes[i] = QRect(kValueLeft, m_look.valueTops[i], kValueWidth, kValueHeight);
        m_valueFonts[i] = fittingFont(value, m_values[i], valueTextBox(m_valueBoxes[i]), false);
    }
}

void TFormCount::paintRows(QPainter& p) {
    p.setFont(m_headingFont);
    p.setPen(kMaroon);
    p.drawText(m_headingBox, Qt::AlignLeft | Qt::AlignTop, m_heading);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        p.setFont(i == 2 ? m_comicFont : m_labelFont);
        p.setPen(kPurple);
        p.drawText(m_labelBoxes[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_labels[i]);

        p.setPen(QColor(128, 0, 0, 90));
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawRoundedRect(QRectF(m_valueBoxes[i]).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setFont(m_valueFonts[i]);
        p.setPen(kMaroon);
        p.drawText(valueTextBox(m_valueBoxes[i]), Qt::AlignRight | Qt::AlignVCenter, m_values[i]);
    }
}

} // namespace varko
