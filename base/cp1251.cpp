#include "cp1251.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace varko {

namespace {

// The code page gives every byte one character. Opening a converter costs far more than
// converting a short text, so the converter is asked once per byte, when the tables are first
// needed, and every text is then converted through them.
struct Tables {
    std::array<QChar, 256> toUnicode;
    QHash<char16_t, char> fromUnicode;
};

const Tables& Cp1251Tables() {
    static const Tables tables = [] {
        Tables t;
        for (int byte = 0; byte < 256; ++byte) {
            QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
            const QString one = decoder.decode(QByteArray(1, char(byte)));
            t.toUnicode[byte] = one.size() == 1 ? one.at(0) : QChar(QChar::ReplacementCharacter);
            QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
            const QByteArray back = encoder.encode(one);
            if (one.size() == 1 && back.size() == 1 && !encoder.hasError())
                t.fromUnicode.insert(one.at(0).unicode(), back.at(0));
        }
        return t;
    }();
    return tables;
}

} // namespace

QString FromCp1251(const QByteArray& bytes) {
    const Tables& tables = Cp1251Tables();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = tables.toUnicode[static_cast<unsigned char>(byte)];
    return text;
}

QByteArray ToCp1251(const QString& text) {
    const Tables& tables = Cp1251Tables();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            // Beyond the code page, like every character outside the basic plane; the pair is
            // one character and takes one byte.
            out += '?';
            ++i;
            continue;
        }
        out += tables.fromUnicode.value(c.unicode(), '?');
    }
    return out;
}

} // namespace varko
