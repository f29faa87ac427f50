#pragma once
// The banners of the maker's other games: four entries drawn at random from the list document the
// server names, each a picture with its caption that opens the game's page, and a button that
// draws four new ones. "No Connect" in every place when the list cannot be read.

#include "chatnews.h"

#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QToolButton;

namespace varko {

class PictureCache;
class ServiceCalls;
class WordTable;

class AdvBanners : public QWidget {
    Q_OBJECT
  public:
    inline static constexpr int kPlaces = 4;
    AdvBanners(ServiceCalls& calls, const QUrl& listAddress, const WordTable& words,
               const PictureCache& pictures, QWidget* parent = nullptr);

    // Opening an address in the system's browser; tests replace it.
    void setBrowser(std::function<void(const QUrl&)> open) { m_browser = std::move(open); }

    // Reads the list again and draws four new entries.
    void reload();
    QStringList captions() const;
    // Whether the place's own picture arrived.
    bool pictureShown(int place) const;
    void clickBanner(int place);
    bool waiting() const { return m_pending > 0; }

  signals:
    void drawn(bool ok);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void draw(int place, const QImage& picture, const QString& caption);

    ServiceCalls& m_calls;
    QUrl m_list;
    const WordTable& m_words;
    const PictureCache& m_pictures;
    std::array<QLabel*, kPlaces> m_places{};
    std::array<AdvEntry, kPlaces> m_shown{};
    std::array<bool, kPlaces> m_pictureShown{};
    QStringList m_captions;
    QToolButton* m_refresh;
    std::function<void(const QUrl&)> m_browser;
    int m_pending = 0;
    int m_generation = 0;
};

} // namespace varko
