#include "tformthank.h"

#include "wordtable.h"

namespace varko {

TFormThank::TFormThank(const WordTable& words, const FontRoles& fonts, QWidget* parent)
    : InfoWindow(QStringLiteral("TFormThank"), words.Word("Support"), words.Word("SupportUs"),
                 QSize(500, 400), words, fonts, parent) {
    addLine(words.Word("WeHaveBeenWorking"), 18);
    addLine(words.Word("AndWeWillBeHappy"), 18);
    addLine(words.Word("ThankYouForYourSupport"), 20, true);
}

} // namespace varko
