/*
 * Turns account country codes, ISO codes and English names into 16 x 11 flag pictures from the
 * program's resources. Every result is cached by its lowercase ISO code, and one shared grey
 * placeholder stands in whenever there is no flag.
 */
#include "countryflags.h"

#include "countrytables.h"

#include <QFile>
#include <QHash>
#include <QPainter>

namespace varko {

namespace {

constexpr QSize kFlagSize(16, 11);

QString FlagResource(const QString& iso) {
    // Resource names are lowercase, so "GB" and "gb" find the same file.
    return QStringLiteral(":/flags/%1.png").arg(iso.toLower());
}

QImage Placeholder() {
    static const QImage picture = [] {
        QImage image(kFlagSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xe8, 0xe8, 0xe8));
        QPainter p(&image);
        p.setPen(QColor(0x80, 0x80, 0x80));
        // One pixel less in each direction keeps the border's right and bottom edges inside the
        // image.
        p.drawRect(QRect(QPoint(0, 0), kFlagSize - QSize(1, 1)));
        return image;
    }();
    return picture;
}

} // namespace

bool HasFlag(const QString& iso) {
    return iso.size() == 2 && QFile::exists(FlagResource(iso));
}

QImage FlagOfIsoCode(const QString& iso) {
    // Misses are cached too: an ISO code without a picture stores the placeholder and never
    // touches the resources again.
    static QHash<QString, QImage> cache;
    const QString key = iso.toLower();
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QImage flag;
    // A resource that exists but fails to load also ends at the placeholder.
    if (HasFlag(key))
        flag.load(FlagResource(key));
    if (flag.isNull())
        flag = Placeholder();
    cache.insert(key, flag);
    return flag;
}

QImage CountryFlag(const QByteArray& countryCode) {
    const CountryEntry* entry = CountryByCode(countryCode);
    // An unknown code passes an empty string, which fails HasFlag's two-letter check and gives the
    // placeholder.
    return FlagOfIsoCode(entry ? QString::fromLatin1(entry->flag) : QString());
}

QImage FlagOfCountryName(const QString& englishName) {
    // Continents are searched in order from 1 and the first match wins. "Unknown" is in every
    // table with no ISO code, so that name ends at the placeholder.
    for (int continent = 1; continent <= kContinentCount; ++continent)
        for (const CountryEntry& entry : CountryTable(continent))
            if (englishName.compare(QLatin1String(entry.english), Qt::CaseInsensitive) == 0)
                return FlagOfIsoCode(QString::fromLatin1(entry.flag));
    return Placeholder();
}

} // namespace varko
