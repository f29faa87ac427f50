/*
 * Dresses a secondary dialog in one of four designs: a heading band painted across its top, a
 * palette, contents moved down by the band, restyled buttons and, for the purple design, an
 * animated icon. A WindowLook is a child QObject of its window and works through an event filter:
 * each paint of the window first draws the band, and a left release on the Ok or default button
 * can be held back so that a click effect plays before the button is clicked again. The band
 * height and the purple mark are stored as dynamic properties on the window, so BandHeightOf and
 * IsPurple answer for any widget without the WindowLook object. Pictures come from WindowGraphics
 * and from the program's own resources; each missing picture falls back to a stretched default or
 * to drawn text.
 */
#include "windowlook.h"

#include "clickeffect.h"
#include "fontroles.h"
#include "resourcelibrary.h"
#include "tabletext.h"
#include "tqelcardsbutton.h"
#include "windowgraphics.h"

#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace varko {

namespace {

// Dynamic property names; a window without them reads as band 0 and not purple.
const char* const kBandProperty = "varkoBandHeight";
const char* const kPurpleProperty = "varkoPurple";
const QColor kGrayWindow(240, 240, 240);
const QColor kPurpleText(200, 175, 50);
const QColor kPurpleList(136, 0, 226);
constexpr int kIconSize = 48;

// The own picture of that name, else the first of the fallbacks stretched to the size wanted.
QImage ownPicture(const QString& name, const QString& fallback, QSize size) {
    // A picture already at the wanted size is returned untouched; any other, own or fallback, is
    // stretched to it without keeping its proportions.
    QImage picture(OwnResourcePath(name));
    if (picture.isNull())
        picture = QImage(OwnResourcePath(fallback));
    if (!picture.isNull() && picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

// The largest font of the role up to the wanted height whose text fits the width.
QFont fittedFont(const FontRoles& fonts, FontRole role, int height, const QString& text,
                 int width) {
    int size = fonts.FontSize(height, role);
    QFont font = fonts.font(role, size, true);
    // The font shrinks one size at a time but never below 8; text still too wide at 8 is returned
    // at 8 and drawn wider than the width.
    while (size > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font = fonts.font(role, --size, true);
    return font;
}

} // namespace

// The purple choice wins; gray design 1 is concise, 3 is ribbons, and 2 or any other value is
// aristocratic.
WindowDesign ChooseWindowDesign(bool purple, int grayDesign) {
    if (purple)
        return WindowDesign::Purple;
    switch (grayDesign) {
    case 1:
        return WindowDesign::GrayConcise;
    case 3:
        return WindowDesign::GrayRibbons;
    default:
        return WindowDesign::GrayAristocratic;
    }
}

// Purple and ribbons have a 100-pixel band, concise 60 and aristocratic 64.
int WindowLook::BandHeight(WindowDesign design) {
    switch (design) {
    // The purple backdrops have a heading area of 100 pixels, ornament included.
    case WindowDesign::Purple:
    case WindowDesign::GrayRibbons:
        return 100;
    case WindowDesign::GrayConcise:
        return 60;
    case WindowDesign::GrayAristocratic:
        break;
    }
    return 64;
}

int WindowLook::BandHeightOf(const QDialog& window) {
    // A window never dressed has no such property and reads as 0.
    return window.property(kBandProperty).toInt();
}

bool WindowLook::IsPurple(const QWidget& window) {
    return window.property(kPurpleProperty).toBool();
}

QString WindowLook::CapPictureName(int width) {
    return QStringLiteral("GCap%1").arg(width);
}

QString WindowLook::RibbonPictureName(int width, int height) {
    return QStringLiteral("GLenta%1x%2").arg(width).arg(height);
}

WindowLook::WindowLook(QDialog& window, const Window& names, const WindowLookSettings& settings,
                       const WindowGraphics& graphics, const FontRoles& fonts)
    : QObject(&window), m_window(window), m_names(names), m_settings(settings),
      m_graphics(graphics), m_fonts(fonts), m_design(settings.design) {
    // Without its pictures a library design cannot be shown.
    if (m_design == WindowDesign::Purple &&
        m_graphics.jpeg(QStringLiteral("GForm") + m_names.word).isNull())
        m_design = WindowDesign::GrayAristocratic;
    // The concise design draws lettered pictures from the library, so without the library it falls
    // back as well.
    if (m_design == WindowDesign::GrayConcise && !m_graphics.available())
        m_design = WindowDesign::GrayAristocratic;
    m_band = BandHeight(m_design);
    // The marks are set on the window before anything else reads them, such as an InfoWindow's
    // showEvent.
    m_window.setProperty(kBandProperty, m_band);
    m_window.setProperty(kPurpleProperty, m_design == WindowDesign::Purple);

    QPalette palette = m_window.palette();
    if (m_design == WindowDesign::Purple) {
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::yellow);
        palette.setColor(QPalette::Base, kPurpleList);
        palette.setColor(QPalette::AlternateBase, kPurpleList.darker(130));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Button, kPurpleList.darker(160));
        palette.setColor(QPalette::ButtonText, Qt::yellow);
    } else {
        palette.setColor(QPalette::Window, kGrayWindow);
    }
    m_window.setPalette(palette);
    m_window.setAutoFillBackground(true);

    // The rows move down by the band.
    if (QLayout* layout = m_window.layout()) {
        QMargins margins = layout->contentsMargins();
        margins.setTop(margins.top() + m_band);
        layout->setContentsMargins(margins);
    } else {
        for (QWidget* child : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                child->move(child->x(), child->y() + m_band);
    }
    // A fixed-height window of 200 becomes 300 in the purple design; a window resized explicitly
    // grows by the band; one sized by its layout is re-fitted; any other keeps its height.
    if (m_window.minimumHeight() == m_window.maximumHeight() && m_window.minimumHeight() > 0)
        m_window.setFixedHeight(m_window.minimumHeight() + m_band);
    else if (m_window.testAttribute(Qt::WA_Resized))
        m_window.resize(m_window.width(), m_window.height() + m_band);
    else if (m_window.layout())
        m_window.adjustSize(); // a window sized by its contents, now with the band in them

    // Buttons are dressed once, here; a button created later keeps its own look.
    dressButtons();
    m_window.installEventFilter(this);

    if (m_design == WindowDesign::Purple) {
        const QImage& strip = m_graphics.png(QStringLiteral("GIcon48") + m_names.iconWord);
        // The strip holds 48-pixel frames side by side; at least one frame is counted, so a
        // missing strip of width 0 still leaves a nonzero modulus for the timer.
        m_iconFrames = qMax(1, strip.width() / kIconSize);
        m_iconTimer = new QTimer(this);
        m_iconTimer->setInterval(kIconFrameMs);
        connect(m_iconTimer, &QTimer::timeout, this, [this] {
            m_iconFrame = (m_iconFrame + 1) % m_iconFrames;
            // Only the icon's square at (9, 8) is repainted, where paintBand draws the current
            // frame.
            m_window.update(9, 8, kIconSize, kIconSize);
        });
        // The timer exists even with animations off, so iconInterval and setIconInterval still
        // work; it only runs when they are on.
        if (m_settings.animations)
            m_iconTimer->start();
    }
}

int WindowLook::iconInterval() const {
    // 0 for the gray designs, which have no icon timer.
    return m_iconTimer ? m_iconTimer->interval() : 0;
}

void WindowLook::setIconInterval(int milliseconds) {
    if (m_iconTimer)
        m_iconTimer->setInterval(milliseconds);
}

void WindowLook::setPictureSuffix(const QString& suffix) {
    m_settings.pictureSuffix = suffix;
    // Only the band is repainted, since the suffix is read only by the concise design's heading.
    m_window.update(0, 0, m_window.width(), m_band);
}

void WindowLook::dressButtons() {
    for (auto* button : m_window.findChildren<TQelCardsButton*>()) {
        if (m_design == WindowDesign::Purple) {
            button->setColorSB(TColorSB::DCards);
            button->setTextColour(kPurpleText);
        } else {
            button->setColorSB(TColorSB::DRed);
            button->setTextColour(Qt::white);
        }
        button->setColorMouse(Qt::yellow);
        button->setLightFont(true);
        button->setNata(m_settings.newButtons);
        // Only a window's closing button plays the click effect.
        if (button->isDefault() || button->objectName() == QLatin1String("Ok"))
            button->installEventFilter(this);
    }
}

bool WindowLook::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Paint) {
        QPainter p(&m_window);
        paintBand(p);
        // Returning false lets the paint go on to the window after the band.
        return false; // the window paints its own contents over the band
    }
    // m_clickPlayed is set once and never cleared in this class, so the effect plays at most once
    // for each look.
    if (watched != &m_window && event->type() == QEvent::MouseButtonRelease &&
        m_settings.saluteButtons && !m_clickPlayed && m_graphics.available()) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release dragged off the button is no click, so it passes through unchanged.
        if (button && mouse->button() == Qt::LeftButton &&
            button->rect().contains(mouse->position().toPoint())) {
            playClickEffect();
            // The click itself follows once the effect is over.
            QTimer::singleShot(ClickEffect::kFrames * ClickEffect::kFrameMs + 20, button,
                               [this, button] {
                                   m_clickPlayed = true;
                                   // The swallowed release left the button down; it is raised
                                   // before the click.
                                   button->setDown(false);
                                   button->click();
                               });
            // The release is swallowed so the button does not click now; with the button as the
            // timer's context, the delayed click is dropped if the button is destroyed first.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowLook::paintBand(QPainter& p) const {
    const int width = m_window.width();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString title = m_window.windowTitle();
    // A lettered heading picture, when the library has it, replaces the drawn title in the purple,
    // ribbons and concise designs.
    const QImage& heading = m_graphics.png(QStringLiteral("GForm") + m_names.word + u'L');
    switch (m_design) {
    case WindowDesign::Purple: {
        // The backdrop's heading area stays as drawn over the band; only its calm body
        // stretches to the window's height.
        const QImage& backdrop = m_graphics.jpeg(QStringLiteral("GForm") + m_names.word);
        // With a 400-high backdrop, a 100 band and a 500-high window, rows 0 to 100 are drawn as
        // they are and rows 100 to 400 stretch over 100 to 500.
        const int head = qMin(m_band, backdrop.height());
        p.drawImage(QRect(0, 0, width, head), backdrop, QRect(0, 0, backdrop.width(), head));
        p.drawImage(QRect(0, head, width, m_window.height() - head), backdrop,
                    QRect(0, head, backdrop.width(), backdrop.height() - head));
        const QImage& strip = m_graphics.png(QStringLiteral("GIcon48") + m_names.iconWord);
        if (!strip.isNull())
            p.drawImage(QPoint(9, 8), strip,
                        QRect(m_iconFrame * kIconSize, 0, kIconSize, kIconSize));
        // The heading area lies between two 66-pixel columns, the left one holding the icon.
        const QRect text(kIconSize + 18, 0, width - 2 * (kIconSize + 18), m_band);
        if (!heading.isNull()) {
            const QImage shown =
                heading.scaled(text.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Centres the scaled heading inside that area.
            p.drawImage(text.center() - shown.rect().center(), shown);
        } else {
            p.setFont(fittedFont(m_fonts, FontRole::Serif, 30, title, text.width()));
            DrawShadowedText(p, text, Qt::AlignCenter, title, kPurpleText);
        }
        return;
    }
    case WindowDesign::GrayAristocratic: {
        // The cap is 25 pixels narrower than the window and centred, e.g. 375 wide at x 12 in a
        // 400-wide window.
        const int capWidth = width - 25;
        const QImage cap =
            ownPicture(CapPictureName(capWidth), CapPictureName(300), QSize(capWidth, m_band));
        p.drawImage((width - capWidth) / 2, 0, cap);
        // The cap's own text is preferred to the window title, and either is shown upper-cased.
        const QString upper = (m_names.capText.isEmpty() ? title : m_names.capText).toUpper();
        p.setFont(fittedFont(m_fonts, FontRole::Serif, 40, upper, capWidth - 60));
        DrawShadowedText(p, QRect(0, 10, width, m_band - 20), Qt::AlignCenter, upper, Qt::yellow);
        break;
    }
    case WindowDesign::GrayRibbons: {
        // The ribbon is the window less 100, at most 490: 400 wide at x 50 for a 500-wide window,
        // 490 at x 105 for a 700-wide one.
        const int ribbonWidth = qMin(width - 100, 490);
        const QImage ribbon = ownPicture(RibbonPictureName(ribbonWidth, m_band),
                                         RibbonPictureName(200, 100), QSize(ribbonWidth, m_band));
        const int x = (width - ribbonWidth) / 2;
        p.drawImage(x, 0, ribbon);
        if (!heading.isNull()) {
            const QImage shown = heading.scaled(QSize(ribbonWidth, m_band), Qt::KeepAspectRatio,
                                                Qt::SmoothTransformation);
            // Drawn from y -7, so the picture's top seven rows fall above the window.
            p.drawImage(x + (ribbonWidth - shown.width()) / 2, -7, shown);
        } else {
            p.setFont(fittedFont(m_fonts, FontRole::Serif, 28, title, ribbonWidth - 80));
            DrawShadowedText(p, QRect(x, 8, ribbonWidth, m_band / 2), Qt::AlignCenter, title,
                             Qt::white);
        }
        break;
    }
    case WindowDesign::GrayConcise: {
        // Without a heading picture the concise design tries the lettered picture with the current
        // suffix before falling back to text.
        const QImage& lettered =
            heading.isNull()
                ? m_graphics.png(QStringLiteral("GForm") + m_names.word + m_settings.pictureSuffix)
                : heading;
        if (!lettered.isNull()) {
            // Scaled to fit 10 pixels in from each side and 3 from top and bottom, keeping
            // proportions, then centred in the band.
            const QImage shown = lettered.scaled(QSize(width - 20, m_band - 6), Qt::KeepAspectRatio,
                                                 Qt::SmoothTransformation);
            p.drawImage((width - shown.width()) / 2, (m_band - shown.height()) / 2, shown);
        } else {
            p.setFont(fittedFont(m_fonts, FontRole::Serif, 30, title, width - 40));
            DrawShadowedText(p, QRect(0, 0, width, m_band), Qt::AlignCenter, title,
                             QColor(128, 0, 0));
        }
        break;
    }
    }
    // The gray designs close the band with a red rule.
    p.setPen(QPen(QColor(200, 0, 0), 2));
    // The rule lies on the band's last row, 8 pixels in from each side.
    p.drawLine(8, m_band - 1, width - 8, m_band - 1);
}

void WindowLook::playClickEffect() {
    // The effect plays at the mouse position at the moment of the release, using the library's
    // GTouch picture.
    ClickEffect::Play(m_graphics.png(QStringLiteral("GTouch")), QCursor::pos());
}

} // namespace varko
