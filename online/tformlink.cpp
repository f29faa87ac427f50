/*
 * Opens a small message window with a 48-pixel icon, up to three text lines and a full-width Ok
 * button, all placed by fixed geometry. The window's width follows the widest line through
 * FittingWidth(). Show() opens it window-modal and returns at once; the window deletes itself on
 * close. When asked, the third line becomes a link: an event filter opens it on mouse release, and
 * showEvent() colours it to suit the look chosen by the caller's dress function.
 */
#include "tformlink.h"

#include "fontroles.h"
#include "tqelcardsbutton.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace varko {

namespace {
// The text starts to the right of the icon, which spans x = 5..53.
constexpr int kTextLeft = 59;
constexpr int kLineTops[] = {5, 21, 37};
constexpr int kTextHeight = 20;
} // namespace

// The widest line plus the icon's room. From 350 pixels on, 50 pixels are added; below that the
// width is 400. A 200-pixel line gives 259 and so 400, and a 320-pixel line gives 379 and so 429.
int TFormLink::FittingWidth(int widestText) {
    const int width = widestText + kTextLeft;
    return width >= 350 ? width + 50 : 400;
}

TFormLink::TFormLink(const WordTable& words, const FontRoles& fonts, const QImage& icon,
                     const QStringList& lines, bool thirdIsLink, QWidget* parent)
    : QDialog(parent), m_icon(new QLabel(this)), m_ok(new TQelCardsButton(words.Word("Ok"), this)),
      m_thirdIsLink(thirdIsLink) {
    setObjectName(QStringLiteral("TFormLink"));
    setWindowTitle(words.Word("Attention"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QFont font =
        fonts.font(FontRole::Decor, fonts.FontSize(kTextHeight, FontRole::Decor), true);
    m_icon->setGeometry(5, 5, 48, 48);
    m_icon->setPixmap(
        QPixmap::fromImage(icon.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    int widest = 0;
    const QFontMetrics metrics(font);
    // All three labels always exist, so m_lines[2] can be indexed. An empty line is hidden but
    // still takes its slot in the stacking.
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(lines.value(i), this);
        label->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        // The lines may be the server's message: shown as they stand, never read as markup.
        label->setTextFormat(Qt::PlainText);
        QFont lineFont = font;
        if (i == 2 && thirdIsLink) {
            lineFont.setUnderline(true);
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
        }
        label->setFont(lineFont);
        label->setVisible(!label->text().isEmpty());
        // The width is measured with each line's own font, so the underlined link counts as drawn.
        widest = qMax(widest, QFontMetrics(lineFont).horizontalAdvance(label->text()));
        m_lines.append(label);
    }
    const int lineHeight = qMax(16, metrics.height());
    const int width = FittingWidth(widest);
    for (int i = 0; i < 3; ++i)
        m_lines[i]->setGeometry(kTextLeft, kLineTops[0] + i * lineHeight, width - kTextLeft - 4,
                                lineHeight);
    // The button sits below the icon (at least y = 58) and below the three lines. With 20-pixel
    // lines it lands at 5 + 60 + 2 = 67, and the window is 99 pixels high.
    const int buttonTop = qMax(58, kLineTops[0] + 3 * lineHeight + 2);
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_ok->setFont(font);
    m_ok->setGeometry(5, buttonTop, width - 10, 28);
    setFixedSize(width, buttonTop + 32);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

TFormLink* TFormLink::Show(QWidget* parent, const WordTable& words, const FontRoles& fonts,
                           const QImage& icon, const QStringList& lines, bool thirdIsLink,
                           const std::function<void(QDialog&)>& dress) {
    auto* window = new TFormLink(words, fonts, icon, lines, thirdIsLink, parent);
    // Without a parent the window blocks the whole application instead of one window.
    window->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (dress)
        dress(*window);
    window->open();
    // The window deletes itself on close, so the returned pointer is valid only until then.
    return window;
}

void TFormLink::showEvent(QShowEvent* event) {
    // The dress is chosen by whoever opens the window; on the dark purple design the link
    // needs a light blue to be read.
    if (m_thirdIsLink) {
        // The colour is chosen at show time rather than in the constructor, because the dress
        // function runs after construction.
        QPalette palette = m_lines[2]->palette();
        palette.setColor(QPalette::WindowText, WindowLook::IsPurple(*this)
                                                   ? QColor(0x9c, 0xd0, 0xff)
                                                   : QColor(0, 0, 200));
        m_lines[2]->setPalette(palette);
    }
    QDialog::showEvent(event);
}

QStringList TFormLink::lines() const {
    QStringList out;
    for (const QLabel* label : m_lines)
        if (!label->text().isEmpty())
            out.append(label->text());
    return out;
}

// Every release on the link line is consumed, whatever its text. Other events take the normal
// path.
bool TFormLink::eventFilter(QObject* watched, QEvent* event) {
    if (m_thirdIsLink && watched == m_lines.value(2) &&
        event->type() == QEvent::MouseButtonRelease) {
        const QUrl url = QUrl::fromUserInput(m_lines[2]->text());
        // Only web addresses: a directory's text must not start a program.
        if (url.scheme() == u"http" || url.scheme() == u"https")
            QDesktopServices::openUrl(url);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace varko
