#pragma once
// A hint that shows text another player or the server wrote exactly as it stands: Qt reads a
// tooltip that looks like markup as rich text, so such a text is handed over escaped.

#include <QString>
#include <QTextDocument>

namespace varko {

inline QString PlainToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace varko
