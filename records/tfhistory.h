#pragma once
// The history window: the valid volumes on the left, the games of the chosen one on the right.

#include <QDialog>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace varko {

class CardPictureStore;
class WordTable;

class TFHistory : public QDialog {
    Q_OBJECT
  public:
    TFHistory(const QString& historyFolder, const WordTable& words,
              const CardPictureStore& pictures, QWidget* parent = nullptr);

    QListWidget* volumes() const { return m_volumes; }
    QTableWidget* games() const { return m_games; }
    QPushButton* statisticsButton() const { return m_statistics; }

  signals:
    // The statistics of a player: the one of the chosen game, or empty for the latest.
    void statisticsRequested(const QString& player);

  private:
    void showVolume(int row);

    QString m_folder;
    const WordTable& m_words;
    QListWidget* m_volumes;
    QTableWidget* m_games;
    QPushButton* m_statistics;
    std::vector<int> m_numbers;
};

} // namespace varko
