#include "cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace varko {

QString FromCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QByteArray ToCp1251(const QString& text) {
    QStringEncoder whole("windows-1251", QStringConverter::Flag::Stateless);
    QByteArray out = whole.encode(text);
    if (!whole.hasError() && out.size() == text.size())
        return out;
    // Encoded again one character at a time, so that an unmappable one is replaced in place
    // instead of being dropped or cutting the text short. An encoder stays in error once it has
    // failed, hence a fresh one per character.
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
        const QByteArray one = encoder.encode(QStringView(text).mid(i, n));
        out += one.size() == 1 && !encoder.hasError() ? one : QByteArray("?");
        i += n - 1;
    }
    return out;
}

} // namespace varko
