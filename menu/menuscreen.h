#pragma once
// The decorated part of the menu screen: the caption and club-name pictures in the title colour,
// the title picture, the scrolls with their blinking lights, the two animations, the account
// picture, the icons of the online parts with their balloon hints, and on large windows the
// local clock and the information counter; the menu's buttons and profile list lie above it.

#include "tablescale.h"

#include <QImage>
#include <QTime>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace varko {

class BalloonHint;
class ChatNewsIndicators;
class CardPictureStore;
class WordTable;
struct Options;
class InfoCounterPicture;
class LocalClockPicture;
class MenuButtons;
class MenuCalendar;
class MusicButtons;
class MusicPlayer;
class Radio;
class RadioIcon;

// The kind 1..7 of the information counter: the next one every ten seconds.
int InfoCounterKind(QTime now);

class MenuScreen : public QWidget {
    Q_OBJECT
  public:
    enum class Icon {
        Account,
        WorldTop,
        Statistics,
        Tournament,
        News,
        Chat,
        Radio,
        Home,
        Games,
        Support,
        Download,
        Link
    };
    static constexpr int kIconCount = 12;

    // The caption's title colour is the user's to change with a click.
    MenuScreen(Options& options, const WordTable& words, CardPictureStore& pictures,
               QWidget* parent);
    ~MenuScreen() override;

    // Places everything for the window's size.
    void setScale(const TableScale& scale);
    // The club shown: the local club or the network club.
    void setNetworkClub(bool network);
    // 1 not logged in, 2 logged in, 3 a rated game: the lamp of the account picture.
    void setAccountState(int state);
    // Pictures that depend on the language, the title colour, the animation switch or the
    // background are taken again when next shown.
    void refresh();
    // `UpdateMenuScreen`: one 20 ms tick of the menu screen.
    void tick();
    void tick(QTime now);
    // One tick of `TimerCal` for the calendar pictures.
    void calendarTick();
    MenuCalendar& calendar() { return *m_calendar; }
    MenuButtons& buttons() { return *m_buttons; }
    // The radio set and the music player's buttons, shown on windows large enough for them.
    void attachMedia(Radio& radio, MusicPlayer& player);
    RadioIcon* radioIcon() const { return m_radioIcon; }
    // The signs of unseen news and unread chat messages.
    ChatNewsIndicators* indicators() const { return m_indicators; }
    MusicButtons* musicButtons() const { return m_musicButtons; }

    // Where things are, in the window's coordinates.
    QRect captionRect() const { return m_caption; }
    QRect iconRect(Icon icon) const { return m_icons[std::size_t(icon)]; }
    bool showsClocks() const { return m_clock != nullptr; }
    // The clock and the information counter as drawn (null without them).
    QImage clockPicture() const;
    QImage counterPicture() const;
    // 0 until the first tick has chosen a kind.
    int counterKind() const { return m_counterKind; }
    // The lights of the scrolls that are lit now.
    int lightPhase() const { return m_lightPhase; }
    int animationFrame() const { return m_animationFrame; }
    // The left animation makes way while a recording's plate is up.
    void setLeftAnimationHidden(bool hidden);
    bool leftAnimationHidden() const { return m_leftAnimationHidden; }

    // The value of the counter's kind as the services gave it, with the hint it shows.
    void showCounter(int kind, std::optional<qint64> value, const QString& symbol,
                     const QString& hint, const QImage& flag = {});
    QString counterHint() const { return m_counterHint; }

  signals:
    void iconClicked(MenuScreen::Icon icon);
    // The counter turned to another kind; its value is wanted.
    void counterKindChanged(int kind);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Up and Down move between the buttons as Left and Right do.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void paintLights(QPainter& p, const QRect& scroll, bool mirrored) const;
    // The pictures at the current size, language, colour and switches, when refresh() asked.
    void preparePictures();
    void drawCounter();
    QImage scaledOwn(const QString& name, QSize size) const;
    QImage recoloured(const QString& name, QSize size) const;
    void placeAnimations();
    int iconAt(QPoint pos) const;
    void showHint(int icon);
    QRect lightsArea(const QRect& scroll) const;
    void placeMedia();
    void placeIndicators();

    Options& m_options;
    const WordTable& m_words;
    CardPictureStore& m_pictures;
    TableScale m_scale;
    bool m_network = false;
    int m_accountState = 1;

    QRect m_caption, m_elite, m_title, m_scrollLeft, m_scrollRight, m_animLeft, m_animRight;
    std::array<QRect, kIconCount> m_icons{};
    QImage m_captionPicture, m_elitePicture, m_titlePicture, m_scrollLeftPicture,
        m_scrollRightPicture;
    std::array<std::vector<QImage>, 2> m_animationFrames;
    std::array<QImage, kIconCount> m_iconPictures;

    std::unique_ptr<LocalClockPicture> m_clock;
    std::unique_ptr<InfoCounterPicture> m_counter;
    // 0 so that the first tick asks for the value of whatever kind it shows first.
    int m_counterKind = 0;
    QString m_counterHint;
    // The kind's value as last shown, drawn again when the pictures are taken anew.
    struct CounterValue {
        std::optional<qint64> value;
        QString symbol = QStringLiteral("Account48");
        QImage flag;
    } m_counterValue;
    int m_clockShown = -1; // minute of the day x 2, + 1 while the colon shows
    MenuCalendar* m_calendar;
    MenuButtons* m_buttons;
    RadioIcon* m_radioIcon = nullptr;
    MusicButtons* m_musicButtons = nullptr;
    ChatNewsIndicators* m_indicators;
    MusicPlayer* m_player = nullptr;

    bool m_picturesStale = true;
    int m_ticks = 0;
    int m_lightPhase = 0;
    int m_animationFrame = 0;
    bool m_leftAnimationHidden = false;
    int m_hoveredIcon = -1;
    BalloonHint* m_hint = nullptr;
};

} // namespace varko
