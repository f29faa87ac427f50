#pragma once
// The general score and the rating of a player game by game: the score as a line against the
// left scale, the rating after each game as points in the colour of its kind against the right
// scale, so that the history window's colours read the same here.

#include "gamestats.h"

#include <QWidget>

#include <vector>

namespace varko {

class ScoreChart : public QWidget {
    Q_OBJECT
  public:
    explicit ScoreChart(QWidget* parent = nullptr);

    // The legend's words and what stands in an empty chart.
    void setTexts(const QString& score, const QString& rating, const QString& empty);
    void setPoints(std::vector<ScorePoint> points);
    const std::vector<ScorePoint>& points() const { return m_points; }

    // The colour of a kind's games: the history window's, lighter on a dark ground.
    static QColor KindColour(OpponentKind kind, const QColor& ink, bool darkGround);
    // Whether a kind's rating is drawn: the tournament's rating is of another kind and size (it
    // starts at 1500), so it would flatten all the others against the scale.
    static bool HasClubRating(OpponentKind kind);
    // Round steps (1, 2 or 5 times a power of ten) from below low to above high, about `count`.
    static std::vector<double> Ticks(double low, double high, int count);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ScorePoint> m_points;
    QString m_score, m_rating, m_empty;
};

} // namespace varko
