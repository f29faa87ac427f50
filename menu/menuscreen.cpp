/*
 * Lays out, draws and animates the menu screen's decorations beneath the buttons. setScale turns
 * base coordinates into window rectangles through PlaceRect, places the buttons first, and then
 * places the media and indicators from the buttons' geometry. refresh only marks the pictures
 * stale, and preparePictures rebuilds them on the next paint or tick. tick, driven every 20 ms,
 * steps the scroll lights, the animation frames, the clock and the counter's kind;
 * counterKindChanged asks for a value that comes back through showCounter. Mouse events map
 * positions to icons for hover frames, balloon hints and iconClicked, and a click on the caption
 * cycles the title colour.
 */
#include "menuscreen.h"

#include "balloonhint.h"
#include "cardpicturestore.h"
#include "chatnewsindicators.h"
#include "infocounterpicture.h"
#include "languages.h"
#include "localclockpicture.h"
#include "menubuttons.h"
#include "menucalendar.h"
#include "menuicons.h"
#include "musicbuttons.h"
#include "musicplayer.h"
#include "options.h"
#include "pictureops.h"
#include "programcursors.h"
#include "radioicon.h"
#include "scrolllights.h"
#include "tablelayout.h"
#include "titlecolours.h"
#include "wordtable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>

namespace varko {

namespace {

constexpr int kLightTicks = 10;      // the lights change every 200 ms
constexpr int kAnimationTicks = 5;   // 100 ms a frame
constexpr int kCounterSeconds = 10;  // the counter shows its next kind every ten seconds
constexpr int kAnimationWidth = 160; // base size of one animation frame
constexpr int kIconBase = 32;
constexpr int kLightBase = 3; // radius of a light at the base size

// Indexed by the icon's position in MenuScreen::Icon, so the order must match the enum's.
const char* const kIconPictures[MenuScreen::kIconCount] = {
    "Account48", "IconWorldTop", "IconStatistics", "IconTournament", "IconNews",     "IconChat",
    "IconRadio", "IconHome",     "IconGames",      "IconSupport",    "IconDownload", "IconLink"};

// Indexed by account state minus one; setAccountState keeps that state in 1..3.
const char* const kLamps[] = {"LampR24", "LampY24", "LampG24"};

} // namespace

MenuScreen::MenuScreen(Options& options, const WordTable& words, CardPictureStore& pictures,
                       QWidget* parent)
    : QWidget(parent), m_options(options), m_words(words), m_pictures(pictures),
      m_calendar(new MenuCalendar(words, this)),
      m_buttons(new MenuButtons(options, words, pictures, *this)),
      m_indicators(new ChatNewsIndicators(options, words, pictures, this)) {
    // Mouse tracking delivers moves with no button held, which the hover frames and hints need.
    setObjectName(QStringLiteral("MenuScreen"));
    setMouseTracking(true);
    // The screen promises to paint every pixel, and paintEvent does so by filling each dirty
    // rectangle with the cloth or the window colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MenuScreen::~MenuScreen() = default;

void MenuScreen::setScale(const TableScale& scale) {
    m_scale = scale;
    setGeometry(QRect(QPoint(0, 0), scale.table));
    m_buttons->place(scale);
    m_caption = PlaceRect(scale, 180, 12, 400, 70);
    m_elite = PlaceRect(scale, 205, 183, 350, 40);
    const int h = scale.len(30);
    m_title = PlaceRect(scale, 230, 90, 300, 90);
    // Keeps the placed left edge and width, lifts the top by len(5), and makes the height three
    // times len(30).
    m_title = QRect(m_title.left(), m_title.top() - scale.len(5), m_title.width(), 3 * h);
    // The scrolls step aside for the calendar pictures.
    const bool calendar = m_calendar->shown();
    // When the calendar shows, each scroll moves 20 base units outward, left to 40 and right to
    // 620.
    m_scrollLeft = PlaceRect(scale, calendar ? 40 : 60, 30, 100, 200);
    m_scrollRight = PlaceRect(scale, calendar ? 620 : 600, 30, 100, 200);
    m_calendar->place(scale);
    m_animLeft = PlaceRect(scale, 7, 290, kAnimationWidth, 200);
    m_animRight = PlaceRect(scale, 592, 290, kAnimationWidth, 200);
    // Two columns of icons at the window's edges, beside the scrolls.
    for (int i = 0; i < kIconCount; ++i) {
        // Icons 0 to 5 fill the left column and 6 to 11 the right, 34 base units apart; Home (7)
        // gets column 1, row 1, at base x 722 and y 64.
        const int column = i / 6, row = i % 6;
        m_icons[std::size_t(i)] = PlaceRect(scale, column == 0 ? 6 : 760 - 6 - kIconBase,
                                            30 + row * 34, kIconBase, kIconBase);
    }

    // The clock and counter are dropped on every relayout and made again only when ShowsMenuClocks
    // allows it, so paint and tick test for them.
    m_clock.reset();
    m_counter.reset();
    if (ShowsMenuClocks(scale)) {
        // Below the scrolls the buttons beside the profile list come first; the clocks go
        // under them and the animations make room below the clocks.
        const int buttonsBottom = PlaceRect(scale, 40, 255, 100, 30).bottom();
        const int top = buttonsBottom + scale.len(8);
        auto below = [&](const QRect& scroll, QRect& animation) {
            const QRect clock(scroll.left() - 7, top, kLocalClockWidth, kLocalClockHeight);
            const int animationTop = clock.bottom() + scale.len(8);
            // The height left between the animation's new top and the window's bottom, less a
            // margin of len(6).
            const int room = height() - scale.len(6) - animationTop;
            // Only an animation that would reach above the clock's bottom moves down, shrunk to
            // fit with its aspect kept: 160 by 200 with 100 of room becomes 80 by 100, centred
            // where it was.
            if (animation.top() < animationTop && room > 0) {
                const QSize size =
                    animation.size().scaled(animation.width(), room, Qt::KeepAspectRatio);
                animation = QRect(animation.center().x() - size.width() / 2, animationTop,
                                  size.width(), size.height());
            }
            return clock;
        };
        // -1 matches no minute, so the next tick draws the clock again.
        m_clockShown = -1;
        m_clock = std::make_unique<LocalClockPicture>();
        m_clock->place(below(m_scrollRight, m_animRight), m_pictures);
        m_clock->draw(m_pictures, QTime::currentTime());
        m_counter = std::make_unique<InfoCounterPicture>();
        m_counter->place(below(m_scrollLeft, m_animLeft), m_pictures);
    }
    // These read the button geometry set by m_buttons->place above, so they must come after it.
    placeMedia();
    placeIndicators();
    refresh();
}

void MenuScreen::placeIndicators() {
    // The sirens stand beside the exit button; the shelf between it and the right animation,
    // across from the radio.
    const QRect exit = m_buttons->exitButton()->geometry();
    const QRect sirens = PlaceRect(m_scale, 440, 465, 68, 32);
    const QRect newPlayer = m_buttons->newPlayerButton()->geometry();
    // Centres the shelf between the exit button's right edge and the right animation's left edge,
    // shifted 110 to the left.
    int shelfLeft = qRound((exit.right() + 1 + m_animRight.left()) / 2.0 - 110);
    // Centres a height of 125 halfway between the profile list's last row and the window's bottom.
    const int shelfTop = qRound((height() + m_buttons->lastProfileBottom()) / 2.0 - 62.5);
    // Never over the "New Player" button.
    if (shelfTop < newPlayer.bottom() && shelfTop + 125 > newPlayer.top())
        shelfLeft = std::max(shelfLeft, newPlayer.right() + 1);
    // The sirens go len(10) right of the exit button, at the top of their base rectangle.
    m_indicators->place(m_scale.s, QPoint(exit.right() + m_scale.len(10), sirens.top()),
                        QPoint(shelfLeft, shelfTop));
}

void MenuScreen::attachMedia(Radio& radio, MusicPlayer& player) {
    m_player = &player;
    m_radioIcon = new RadioIcon(radio, m_options, m_words, m_pictures, this);
    m_musicButtons = new MusicButtons(player, m_pictures, this);
    // Whether the music buttons show depends on the player's offer, so they are placed again
    // whenever it lists.
    connect(&player, &MusicPlayer::listed, this, &MenuScreen::placeMedia);
    placeMedia();
}

void MenuScreen::placeMedia() {
    // Nothing to place until attachMedia has made the radio icon and the music buttons.
    if (!m_radioIcon)
        return;
    const int h = height();
    // Between the left animation and the exit button, below the profile list; never over the
    // "New Player" button.
    const QRect newPlayer = m_buttons->newPlayerButton()->geometry();
    const int profileBottom = m_buttons->lastProfileBottom();
    const QSize radio = RadioIcon::kSize;
    int left =
        qRound((m_animLeft.right() + 1 + m_buttons->exitButton()->x()) / 2.0 - radio.width() / 2.0);
    const int top = qRound((h + profileBottom) / 2.0 - radio.height() / 2.0);
    // When the radio would overlap New Player vertically, it is pulled left until it ends at that
    // button's left edge.
    if (top < newPlayer.bottom() && top + radio.height() > newPlayer.top())
        left = std::min(left, newPlayer.left() - radio.width());
    m_radioIcon->move(left, top);
    // The radio needs a scale of at least 1.6, the music buttons 1.5 and a player that offers
    // music.
    m_radioIcon->setVisible(m_scale.s >= 1.6);
    m_musicButtons->move(10, h - 70);
    m_musicButtons->setVisible(m_scale.s >= 1.5 && m_player->offered());
}

void MenuScreen::setNetworkClub(bool network) {
    // An unchanged club skips the refresh and its picture rebuild.
    if (m_network == network)
        return;
    m_network = network;
    refresh();
}

void MenuScreen::setAccountState(int state) {
    m_accountState = qBound(1, state, 3);
    // Only the account icon's area is repainted, since the state changes only its lamp and hint.
    update(m_icons[std::size_t(Icon::Account)]);
}

QImage MenuScreen::scaledOwn(const QString& name, QSize size) const {
    const QImage& picture = m_pictures.Decorations().picture(name);
    // A missing picture or an empty rectangle gives a null image, which paintEvent's draw skips.
    if (picture.isNull() || size.isEmpty())
        return {};
    return ForDevice(picture, size, m_pictures.devicePixelRatio());
}

QImage MenuScreen::recoloured(const QString& name, QSize size) const {
    return RecolourTitle(scaledOwn(name, size), m_options.titleColour);
}

void MenuScreen::refresh() {
    // The calendar follows the language and the fonts; when it appears or goes, the scrolls
    // move.
    const bool calendarWasShown = m_calendar->shown();
    m_calendar->build(m_pictures.Fonts().face(FontRole::Decor).name, m_pictures.programFolder());
    // Showing or hiding the calendar moves the scrolls, so the layout is redone; setScale ends by
    // calling refresh again, which then goes on to mark the pictures stale.
    if (m_calendar->shown() != calendarWasShown) {
        setScale(m_scale);
        return;
    }
    // The rebuild waits for the next paint or tick through preparePictures.
    m_picturesStale = true;
    if (m_radioIcon)
        m_radioIcon->refresh();
    update();
}

void MenuScreen::calendarTick() {
    m_calendar->tick();
}

void MenuScreen::preparePictures() {
    // Scaling every picture and animation frame takes a while, so it waits until the menu is
    // shown rather than delaying the intro.
    if (!m_picturesStale)
        return;
    m_picturesStale = false;
    // The caption and the club-name picture exist per language, picked by this suffix.
    const QString suffix = WindowPictureSuffix(m_options.languageIndex);
    m_captionPicture = recoloured(QStringLiteral("Cap") + suffix, m_caption.size());
    m_elitePicture = recoloured(
        (m_network ? QStringLiteral("Net__") : QStringLiteral("Elite")) + suffix, m_elite.size());
    m_titlePicture = recoloured(QStringLiteral("MenuTitle"), m_title.size());
    m_scrollLeftPicture = scaledOwn(QStringLiteral("SvLeft"), m_scrollLeft.size());
    m_scrollRightPicture = scaledOwn(QStringLiteral("SvRight"), m_scrollRight.size());
    placeAnimations();
    for (int i = 0; i < kIconCount; ++i)
        m_iconPictures[std::size_t(i)] =
            scaledOwn(QLatin1String(kIconPictures[i]), m_icons[std::size_t(i)].size());
    // The counter's picture is drawn again from the last value kept in m_counterValue.
    drawCounter();
}

void MenuScreen::drawCounter() {
    // Nothing is drawn before setScale made a counter and a kind has been chosen.
    if (!m_counter || m_counterKind == 0)
        return;
    m_counter->draw(m_pictures, m_counterKind, m_counterValue.value, m_counterValue.symbol,
                    m_counterValue.flag);
    update(m_counter->rect());
}

void MenuScreen::placeAnimations() {
    const bool running = m_options.gifAnimation;
    for (int side = 0; side < 2; ++side) {
        const QString name = side == 0 ? QStringLiteral("GifMenu1") : QStringLiteral("GifMenu2");
        const QSize size = (side == 0 ? m_animLeft : m_animRight).size();
        std::vector<QImage>& frames = m_animationFrames[std::size_t(side)];
        frames.clear();
        const QImage& strip = m_pictures.Decorations().picture(name);
        // With animation on, the strip is cut into 160-wide frames; a 500-wide strip gives frames
        // at x 0, 160 and 320, and the last 20 columns are dropped.
        if (running && !strip.isNull()) {
            // Every frame scaled once, so that a tick only copies.
            for (int x = 0; x + kAnimationWidth <= strip.width(); x += kAnimationWidth)
                frames.push_back(ForDevice(strip.copy(x, 0, kAnimationWidth, strip.height()), size,
                                           m_pictures.devicePixelRatio()));
        } else {
            // With animation off or no strip, a single still frame is used; with no still either,
            // that side stays empty.
            const QImage still = scaledOwn(name + QStringLiteral("Still"), size);
            if (!still.isNull())
                frames.push_back(still);
        }
    }
    // The frame index is shared by both sides, so it restarts whenever the frames are rebuilt.
    m_animationFrame = 0;
}

int InfoCounterKind(QTime now) {
    // Whole seconds since midnight, in steps of ten, cycled through seven kinds: at 00:00:45, 45 /
    // 10 = 4, and 4 % 7 + 1 gives kind 5.
    return now.msecsSinceStartOfDay() / 1000 / kCounterSeconds % 7 + 1;
}

void MenuScreen::tick() {
    tick(QTime::currentTime());
}

void MenuScreen::tick(QTime now) {
    // Pictures marked stale are rebuilt before anything below draws with them.
    preparePictures();
    ++m_ticks;
    m_indicators->tick();
    // Every tenth tick moves the lights one step and repaints both scrolls with their glow
    // margins.
    if (m_ticks % kLightTicks == 0) {
        m_lightPhase = (m_lightPhase + 1) % int(kScrollLights.size());
        update(lightsArea(m_scrollLeft));
        update(lightsArea(m_scrollRight));
    }
    // Only the left side's frame count is checked; paintEvent takes the shared index modulo each
    // side's own count.
    if (m_ticks % kAnimationTicks == 0 && m_animationFrames[0].size() > 1) {
        m_animationFrame = (m_animationFrame + 1) % int(m_animationFrames[0].size());
        update(m_animLeft);
        update(m_animRight);
    }
    if (m_clock) {
        // Looked at every tick, so that the colon blinks with the second; drawn only when the
        // minute or the colon changes.
        const int shown = (now.hour() * 60 + now.minute()) * 2 + (now.msec() > 500 ? 1 : 0);
        if (shown != m_clockShown) {
            m_clockShown = shown;
            m_clock->draw(m_pictures, now);
            update(m_clock->rect());
        }
        // The counter's kind advances only on large windows where the clock exists.
        const int kind = InfoCounterKind(now);
        if (kind != m_counterKind) {
            m_counterKind = kind;
            // The old kind's hint and value are cleared, so the new kind is drawn without a value
            // until showCounter supplies one.
            m_counterHint.clear();
            m_counterValue = {};
            drawCounter();
            emit counterKindChanged(kind);
        }
    }
}

void MenuScreen::showCounter(int kind, std::optional<qint64> value, const QString& symbol,
                             const QString& hint, const QImage& flag) {
    m_counterHint = hint;
    // An empty symbol falls back to the Account48 picture.
    m_counterValue = {value, symbol.isEmpty() ? QStringLiteral("Account48") : symbol, flag};
    // Drawn in the digits of the kind the counter turned to: the club members standing in for
    // the Qels while nobody is signed in keep the Qels' digits.
    if (m_counterKind == 0)
        m_counterKind = kind;
    drawCounter();
}

QImage MenuScreen::counterPicture() const {
    return m_counter ? m_counter->image() : QImage();
}

QImage MenuScreen::clockPicture() const {
    return m_clock ? m_clock->image() : QImage();
}

QRect MenuScreen::lightsArea(const QRect& scroll) const {
    // Each scroll's area is widened on every side by the base light radius at this scale plus 2.
    const int r = m_scale.len(kLightBase) + 2;
    return scroll.adjusted(-r, -r, r, r);
}

void MenuScreen::paintLights(QPainter& p, const QRect& scroll, bool mirrored) const {
    // The light positions are given on a 100 by 200 scroll and scaled to this scroll's size.
    const double sx = scroll.width() / 100.0, sy = scroll.height() / 200.0;
    const double radius = kLightBase * std::min(sx, sy);
    for (std::size_t i = 0; i < kScrollLights.size(); ++i) {
        // Every third light is lit, and the phase runs the chain round the scroll.
        const bool lit = (int(i) + int(kScrollLights.size()) - m_lightPhase) % 3 == 0;
        // The right scroll uses the same chain reflected across its width.
        const double x = mirrored ? 100 - kScrollLights[i].x() : kScrollLights[i].x();
        const QPointF centre(scroll.left() + x * sx, scroll.top() + kScrollLights[i].y() * sy);
        // The glow reaches twice the light's radius and fades to full transparency at its edge.
        QRadialGradient glow(centre, radius * 2);
        const QColor core = lit ? QColor(255, 250, 180) : QColor(120, 90, 40);
        glow.setColorAt(0, core);
        glow.setColorAt(0.45, lit ? QColor(255, 200, 40, 220) : QColor(90, 60, 20, 200));
        glow.setColorAt(1, QColor(255, 200, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, radius * 2, radius * 2);
    }
}

void MenuScreen::setLeftAnimationHidden(bool hidden) {
    if (m_leftAnimationHidden == hidden)
        return;
    m_leftAnimationHidden = hidden;
    // Only the left animation's area needs a repaint.
    update(m_animLeft);
}

void MenuScreen::paintEvent(QPaintEvent* event) {
    preparePictures();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& cloth = m_pictures.Background();
    // Each dirty rectangle is filled first, as the opaque-paint attribute requires.
    for (const QRect& r : event->region()) {
        if (cloth.isNull())
            p.fillRect(r, m_pictures.MainWindowColour());
        else
            DrawPicturePart(p, r, cloth, r);
    }
    const auto draw = [&](const QRect& where, const QImage& picture) {
        if (!picture.isNull() && event->region().intersects(where))
            p.drawImage(where.topLeft(), picture);
    };
    draw(m_scrollLeft, m_scrollLeftPicture);
    draw(m_scrollRight, m_scrollRightPicture);
    if (event->region().intersects(lightsArea(m_scrollLeft)))
        paintLights(p, m_scrollLeft, false);
    if (event->region().intersects(lightsArea(m_scrollRight)))
        paintLights(p, m_scrollRight, true);
    draw(m_caption, m_captionPicture);
    draw(m_title, m_titlePicture);
    draw(m_elite, m_elitePicture);
    // A hidden left animation is skipped by starting at the right side.
    for (int side = m_leftAnimationHidden ? 1 : 0; side < 2; ++side) {
        const auto& frames = m_animationFrames[std::size_t(side)];
        if (!frames.empty())
            draw(side == 0 ? m_animLeft : m_animRight,
                 frames[std::size_t(m_animationFrame) % frames.size()]);
    }
    for (int i = 0; i < kIconCount; ++i) {
        const QRect& r = m_icons[std::size_t(i)];
        if (!event->region().intersects(r))
            continue;
        draw(r, m_iconPictures[std::size_t(i)]);
        if (i == int(Icon::Account)) {
            // The lamp sits at the picture's right half, as on a 48-pixel picture at x 24.
            const QImage& lamp =
                m_pictures.Decorations().picture(QLatin1String(kLamps[m_accountState - 1]));
            if (!lamp.isNull())
                p.drawImage(QRect(r.left() + r.width() / 2, r.top(), r.width() / 2, r.height() / 2),
                            lamp);
        }
        // The hovered icon gets a rounded yellow frame, inset one pixel.
        if (i == m_hoveredIcon) {
            p.setPen(QPen(QColor(255, 255, 0, 200), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 6, 6);
        }
    }
    // setScale always makes the counter together with the clock, so one test covers both.
    if (m_clock) {
        m_clock->blit(p);
        m_counter->blit(p);
    }
}

int MenuScreen::iconAt(QPoint pos) const {
    // The first icon rectangle holding the point wins; -1 means none.
    for (int i = 0; i < kIconCount; ++i)
        if (m_icons[std::size_t(i)].contains(pos))
            return i;
    return -1;
}

void MenuScreen::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (m_caption.contains(pos)) {
        // Each click on the caption moves to the next title colour, and refresh rebuilds the
        // recoloured pictures.
        m_options.titleColour = NextTitleColour(m_options.titleColour);
        refresh();
        return;
    }
    if (const int icon = iconAt(pos); icon >= 0) {
        // The hint is hidden before the icon's action opens anything.
        if (m_hint)
            m_hint->hide();
        emit iconClicked(Icon(icon));
        return;
    }
    QWidget::mousePressEvent(event);
}

void MenuScreen::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int icon = iconAt(pos);
    // The counter's hint shows only away from the icons and only when it has text; it is placed
    // once while visible, and the hovered icon is left as it was.
    if (icon < 0 && m_counter && m_counter->rect().contains(pos) && !m_counterHint.isEmpty()) {
        if (!m_hint)
            m_hint = new BalloonHint(BalloonFont(m_pictures.Fonts()), this);
        if (!m_hint->isVisible())
            m_hint->showAt(
                mapToGlobal(QPoint(m_counter->rect().center().x(), m_counter->rect().top())),
                m_counterHint, QString());
        return;
    }
    // Moving within the same icon, or within empty space, changes nothing.
    if (icon == m_hoveredIcon)
        return;
    if (m_hoveredIcon >= 0)
        update(m_icons[std::size_t(m_hoveredIcon)]);
    m_hoveredIcon = icon;
    // The hand cursor marks an icon and the arrow everything else, both in the user's chosen
    // cursor set.
    setCursor(icon >= 0 ? HandCursor(m_options.ownCursors) : ArrowCursor(m_options.ownCursors));
    if (icon < 0) {
        if (m_hint)
            m_hint->hide();
        return;
    }
    update(m_icons[std::size_t(icon)]);
    showHint(icon);
}

void MenuScreen::leaveEvent(QEvent* event) {
    // Leaving the screen clears the hover frame and the hint.
    if (m_hoveredIcon >= 0)
        update(m_icons[std::size_t(m_hoveredIcon)]);
    m_hoveredIcon = -1;
    if (m_hint)
        m_hint->hide();
    QWidget::leaveEvent(event);
}

void MenuScreen::showHint(int icon) {
    // One balloon is made on first use and then shared by the icons and the counter.
    if (!m_hint) {
        const FontRoles& fonts = m_pictures.Fonts();
        m_hint = new BalloonHint(BalloonFont(fonts), this);
    }
    const auto [title, text] = MenuIconHint(Icon(icon), m_accountState, m_words);
    const QRect& r = m_icons[std::size_t(icon)];
    m_hint->showAt(mapToGlobal(QPoint(r.center().x(), r.top())), title, text);
}

void MenuScreen::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        // Down moves the focus forward and Up back, but only with no modifier held.
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace varko
