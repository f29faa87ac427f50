#include "fontroles.h"

#include "rounding.h"

#include <QFontDatabase>
#include <QHash>

namespace varko {

namespace {

const QString kFallbackFamily = QStringLiteral("DejaVu Sans");

QString substitute(const QString& faceName) {
    const QString key = faceName.trimmed().toLower();
    if (key == QLatin1String("comic sans ms")) {
        return QStringLiteral("Comic Neue");
    }
    if (key == QLatin1String("fixedsys") || key == QLatin1String("courier new")) {
        return QStringLiteral("DejaVu Sans Mono");
    }
    return faceName.trimmed();
}

} // namespace

int FontRoles::FontSize(int h, FontRole role) const {
    return Round(h * face(role).percent / 100.0);
}

QFont FontRoles::font(FontRole role, int pixelHeight, bool bold) const {
    return MakeFont(face(role).name, pixelHeight, bold);
}

int ButtonFontHeight(const FontRoles& fonts, double s, bool smallWindow) {
    return Round(fonts.FontSize(20, FontRole::Decor) * s * (smallWindow ? 1.0 : 0.9));
}

QFont ButtonFont(const FontRoles& fonts, double s, bool smallWindow) {
    return fonts.font(FontRole::Decor, ButtonFontHeight(fonts, s, smallWindow), true);
}

QFont PanelFont(const FontRoles& fonts, double s, bool smallWindow) {
    if (smallWindow) {
        return fonts.font(FontRole::Fixed, fonts.FontSize(11, FontRole::Fixed));
    }
    return fonts.font(FontRole::Conew, fonts.FontSize(Round(16 * s), FontRole::Conew));
}

QString InstalledFamily(const QString& faceName) {
    // Asking the font database is slow; the table asks for the same few names all the time.
    static QHash<QString, QString> known;
    const auto it = known.constFind(faceName);
    if (it != known.constEnd()) {
        return *it;
    }
    const QString wanted = substitute(faceName);
    const QString family = QFontDatabase::hasFamily(wanted) ? wanted : kFallbackFamily;
    known.insert(faceName, family);
    return family;
}

QFont MakeFont(const QString& faceName, int pixelHeight, bool bold) {
    QFont f(InstalledFamily(faceName));
    f.setPixelSize(std::max(1, pixelHeight));
    f.setBold(bold);
    return f;
}

} // namespace varko
