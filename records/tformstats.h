#pragma once
// The statistics window: a player's games and wins against each kind of opponent, streaks, best
// and worst games, the average margin and the chart of the general score and rating, from the
// history volumes and the club files. Any player of the history can be chosen in it.

#include "gamestats.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QTableWidget;

namespace varko {

class CardPictureStore;
class ScoreChart;
class WordTable;

class TFormStats : public QDialog {
    Q_OBJECT
  public:
    // programFolder holds "History/", "Varko.clb" and "Varko.net"; player is shown first (the
    // one at the table, or the history's latest when empty).
    TFormStats(const QString& programFolder, const QString& player, const WordTable& words,
               const CardPictureStore& pictures, QWidget* parent = nullptr);

    QComboBox* players() const { return m_players; }
    QTableWidget* kinds() const { return m_kinds; }
    ScoreChart* chart() const { return m_chart; }
    const PlayerStats& shown() const { return m_stats; }
    // The text of a figure by its name ("WinRate", "CurrentStreak", "BestGame", ...).
    QString figure(const char* name) const;

  protected:
    // The design's colours arrive after the window is made: the kinds' colours follow them.
    void changeEvent(QEvent* event) override;

  private:
    void showPlayer(const QString& player);
    QLabel* addFigure(const char* name, const char* word);

    QString m_folder;
    const WordTable& m_words;
    std::vector<PlayedGame> m_games;
    QByteArray m_club, m_lanClub;
    PlayerStats m_stats;
    QComboBox* m_players;
    QLabel* m_clubLine;
    QTableWidget* m_kinds;
    ScoreChart* m_chart;
    QGridLayout* m_figures;
};

} // namespace varko
