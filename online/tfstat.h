#pragma once
// The world statistics window: ten rows of totals read from the statistics service, a note, and
// "I like this game!". It keeps answering while the read is under way.

#include "accountrecords.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;

namespace varko {

struct FontRoles;
class OnlineSession;
class TQelCardsButton;
class WordTable;
struct Options;

class TFStat : public QDialog {
    Q_OBJECT
  public:
    // `saveOptions` writes the options once the like has been counted.
    TFStat(OnlineSession& online, Options& options, std::function<void()> saveOptions,
           const WordTable& words, const FontRoles& fonts, QWidget* parent = nullptr);

    // Asks for a nick when the passport has none; nothing when the player cancels. Replaceable
    // by tests.
    std::function<std::optional<QString>(const QString& current)> askNick;

    QString valueText(int row) const;
    QString noteText() const;
    TQelCardsButton* likeButton() const { return m_like; }
    TQelCardsButton* okButton() const { return m_ok; }
    bool waiting() const { return m_waiting; }

  signals:
    void statsRead(bool ok);
    void likeSent(bool ok);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void read();
    void like();
    void showStats(const TQelStat& stat);

    OnlineSession& m_online;
    Options& m_options;
    std::function<void()> m_saveOptions;
    const WordTable& m_words;
    QList<QLabel*> m_values;
    QLabel* m_note;
    TQelCardsButton* m_like;
    TQelCardsButton* m_ok;
    bool m_waiting = false;
    bool m_read = false;
};

} // namespace varko
