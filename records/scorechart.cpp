/*
 * Draws a player's general score and club rating against the game number. setTexts and setPoints
 * only store their input and ask for a repaint. paintEvent redraws everything from the stored
 * points each time: frame, legend, a left scale and grid for the score, a right scale for the
 * rating, then the rating dots by kind and last the score line over them. The horizontal axis runs
 * from game 1 to the game of the last point, so points are expected in game order.
 */
#include "scorechart.h"

#include "generalcount.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varko {

namespace {

// Pixel margins around the plot: the left holds score labels, the right rating labels, the top the
// legend and the bottom the game numbers.
constexpr int kLeft = 56, kRight = 52, kTop = 26, kBottom = 22;

} // namespace

bool ScoreChart::HasClubRating(OpponentKind kind) {
    return kind != OpponentKind::Tournament;
}

QColor ScoreChart::KindColour(OpponentKind kind, const QColor& ink, bool dark) {
    switch (kind) {
    case OpponentKind::Lan:
        return dark ? QColor(120, 230, 120) : QColor(0, 128, 0);
    case OpponentKind::Rated:
        return dark ? QColor(255, 130, 130) : QColor(255, 0, 0);
    case OpponentKind::Tournament:
        return dark ? QColor(140, 170, 255) : QColor(0, 0, 255);
    case OpponentKind::Expert:
        return dark ? QColor(255, 190, 90) : QColor(170, 90, 0);
    case OpponentKind::Master:
        return dark ? QColor(225, 150, 255) : QColor(128, 0, 128);
    case OpponentKind::Classic:
        break;
    }
    // Classic games take the ink colour of the palette.
    return ink;
}

namespace {

// Maps a value to a y pixel, with low at the area's bottom and high at its top. With low 0, high
// 100, bottom 220 and height 200, the value 25 lands at 170.
struct Scale {
    double low = 0, high = 1;
    std::vector<double> ticks;
    double y(double v, const QRect& area) const {
        return area.bottom() - (v - low) / (high - low) * area.height();
    }
};

// The scale's ends are the outermost ticks, so every value between low and high falls inside the
// area.
Scale scaleOf(double low, double high) {
    Scale s;
    s.ticks = ScoreChart::Ticks(low, high, 4);
    s.low = s.ticks.front();
    s.high = s.ticks.back();
    return s;
}

} // namespace

ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScoreChart"));
    setMinimumSize(360, 180);
}

void ScoreChart::setTexts(const QString& score, const QString& rating, const QString& empty) {
    m_score = score;
    m_rating = rating;
    m_empty = empty;
    update();
}

void ScoreChart::setPoints(std::vector<ScorePoint> points) {
    m_points = std::move(points);
    update();
}

std::vector<double> ScoreChart::Ticks(double low, double high, int count) {
    // The negated test also catches NaN. For a single value of 50, the pad of 5 gives a band of 45
    // to 55.
    if (!(high > low)) {
        // One value: a band around it, so that it stands in the middle.
        const double pad = std::max(1.0, std::abs(low) * 0.1);
        low -= pad;
        high += pad;
    }
    // Worked example: 0 to 37 with count 4 gives rough 9.25 and power 1. Since 9.25 exceeds 5, the
    // step is 10 and the ticks are 0, 10, 20, 30, 40.
    const double rough = (high - low) / std::max(1, count);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (double m : {1.0, 2.0, 5.0})
        if (rough <= m * power) {
            step = m * power;
            break;
        }
    std::vector<double> ticks;
    for (double v = std::floor(low / step) * step; ticks.size() < 100; v += step) {
        // A value within rounding noise of zero is stored as exactly 0, so its label reads 0 and
        // the dashed zero grid line is found. The count of 100 bounds the loop.
        ticks.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
        if (v >= high - step * 1e-9)
            break;
    }
    return ticks;
}

void ScoreChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor ground = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    // A ground below middle lightness selects the lighter kind colours.
    const bool dark = ground.lightness() < 128;
    p.fillRect(rect(), ground);
    p.setPen(ink);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_points.empty()) {
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_empty);
        return;
    }
    const QRect area = rect().adjusted(kLeft, kTop, -kRight, -kBottom);
    const QFontMetrics metrics(font());

    // The legend: the score's line and the rating's point.
    const int legendY = kTop / 2;
    p.setPen(QPen(ink, 2));
    p.drawLine(kLeft, legendY, kLeft + 22, legendY);
    p.setPen(ink);
    const QRect scoreText(kLeft + 28, 0, metrics.horizontalAdvance(m_score) + 4, kTop);
    p.drawText(scoreText, Qt::AlignLeft | Qt::AlignVCenter, m_score);
    const int dotX = scoreText.right() + 24;
    p.setBrush(ink);
    p.drawEllipse(QPointF(dotX, legendY), 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
    p.drawText(QRect(dotX + 10, 0, width() - dotX - 10, kTop), Qt::AlignLeft | Qt::AlignVCenter,
               m_rating);

    // The score range starts at 0 on both ends, so the zero line is always on the scale, while the
    // rating range starts from the first rated point. With no rated point the rating scale is
    // still built around 0, but its labels are skipped.
    long long scoreLow = 0, scoreHigh = 0;
    double ratingLow = 0, ratingHigh = 0;
    bool anyRating = false;
    for (const ScorePoint& pt : m_points) {
        scoreLow = std::min(scoreLow, pt.score);
        scoreHigh = std::max(scoreHigh, pt.score);
        if (!HasClubRating(pt.kind))
            continue;
        ratingLow = anyRating ? std::min(ratingLow, pt.rating) : pt.rating;
        ratingHigh = anyRating ? std::max(ratingHigh, pt.rating) : pt.rating;
        anyRating = true;
    }
    const Scale score = scaleOf(double(scoreLow), double(scoreHigh));
    const Scale rating = scaleOf(ratingLow, ratingHigh);
    const int games = m_points.back().game;
    auto x = [&](int game) {
        // A single game sits in the middle; otherwise game 1 is at the left edge and the last game
        // at the right.
        return games <= 1 ? area.center().x()
                          : area.left() + double(game - 1) / (games - 1) * area.width();
    };

    // The scales: the score's on the left with its grid, the rating's on the right.
    QColor grid = ink;
    grid.setAlpha(50);
    for (double t : score.ticks) {
        const double y = score.y(t, area);
        p.setPen(QPen(grid, 1, t == 0 ? Qt::DashLine : Qt::SolidLine));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(ink);
        p.drawText(QRectF(0, y - 10, kLeft - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(qint64(t)));
    }
    for (double t : anyRating ? rating.ticks : std::vector<double>{})
        p.drawText(QRectF(area.right() + 6, rating.y(t, area) - 10, kRight - 6, 20),
                   Qt::AlignLeft | Qt::AlignVCenter, FormatHundredths(t, 0));
    p.drawText(QRect(area.left(), area.bottom() + 2, 60, kBottom), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("1"));
    if (games > 1)
        p.drawText(QRect(area.right() - 60, area.bottom() + 2, 60, kBottom),
                   Qt::AlignRight | Qt::AlignTop, QString::number(games));
    p.drawRect(area);

    // The rating of each kind is joined only to the same kind's earlier game.
    const int dot = games > 200 ? 1 : games > 60 ? 2 : 3;
    std::array<std::optional<QPointF>, kOpponentKinds> last;
    for (const ScorePoint& pt : m_points) {
        if (!HasClubRating(pt.kind))
            continue;
        const QColor colour = KindColour(pt.kind, ink, dark);
        const QPointF here(x(pt.game), rating.y(pt.rating, area));
        auto& before = last[std::size_t(pt.kind)];
        QColor faint = colour;
        faint.setAlpha(110);
        if (before) {
            p.setPen(QPen(faint, 1));
            p.drawLine(*before, here);
        }
        before = here;
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(here, dot, dot);
    }
    p.setBrush(Qt::NoBrush);

    QPainterPath path;
    for (const ScorePoint& pt : m_points) {
        const QPointF here(x(pt.game), score.y(double(pt.score), area));
        // The path starts anew at any point carrying the first point's game number.
        if (pt.game == m_points.front().game)
            path.moveTo(here);
        else
            path.lineTo(here);
    }
    p.setPen(QPen(ink, 2));
    // One point makes a path with no segment, so a circle marks it instead.
    if (m_points.size() == 1)
        p.drawEllipse(path.currentPosition(), 3, 3);
    else
        p.drawPath(path);
}

} // namespace varko
