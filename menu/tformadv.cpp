/*
 * Builds the advertising window: a heading line, the optional banner widget and a button that
 * opens the games page in the system browser.
 */
#include "tformadv.h"

#include "fontroles.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVBoxLayout>

namespace varko {

TFormAdv::TFormAdv(const WordTable& words, const FontRoles& fonts, const QString& gamesPage,
                   QWidget* parent, QWidget* banners)
    : InfoWindow(QStringLiteral("TFormAdv"), words.Word("Advertising"), words.Word("OurGames"),
                 QSize(500, banners ? 640 : 400), words, fonts, parent) {
    addLine(words.Word("PlayOurOtherGames"), 18);
    if (banners) {
        // Reparenting makes the window the banners' owner, so they are deleted with it.
        banners->setParent(this);
        lines()->addWidget(banners, 0, Qt::AlignHCenter);
    }
    auto* more = new TQelCardsButton(words.Word("MoreGames"), this);
    more->setObjectName(QStringLiteral("MoreGames"));
    more->setFixedSize(220, 30);
    more->setFont(fonts.font(FontRole::Decor, fonts.FontSize(18, FontRole::Decor), true));
    lines()->addWidget(more, 0, Qt::AlignHCenter);
    connect(more, &QPushButton::clicked, this,
            [gamesPage] { QDesktopServices::openUrl(QUrl(gamesPage)); });
}

} // namespace varko
