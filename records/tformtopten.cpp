#include "tformtopten.h"

#include "cardpicturestore.h"
#include "clubfile.h"
#include "tqelcardsbutton.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace varko {

namespace {

// The Ok button at the bottom; the window's rows are painted above it.
void addOkButton(QDialog* dialog, const WordTable& words, const FontRoles& fonts) {
    auto* ok = new TQelCardsButton(words.Word("Ok"), dialog);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    ok->setFixedSize(200, 30);
    ok->setFont(fonts.font(FontRole::Decor, fonts.FontSize(20, FontRole::Decor), true));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(dialog);
    layout->addStretch();
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

// Dark ink on the gray windows, light ink on the dark purple one.
QColor ink(const QWidget& window) {
    return WindowLook::IsPurple(window) ? QColor(255, 255, 160) : QColor(0, 0, 128);
}

} // namespace

TFormTopTen::TFormTopTen(const QByteArray& club, bool lanClub, const WordTable& words,
                         const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_club(club), m_lanClub(lanClub), m_words(words), m_pictures(pictures) {
    setObjectName(QStringLiteral("TFormTopTen"));
    setWindowTitle(words.Word("TopTen"));
    setFixedSize(450, 500);
    addOkButton(this, words, pictures.Fonts());
}

void TFormTopTen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The rows lie below the heading band of the window's design.
    p.translate(0, WindowLook::BandHeightOf(*this) - 10);
    const FontRoles& fonts = m_pictures.Fonts();
    const int size = fonts.FontSize(20, FontRole::Serif);
    p.setFont(fonts.font(FontRole::Serif, size, true));
    p.setPen(ink(*this));
    p.drawText(QRect(0, 40, 450, 30), Qt::AlignCenter,
               m_words.Word(m_lanClub ? "WindowsNetGames" : "WindowsLocalGamesWithPc"));
    p.setFont(fonts.font(FontRole::Serif, size));
    p.drawText(QRect(70, 80, 160, 30), Qt::AlignCenter, m_words.Word("TopTen"));
    p.drawText(QRect(250, 80, 150, 30), Qt::AlignCenter, m_words.Word("Score"));
    const auto top = TopTen(m_club);
    for (int k = 1; k <= 10 && k <= int(top.size()); ++k) {
        const int y = 110 + 33 * (k - 1);
        // The first three places in red, the others in navy.
        p.setPen(k <= 3 ? QColor(230, 0, 0) : ink(*this));
        p.drawText(QRect(70, y, 25, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1.").arg(k));
        p.drawText(QRect(95, y, 200, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   top[std::size_t(k - 1)].name.trimmed());
        p.drawText(QRect(280, y, 100, 30), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(top[std::size_t(k - 1)].total));
    }
}

TFormEndGame::TFormEndGame(int place, int total, Title title, const WordTable& words,
                           const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_pictures(pictures) {
    setObjectName(QStringLiteral("TFormEndGame"));
    setWindowTitle(words.Word("TheCompletionOfGame"));
    setFixedSize(450, 330);
    const QString result = words.Word("ResultColon") + QString::number(total);
    if (place == 1) {
        m_lines = {words.Word("Congratulations"), words.Word("YourResultTheBest"), result};
        const char* titleKey = title == Title::Master          ? "YouBecomeMaster"
                               : title == Title::Bachelor      ? "YouBecomeBachelor"
                               : title == Title::VicePresident ? "YouBecomeVicePresident"
                                                               : nullptr;
        if (titleKey)
            m_lines << words.Word(titleKey);
    } else if (place >= 2 && place <= 10) {
        m_lines = {words.Word("Congratulations"), words.Word("GoodResult"), result,
                   words.Word("YouHaveHittedInTopTen")};
    } else {
        m_lines = {words.Word("OurRegrets"), words.Word("YourResultKeepsToWishBest"), result,
                   words.Word("YouHaveNotHittedInTopTen")};
    }
    addOkButton(this, words, pictures.Fonts());
}

const char* TFormEndGame::SoundOf(int place) {
    if (place == 1)
        return "WFiBest";
    return place >= 2 && place <= 10 ? "WFiGood" : "WFiBads";
}

void TFormEndGame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const FontRoles& fonts = m_pictures.Fonts();
    int y = WindowLook::BandHeightOf(*this) + 16;
    for (int i = 0; i < m_lines.size(); ++i) {
        const int height = i == 0 ? 32 : 20;
        p.setFont(fonts.font(FontRole::Serif, fonts.FontSize(height, FontRole::Serif), i == 0));
        p.setPen(i == 0 ? QColor(220, 0, 0) : ink(*this));
        p.drawText(QRect(50, y, 350, height + 16), Qt::AlignCenter | Qt::TextWordWrap, m_lines[i]);
        y += height + 30;
    }
}

} // namespace varko
