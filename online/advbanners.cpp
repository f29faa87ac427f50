/*
 * Fills four label places with banners from a list document. reload clears the places, fetches the
 * list and picks four distinct entries at random, then fetches each entry's PNG and redraws a
 * place as its picture arrives. A generation counter makes replies to an earlier reload do
 * nothing. m_pending counts the fetches still outstanding, so drawn(true) is emitted once the last
 * picture reply is in. A failed or short list puts the NoConnect word in every place and emits
 * drawn(false).
 */
#include "advbanners.h"

#include "accessibletexts.h"
#include "picturecache.h"
#include "servicecalls.h"
#include "wordtable.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>

namespace varko {

namespace {

constexpr QSize kBannerSize(400, 80);
// The distance from one banner's top to the next, so the layout spacing is 85 - 80 = 5 pixels.
constexpr int kBannerStep = 85;

} // namespace

// Builds the four fixed-size places and the refresh button, then starts the first reload at once.
AdvBanners::AdvBanners(ServiceCalls& calls, const QUrl& listAddress, const WordTable& words,
                       const PictureCache& pictures, QWidget* parent)
    : QWidget(parent), m_calls(calls), m_list(listAddress), m_words(words), m_pictures(pictures),
      m_refresh(new QToolButton(this)),
      m_browser([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("AdvBanners"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kBannerStep - kBannerSize.height());
    for (int i = 0; i < kPlaces; ++i) {
        auto* place = new QLabel(this);
        place->setObjectName(QStringLiteral("Banner%1").arg(i + 1));
        place->setFixedSize(kBannerSize);
        place->setCursor(Qt::PointingHandCursor);
        // The filter lets eventFilter turn a mouse release on this label into a click on its
        // place.
        place->installEventFilter(this);
        layout->addWidget(place, 0, Qt::AlignHCenter);
        m_places[size_t(i)] = place;
    }
    m_refresh->setObjectName(QStringLiteral("AdvButG"));
    const QImage button = m_pictures.picture(QStringLiteral("AdvButG"));
    // Without the AdvButG picture, the button shows the Refresh word as its text. With the
    // picture, the word becomes its tooltip and accessible name.
    if (button.isNull())
        m_refresh->setText(words.Word("Refresh"));
    else {
        m_refresh->setIcon(QIcon(QPixmap::fromImage(button)));
        m_refresh->setIconSize(button.size());
        m_refresh->setToolTip(words.Word("Refresh"));
        // The picture says nothing to a screen reader: the button keeps its name.
        NameControl(*m_refresh, words, "Refresh");
    }
    layout->addWidget(m_refresh, 0, Qt::AlignHCenter);
    connect(m_refresh, &QToolButton::clicked, this, &AdvBanners::reload);
    reload();
}

void AdvBanners::draw(int place, const QImage& picture, const QString& caption) {
    QPixmap banner(kBannerSize);
    QPainter p(&banner);
    // A missing picture falls back to the AdvBar1 background, and when that is missing too, to a
    // painted gold gradient.
    const QImage bar = picture.isNull() ? m_pictures.picture(QStringLiteral("AdvBar1")) : picture;
    if (bar.isNull()) {
        QLinearGradient shade(0, 0, 0, kBannerSize.height());
        shade.setColorAt(0, QColor(0xF4, 0xE6, 0xC0));
        shade.setColorAt(1, QColor(0xC8, 0xA8, 0x60));
        p.fillRect(banner.rect(), shade);
    } else {
        p.drawImage(banner.rect(), bar);
    }
    QFont font = this->font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::red);
    // The caption is drawn in bold red 20-pixel type, wrapped and centred inside 8-pixel side
    // margins.
    p.drawText(banner.rect().adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, caption);
    p.end();
    m_places[size_t(place)]->setPixmap(banner);
    m_captions[place] = caption;
}

void AdvBanners::reload() {
    // Each reload takes a new generation number. The callbacks capture it and drop their result
    // once a later reload has begun.
    const int generation = ++m_generation;
    m_shown = {};
    m_pictureShown = {};
    m_captions = QStringList(kPlaces, QString());
    for (int i = 0; i < kPlaces; ++i)
        draw(i, QImage(), QString());
    // One fetch, the list, is now pending, so waiting() reports true from here.
    m_pending = 1;
    m_calls.fetchDocument(m_list, this, [this, generation](const std::optional<QByteArray>& doc) {
        if (generation != m_generation)
            return;
        m_pending = 0;
        const auto entries = doc ? ReadAdvList(*doc) : std::nullopt;
        // A list with fewer than four entries cannot fill the places with different entries, so it
        // counts as a failure, like an unreadable list.
        if (!entries || entries->size() < kPlaces) {
            for (int i = 0; i < kPlaces; ++i)
                draw(i, QImage(), m_words.Word("NoConnect"));
            emit drawn(false);
            return;
        }
        // Four different entries.
        QList<int> pool;
        for (int k = 0; k < entries->size(); ++k)
            pool.append(k);
        for (int i = 0; i < kPlaces; ++i) {
            // Each pick is taken out of the pool, which keeps the four entries distinct. With
            // exactly four entries, all of them appear in a random order.
            const int pick = int(QRandomGenerator::global()->bounded(quint32(pool.size())));
            m_shown[size_t(i)] = entries->at(pool.takeAt(pick));
            // The caption shows on the background before its picture arrives.
            draw(i, QImage(), m_shown[size_t(i)].caption);
        }
        // Four picture fetches are now outstanding.
        m_pending = kPlaces;
        for (int i = 0; i < kPlaces; ++i)
            m_calls.fetchDocument(QUrl(m_shown[size_t(i)].picture), this,
                                  [this, generation, i](const std::optional<QByteArray>& bytes) {
                                      if (generation != m_generation)
                                          return;
                                      const QImage picture =
                                          bytes ? QImage::fromData(*bytes, "PNG") : QImage();
                                      // A failed fetch or an unreadable PNG still redraws the
                                      // place, with its caption on the background, and still
                                      // counts towards the finish.
                                      m_pictureShown[size_t(i)] = !picture.isNull();
                                      draw(i, picture, m_shown[size_t(i)].caption);
                                      // drawn(true) follows the last of the four replies, whether
                                      // or not their pictures loaded.
                                      if (--m_pending == 0)
                                          emit drawn(true);
                                  });
    });
}

QStringList AdvBanners::captions() const {
    return m_captions;
}

bool AdvBanners::pictureShown(int place) const {
    return m_pictureShown[size_t(place)];
}

void AdvBanners::clickBanner(int place) {
    const QString link = m_shown[size_t(place)].link;
    // Places with an empty link ignore clicks; m_shown is reset on every reload, so this includes
    // every place until the list arrives.
    if (!link.isEmpty())
        m_browser(QUrl(link));
}

bool AdvBanners::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < kPlaces; ++i)
            if (watched == m_places[size_t(i)])
                clickBanner(i);
    // The event is passed on, so the label still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace varko
