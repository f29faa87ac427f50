#include "fontroles.h"

#include "rounding.h"

#include <QHash>

namespace varko {

namespace {

// The faces of one kind for each script of the ten languages. Each covers its script in regular
// and bold, so no text falls through to a face the system happens to pick.
struct ScriptFaces {
    QString latin, cyrillic, japanese, chinese, korean;
};

// The casual face has no Cyrillic; the one that takes over is as plain and friendly, and leads
// in Russian so that a line's letters and digits do not come from two faces of unlike sizes.
const ScriptFaces kCasual{QStringLiteral("Comic Neue"), QStringLiteral("Andika"),
                          QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK SC"),
                          QStringLiteral("Noto Sans CJK KR")};
const ScriptFaces kSans{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans"),
                        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK SC"),
                        QStringLiteral("Noto Sans CJK KR")};
const ScriptFaces kSerif{QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Serif"),
                         QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Serif CJK SC"),
                         QStringLiteral("Noto Serif CJK KR")};
// Half-width Latin and full-width ideographs keep columns of names and numbers aligned.
const ScriptFaces kMono{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans Mono"),
                        QStringLiteral("Noto Sans Mono CJK JP"),
                        QStringLiteral("Noto Sans Mono CJK SC"),
                        QStringLiteral("Noto Sans Mono CJK KR")};

// Options files written on Windows name its faces; none of them is free to install here.
const ScriptFaces* windowsFaceKind(const QString& faceName) {
    static const QHash<QString, const ScriptFaces*> kinds{
        {QStringLiteral("comic sans ms"), &kCasual},
        {QStringLiteral("arial"), &kSans},
        {QStringLiteral("tahoma"), &kSans},
        {QStringLiteral("verdana"), &kSans},
        {QStringLiteral("ms sans serif"), &kSans},
        {QStringLiteral("microsoft sans serif"), &kSans},
        {QStringLiteral("segoe ui"), &kSans},
        {QStringLiteral("times new roman"), &kSerif},
        {QStringLiteral("ms serif"), &kSerif},
        {QStringLiteral("georgia"), &kSerif},
        {QStringLiteral("fixedsys"), &kMono},
        {QStringLiteral("courier new"), &kMono},
        {QStringLiteral("courier"), &kMono},
        {QStringLiteral("lucida console"), &kMono},
        {QStringLiteral("consolas"), &kMono},
        {QStringLiteral("terminal"), &kMono},
    };
    return kinds.value(faceName.toLower(), nullptr);
}

// The face of the language's own script first, then the others; the caller drops repeats.
QStringList inLanguageOrder(const ScriptFaces& f, Language language) {
    const QString& lead = language == Language::Russian    ? f.cyrillic
                          : language == Language::Japanese ? f.japanese
                          : language == Language::Chinese  ? f.chinese
                          : language == Language::Korean   ? f.korean
                                                           : f.latin;
    return {lead, f.latin, f.cyrillic, f.japanese, f.chinese, f.korean};
}

} // namespace

int FontRoles::FontSize(int h, FontRole role) const {
    return Round(h * face(role).percent / 100.0);
}

QFont FontRoles::font(FontRole role, int pixelHeight, bool bold) const {
    return MakeFont(face(role).name, language, pixelHeight, bold);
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

QStringList FaceFamilies(const QString& faceName, Language language) {
    const QString name = faceName.trimmed();
    QStringList families;
    if (const ScriptFaces* kind = windowsFaceKind(name)) {
        families = inLanguageOrder(*kind, language);
        // A machine without the casual faces still draws with the sans-serif face the program
        // cannot run without.
        if (kind == &kCasual)
            families << kSans.latin;
    } else {
        // A face the player chose leads; the program's faces draw what it lacks.
        families = QStringList{name} + inLanguageOrder(kSans, language);
    }
    families.removeDuplicates();
    return families;
}

QFont MakeFont(const QString& faceName, Language language, int pixelHeight, bool bold) {
    QFont f;
    f.setFamilies(FaceFamilies(faceName, language));
    f.setPixelSize(std::max(1, pixelHeight));
    f.setBold(bold);
    return f;
}

} // namespace varko
