#include "fontsettings.h"

namespace varko {

void CopyFontSettings(const Options& options, FontRoles& fonts) {
    // Both keep the roles in the order of the options file.
    static_assert(std::tuple_size_v<decltype(Options::fonts)> ==
                  std::tuple_size_v<decltype(FontRoles::faces)>);
    for (std::size_t i = 0; i < fonts.faces.size(); ++i)
        fonts.faces[i] = {options.fonts[i].face, options.fonts[i].percent};
    // Stored indexes above the program's languages answer as English, as the texts do.
    const int index = options.languageIndex;
    fonts.language =
        index >= 0 && index < kLanguageCount ? static_cast<Language>(index) : Language::English;
}

} // namespace varko
