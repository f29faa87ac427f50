/*
 * Fills the about window with the version in a larger bold line, two lines of description and the
 * data folder.
 */
#include "tformabout.h"

#include "version.h"
#include "wordtable.h"

#include <QDir>
#include <QLabel>

namespace varko {

TFormAbout::TFormAbout(const WordTable& words, const FontRoles& fonts, const QString& dataFolder,
                       QWidget* parent)
    : InfoWindow(QStringLiteral("TFormAbout"), words.Word("About"), words.Word("ProgramTitle"),
                 QSize(420, 360), words, fonts, parent) {
    addLine(QString::fromLatin1(kVersion), 16, true);
    addLine(words.Word("AboutDescription"));
    addLine(words.Word("AboutArtwork"));
    QLabel* folder =
        addLine(words.Word("DataFolder") + u'\n' + QDir::toNativeSeparators(dataFolder), 13);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

} // namespace varko
