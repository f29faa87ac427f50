#include "tformcount.h"

#include "cardpicturestore.h"
#include "clickeffect.h"
#include "clubgame.h"
#include "framestrip.h"
#include "tqelcardsbutton.h"
#include "windowgraphics.h"
#include "wordtable.h"

#include <QCursor>
#include <QPainter>
#include <QTimer>

namespace varko {

namespace {

constexpr int kWidth = 325;
constexpr int kValueLeft = 200;
constexpr int kValueWidth = 73;
constexpr int kValueHeight = 24;
constexpr QSize kCounterSize(100, 90);
constexpr QSize kScrollSize(315, 400);
constexpr QRect kIconBox(9, 22, 48, 48);
constexpr int kIconFrames = 60;
// The purple icon moves every tick, the counter and the emblems every other one.
constexpr int kTickMs = 50;
const QColor kMaroon(128, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kPurpleButtonText(200, 175, 50);

// Values are right-aligned a little inside their box and may stand out of it at the top and
// bottom, where the face leaves room above the digits.
QRect valueTextBox(const QRect& box) {
    return box.adjusted(3, -4, -4, 4);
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

TFormCount::TFormCount(const TCount& count, const CountWindowSetup& setup, const WordTable& words,
                       const CardPictureStore& pictures, const WindowGraphics& graphics,
                       QWidget* parent)
    : QDialog(parent), m_design(ShownCountDesign(setup.look.design, graphics)),
      m_look(CountLookOf(m_design)), m_pictures(pictures), m_graphics(graphics), m_setup(setup),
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
    const bool purple = m_design == WindowDesign::Purple;
    // The gray designs take the system's face colour, as the other dialogs do.
    QPalette face = palette();
    face.setColor(QPalette::Window, purple ? QColor(Qt::black) : face.color(QPalette::Button));
    setPalette(face);

    m_counter = pictures.Decorations().picture(QStringLiteral("GGenCount"));
    const auto names = CountEmblemNames(setup.game, purple);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty())
            m_emblems[i] =
                purple ? graphics.png(names[i]) : pictures.Decorations().picture(names[i]);

    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setColorSB(purple ? TColorSB::DCards : TColorSB::DRed);
    m_ok->setTextColour(purple ? kPurpleButtonText : QColor(Qt::white));
    m_ok->setColorMouse(Qt::yellow);
    m_ok->setNata(setup.look.newButtons);
    m_ok->setFont(
        pictures.Fonts().font(FontRole::Decor, pictures.FontSize(20, FontRole::Decor), true));
    m_ok->setGeometry((kWidth - 315) / 2, m_look.okTop, 315, 30);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TFormCount::closeByOk);

    layoutTexts();

    m_counterFrame = setup.look.animations ? 0 : kStillFrame;
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &TFormCount::advance);
    m_timer->start();
}

void TFormCount::closeByOk() {
    if (m_closing)
        return;
    if (!m_setup.look.saluteButtons || !m_graphics.available()) {
        m_timer->stop();
        accept();
        return;
    }
    // The window stays until the effect has played out over it.
    m_closing = true;
    ClickEffect::Play(m_graphics.png(QStringLiteral("GTouch")), QCursor::pos());
    QTimer::singleShot(ClickEffect::kFrames * ClickEffect::kFrameMs + 20, this, [this] {
        m_timer->stop();
        accept();
    });
}

void TFormCount::advance() {
    const bool animate = m_setup.look.animations;
    const bool purple = m_design == WindowDesign::Purple;
    // The purple icon follows the animation option as in every other window.
    if (purple && animate) {
        m_iconFrame = (m_iconFrame + 1) % kIconFrames;
        update(kIconBox);
    }
    if (++m_tick % 2 != 0)
        return;
    if (animate && !m_counter.isNull()) {
        const int frames = StripFrames(m_counter, kCounterSize.width());
        m_counterFrame = frames > 0 ? (m_counterFrame + 1) % frames : kStillFrame;
        update(QRect(QPoint(m_look.counterLeft, m_look.counterTop), kCounterSize));
    }
    // The gray emblems always move, the purple ones only with the animation option.
    if (purple && !animate)
        return;
    const int emblemFrames = StripFrames(m_emblems[0], m_look.emblemSize.width());
    m_emblemFrame = emblemFrames > 0 ? (m_emblemFrame + 1) % emblemFrames : 0;
    for (int left : m_look.emblemLefts)
        update(QRect(QPoint(left, m_look.emblemTop), m_look.emblemSize));
}

void TFormCount::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    if (m_design != WindowDesign::Purple) {
        const QImage& scroll =
            m_pictures.Decorations().scaled(QStringLiteral("GSvitok"), kScrollSize);
        if (!scroll.isNull())
            p.drawImage((kWidth - kScrollSize.width()) / 2, m_look.bandHeight + 10, scroll);
    }
    PaintCountBand(p, {m_design, m_setup.accountState, m_iconFrame, m_info}, kWidth, m_graphics,
                   m_pictures);

    // The animations lie under the rows, so the last label stays readable over them.
    const QImage counter = StripFrame(m_counter, kCounterSize.width(), m_counterFrame);
    if (!counter.isNull())
        p.drawImage(QRect(QPoint(m_look.counterLeft, m_look.counterTop), kCounterSize), counter);
    for (std::size_t i = 0; i < m_emblems.size(); ++i) {
        const QImage emblem = StripFrame(m_emblems[i], m_look.emblemSize.width(), m_emblemFrame);
        if (!emblem.isNull())
            p.drawImage(QRect(QPoint(m_look.emblemLefts[i], m_look.emblemTop), m_look.emblemSize),
                        emblem);
    }
    paintRows(p);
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
    m_comicFont =
        MakeFont(QStringLiteral("Comic Sans MS"), fonts.language, m_labelFont.pixelSize());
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
    const bool purple = m_design == WindowDesign::Purple;
    const QColor labelColour = purple ? QColor(Qt::yellow) : kPurple;
    const QColor valueColour = purple ? QColor(Qt::yellow) : kMaroon;
    // The boxes darken the purple backdrop and lighten the gray scroll under the values.
    const QColor boxEdge = purple ? QColor(255, 255, 0, 90) : QColor(128, 0, 0, 90);
    const QColor boxFill = purple ? QColor(0, 0, 0, 110) : QColor(255, 255, 255, 120);
    p.setFont(m_headingFont);
    p.setPen(purple ? labelColour : kMaroon);
    p.drawText(m_headingBox, Qt::AlignLeft | Qt::AlignTop, m_heading);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        p.setFont(i == 2 ? m_comicFont : m_labelFont);
        p.setPen(labelColour);
        p.drawText(m_labelBoxes[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_labels[i]);

        p.setPen(boxEdge);
        p.setBrush(boxFill);
        p.drawRoundedRect(QRectF(m_valueBoxes[i]).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setFont(m_valueFonts[i]);
        p.setPen(valueColour);
        p.drawText(valueTextBox(m_valueBoxes[i]), Qt::AlignRight | Qt::AlignVCenter, m_values[i]);
    }
}

} // namespace varko
