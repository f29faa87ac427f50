/*
 * Holds the six continents' country tables and the account codes that point into them. A code has
 * the form "C-III": C is the continent number 1 to 6 and III is the entry's three-digit index in
 * that continent's table. Each row gives the English name, the Russian name, an optional short key
 * and the lowercase ISO flag code. Index 0 of every table is "Unknown", so "C-000" names no
 * country. Because a code is only an index, inserting or reordering rows changes which country
 * every stored code points to, while appending rows keeps the old codes valid.
 */
#include "countrytables.h"

namespace varko {

namespace {

// Continent 1: Russia is "1-001" and the United Kingdom, the last row, is "1-048". The rows are
// not alphabetical at either end, and their places must stay as they are. Guernsey, Isle of Man
// and Jersey have no ISO code, so they always show the placeholder flag.
constexpr CountryEntry kEurope[] = {
    {"Unknown", "Неизвестно", "", ""},
    {"Russia", "Россия", "", "ru"},
    {"Albania", "Албания", "", "al"},
    {"Andorra", "Андорра", "", "ad"},
    {"Austria", "Австрия", "", "at"},
    {"Belarus", "Беларусь", "", "by"},
    {"Belgium", "Бельгия", "", "be"},
    {"Bosnia & Herzegovina", "Босния и Герцеговина", "Bosnia_Herz.", "ba"},
    {"Bulgaria", "Болгария", "", "bg"},
    {"Croatia", "Хорватия", "", "hr"},
    {"Czech Republic", "Чехия", "", "cz"},
    {"Denmark", "Дания", "", "dk"},
    {"Estonia", "Эстония", "", "ee"},
    {"Faroe Islands", "Фарерские острова", "", "fo"},
    {"Finland", "Финляндия", "", "fi"},
    {"France", "Франция", "", "fr"},
    {"Germany", "Германия", "", "de"},
    {"Gibraltar", "Гибралтар", "", "gi"},
    {"Greece", "Греция", "", "gr"},
    {"Guernsey", "Гернси", "", ""},
    {"Hungary", "Венгрия", "", "hu"},
    {"Iceland", "Исландия", "", "is"},
    {"Ireland", "Ирландия", "", "ie"},
    {"Isle of Man", "Остров Мэн", "", ""},
    {"Italy", "Италия", "", "it"},
    {"Jersey", "Джерси", "", ""},
    {"Latvia", "Латвия", "", "lv"},
    {"Liechtenstein", "Лихтенштейн", "", "li"},
    {"Lithuania", "Литва", "", "lt"},
    {"Luxembourg", "Люксембург", "", "lu"},
    {"Macedonia", "Македония", "", "mk"},
    {"Malta", "Мальта", "", "mt"},
    {"Moldova", "Молдова", "", "md"},
    {"Monaco", "Монако", "", "mc"},
    {"Netherlands", "Нидерланды", "", "nl"},
    {"Norway", "Норвегия", "", "no"},
    {"Poland", "Польша", "", "pl"},
    {"Portugal", "Португалия", "", "pt"},
    {"Romania", "Румыния", "", "ro"},
    {"San Marino", "Сан-Марино", "", "sm"},
    {"Serbia-Montenegro", "Сербия и Черногория", "Serbia-Mont.", "cs"},
    {"Slovakia", "Словакия", "", "sk"},
    {"Slovenia", "Словения", "", "si"},
    {"Spain", "Испания", "", "es"},
    {"Sweden", "Швеция", "", "se"},
    {"Switzerland", "Швейцария", "", "ch"},
    {"Ukraine", "Украина", "", "ua"},
    {"Vatican City", "Ватикан", "", "va"},
    {"United Kingdom", "Великобритания", "", "gb"},
};

// Continent 2: Afghanistan is "2-001", Japan "2-020" and Yemen, the last row, "2-051".
// FlagOfCountryName matches these English names as written, case aside, so changing a spelling
// changes which name finds the flag. Rows with a key, such as "UAE", give that key from CountryKey
// in place of the English name.
constexpr CountryEntry kAsia[] = {
    {"Unknown", "Неизвестно", "", ""},
    {"Afghanistan", "Афганистан", "", "af"},
    {"Armenia", "Армения", "", "am"},
    {"Azerbaijan", "Азербайджан", "", "az"},
    {"Bahrain", "Бахрейн", "", "bh"},
    {"Bangladesh", "Бангладеш", "", "bd"},
    {"Bhutan", "Бутан", "", "bt"},
    {"British Indian Ocean Territory", "Британская территория в Индийском океане", "B.I.O.T.",
     "io"},
    {"Brunei", "Бруней", "", "bn"},
    {"Cambodia", "Камбоджа", "", "kh"},
    {"China", "Китай", "", "cn"},
    {"Cyprus", "Кипр", "", "cy"},
    {"East Timor", "Восточный Тимор", "", "tl"},
    {"Georgia", "Грузия", "", "ge"},
    {"Hong Kong", "Гонконг", "", "hk"},
    {"India", "Индия", "", "in"},
    {"Indonesia", "Индонезия", "", "id"},
    {"Iran", "Иран", "", "ir"},
    {"Iraq", "Ирак", "", "iq"},
    {"Israel", "Израиль", "", "il"},
    {"Japan", "Япония", "", "jp"},
    {"Jordan", "Иордания", "", "jo"},
    {"Kazakhstan", "Казахстан", "", "kz"},
    {"Kuwait", "Кувейт", "", "kw"},
    {"Kyrgyzstan", "Киргизия", "", "kg"},
    {"Laos", "Лаос", "", "la"},
    {"Lebanon", "Ливан", "", "lb"},
    {"Macau", "Макао", "", "mo"},
    {"Malaysia", "Малайзия", "", "my"},
    {"Maledives", "Мальдивы", "", "mv"},
    {"Mongolia", "Монголия", "", "mn"},
    {"Myanmar", "Мьянма", "", "mm"},
    {"Nepal", "Непал", "", "np"},
    {"North Korea", "Северная Корея", "", "kp"},
    {"Oman", "Оман", "", "om"},
    {"Pakistan", "Пакистан", "", "pk"},
    {"Philippines", "Филиппины", "", "ph"},
    {"Qatar", "Катар", "", "qa"},
    {"Saudi Arabia", "Саудовская Аравия", "", "sa"},
    {"Singapore", "Сингапур", "", "sg"},
    {"South Korea", "Южная Корея", "", "kr"},
    {"Sri-Lanka", "Шри-Ланка", "", "lk"},
    {"Syria", "Сирия", "", "sy"},
    {"Taiwan", "Тайвань", "", "tw"},
    {"Tajikistan", "Таджикистан", "", "tj"},
    {"Thailand", "Таиланд", "", "th"},
    {"Turkey", "Турция", "", "tr"},
    {"Turkmenistan", "Туркмения", "", "tm"},
    {"United Arab Emirates", "Объединённые Арабские Эмираты", "UAE", "ae"},
    {"Uzbekistan", "Узбекистан", "", "uz"},
    {"Vietnam", "Вьетнам", "", "vn"},
    {"Yemen", "Йемен", "", "ye"},
};

// Continent 3: Canada is "3-009" and USA "3-034", with 36 rows in all. A set key replaces the
// underscored English name, so "Saint Kitts and Nevis" gives "Saint_Kitts_N." rather than
// "Saint_Kitts_and_Nevis".
constexpr CountryEntry kNorthAmerica[] = {
    {"Unknown", "Неизвестно", "", ""},
    {"Anguilla", "Ангилья", "", "ai"},
    {"Antigua and Barbuda", "Антигуа и Барбуда", "Antigua-Barbuda", "ag"},
    {"Aruba", "Аруба", "", "aw"},
    {"Bahamas", "Багамы", "", "bs"},
    {"Barbados", "Барбадос", "", "bb"},
    {"Belize", "Белиз", "", "bz"},
    {"Bermuda", "Бермуды", "", "bm"},
    {"British Virgin Islands", "Британские Виргинские острова", "BVI", "vg"},
    {"Canada", "Канада", "", "ca"},
    {"Cayman Islands", "Каймановы острова", "", "ky"},
    {"Costa Rica", "Коста-Рика", "", "cr"},
    {"Cuba", "Куба", "", "cu"},
    {"Dominica", "Доминика", "", "dm"},
    {"Dominican Republic", "Доминиканская Республика", "Dominican_Rep.", "do"},
    {"El Salvador", "Сальвадор", "", "sv"},
    {"Greenland", "Гренландия", "", "gl"},
    {"Grenada", "Гренада", "", "gd"},
    {"Guatemala", "Гватемала", "", "gt"},
    {"Haiti", "Гаити", "", "ht"},
    {"Honduras", "Гондурас", "", "hn"},
    {"Jamaica", "Ямайка", "", "jm"},
    {"Martinique", "Мартиника", "", "mq"},
    {"Mexico", "Мексика", "", "mx"},
    {"Montserrat", "Монтсеррат", "", "ms"},
    {"Nicaragua", "Никарагуа", "", "ni"},
    {"Panama", "Панама", "", "pa"},
    {"Puerto Rico", "Пуэрто-Рико", "", "pr"},
    {"Saint Kitts and Nevis", "Сент-Китс и Невис", "Saint_Kitts_N.", "kn"},
    {"Saint Lucia", "Сент-Люсия", "", "lc"},
    {"Saint Pierre and Miquelon", "Сен-Пьер и Микелон", "Saint_Pierre_M.", "pm"},
    {"Saint Vincent and the Grenadines", "Сент-Винсент и Гренадины", "S.V._Grenadines", "vc"},
    {"Trinidad and Tobago", "Тринидад и Тобаго", "Trinidad_Tobago", "tt"},
    {"Turks and Caicos Islands", "Теркс и Кайкос", "Turks_Caicos_I.", "tc"},
    {"USA", "США", "", "us"},
    {"Virgin Islands", "Виргинские острова", "", "vi"},
};

// Continent 4: 15 rows, indexes 0 to 14, so Brazil is "4-003" and any code from "4-015" up finds
// no country.
constexpr CountryEntry kSouthAmerica[] = {
    {"Unknown", "Неизвестно", "", ""},
    {"Argentina", "Аргентина", "", "ar"},
    {"Bolivia", "Боливия", "", "bo"},
    {"Brazil", "Бразилия", "", "br"},
    {"Chile", "Чили", "", "cl"},
    {"Colombia", "Колумбия", "", "co"},
    {"Equador", "Эквадор", "", "ec"},
    {"Falkland Islands", "Фолклендские острова", "Falkland_Isl.", "fk"},
    {"Guyana", "Гайана", "", "gy"},
    {"Paraquay", "Парагвай", "", "py"},
    {"Peru", "Перу", "", "pe"},
    {"South Georgia", "Южная Георгия", "", "gs"},
    {"Suriname", "Суринам", "", "sr"},
    {"Uruquay", "Уругвай", "", "uy"},
    {"Venezuela", "Венесуэла", "", "ve"},
};

// Continent 5: 24 rows, with Australia at "5-002" and New Zealand at "5-011".
constexpr CountryEntry kOceania[] = {
    {"Unknown", "Неизвестно", "", ""},
    {"American Samoa", "Американское Самоа", "", "as"},
    {"Australia", "Австралия", "", "au"},
    {"Cook Islands", "Острова Кука", "", "ck"},
    {"Fiji", "Фиджи", "", "fj"},
    {"French Polynesia", "Французская Полинезия", "Fr._Polynesia", "pf"},
    {"Guam", "Гуам", "", "gu"},
    {"Kiribati", "Кирибати", "", "ki"},
    {"Marshall Islands", "Маршалловы острова", "Marshall_Isl.", "mh"},
    {"Micronesia", "Микронезия", "", "fm"},
    {"Nauru", "Науру", "", "nr"},
    {"New Zealand", "Новая Зеландия", "", "nz"},
    {"Niue", "Ниуэ", "", "nu"},
    {"Norfolk Island", "Остров Норфолк", "", "nf"},
    {"Northern Mariana Islands", "Северные Марианские острова", "N._Mariana_Isl.", "mp"},
    {"Palau", "Палау", "", "pw"},
    {"Papua New Guinea", "Папуа — Новая Гвинея", "Papua_New_G.", "pg"},
    {"Pitcairn Islands", "Острова Питкэрн", "Pitcairn_Isl.", "pn"},
    {"Samoa", "Самоа", "", "ws"},
    {"Solomon Islands", "Соломоновы острова", "", "sb"},
    {"Tonga", "Тонга", "", "to"},
    {"Tuvalu", "Тувалу", "", "tv"},
    {"Vanuatu", "Вануату", "", "vu"},
    {"Wallis and Futuna", "Уоллис и Футуна", "Wallis-Futuna", "wf"},
};

// Continent 6: Algeria is "6-001", Egypt "6-015" and Zimbabwe, the last row, "6-054".
constexpr CountryEntry kAfrica[] = {
    {"Unknown", "Неизвестно", "", ""},
    {"Algeria", "Алжир", "", "dz"},
    {"Angola", "Ангола", "", "ao"},
    {"Benin", "Бенин", "", "bj"},
    {"Botswana", "Ботсвана", "", "bw"},
    {"Burkina Faso", "Буркина-Фасо", "", "bf"},
    {"Burundi", "Бурунди", "", "bi"},
    {"Cameroon", "Камерун", "", "cm"},
    {"Cape Verde", "Кабо-Верде", "", "cv"},
    {"Central African Republic", "Центральноафриканская Республика", "CAR", "cf"},
    {"Chad", "Чад", "", "td"},
    {"Comoros", "Коморы", "", "km"},
    // Kept apart from the Democratic Republic's "Congo_DR".
    {"Congo Republic", "Республика Конго", "Congo_Rep.", "cg"},
    {"Congo Democratic Republic", "Демократическая Республика Конго", "Congo_DR", "cd"},
    {"Djibouti", "Джибути", "", "dj"},
    {"Egypt", "Египет", "", "eg"},
    {"Equatorial Guinea", "Экваториальная Гвинея", "Eq._Guinea", "gq"},
    {"Eritrea", "Эритрея", "", "er"},
    {"Ethiopia", "Эфиопия", "", "et"},
    {"Gabon", "Габон", "", "ga"},
    {"Gambia", "Гамбия", "", "gm"},
    {"Ghana", "Гана", "", "gh"},
    {"Guinea", "Гвинея", "", "gn"},
    {"Guinea-Bissau", "Гвинея-Бисау", "", "gw"},
    {"Ivory Coast (Cote Divoire)", "Кот-д’Ивуар", "Cote_Divoire", "ci"},
    {"Kenya", "Кения", "", "ke"},
    {"Lesotho", "Лесото", "", "ls"},
    {"Liberia", "Либерия", "", "lr"},
    {"Libya", "Ливия", "", "ly"},
    {"Madagascar", "Мадагаскар", "", "mg"},
    {"Malawi", "Малави", "", "mw"},
    {"Mali", "Мали", "", "ml"},
    {"Mauretania", "Мавритания", "", "mr"},
    {"Mauritius", "Маврикий", "", "mu"},
    {"Morocco", "Марокко", "", "ma"},
    {"Mozambique", "Мозамбик", "", "mz"},
    {"Namibia", "Намибия", "", "na"},
    {"Niger", "Нигер", "", "ne"},
    {"Nigeria", "Нигерия", "", "ng"},
    {"Rwanda", "Руанда", "", "rw"},
    {"Saint Helena", "Остров Святой Елены", "", "sh"},
    {"Sao Tome and Principe", "Сан-Томе и Принсипи", "Sao_Tome_Pr.", "st"},
    {"Senegal", "Сенегал", "", "sn"},
    {"Seychelles", "Сейшелы", "", "sc"},
    {"Sierra Leone", "Сьерра-Леоне", "", "sl"},
    {"Somalia", "Сомали", "", "so"},
    {"South Africa", "ЮАР", "", "za"},
    {"Sudan", "Судан", "", "sd"},
    {"Swaziland", "Свазиленд", "", "sz"},
    {"Tanzania", "Танзания", "", "tz"},
    {"Togo", "Того", "", "tg"},
    {"Tunisia", "Тунис", "", "tn"},
    {"Uganda", "Уганда", "", "ug"},
    {"Zambia", "Замбия", "", "zm"},
    {"Zimbabwe", "Зимбабве", "", "zw"},
};

} // namespace

// Continents are numbered from 1. Any other number, 0 included, gives an empty span, and
// CountryByCode treats every index in it as out of range.
std::span<const CountryEntry> CountryTable(int continent) {
    switch (continent) {
    case 1:
        return kEurope;
    case 2:
        return kAsia;
    case 3:
        return kNorthAmerica;
    case 4:
        return kSouthAmerica;
    case 5:
        return kOceania;
    case 6:
        return kAfrica;
    default:
        return {};
    }
}

QByteArray CountryKey(const CountryEntry& entry) {
    // A key whose first character is the terminator counts as unset. The English name is then used
    // with spaces made underscores, so "Czech Republic" gives "Czech_Republic", while a set key
    // such as Bosnia's "Bosnia_Herz." is returned as it is.
    if (*entry.key)
        return entry.key;
    return QByteArray(entry.english).replace(' ', '_');
}

const CountryEntry* CountryByCode(const QByteArray& code) {
    // Only five-character codes are read. The second character, the dash in codes CountryCode
    // makes, is skipped without a check.
    if (code.size() != 5)
        return nullptr;
    // The first character minus '0' picks the continent, so a non-digit gives a number outside 1
    // to 6 and an empty table.
    const auto table = CountryTable(code[0] - '0');
    int index = 0;
    for (int i = 2; i < 5; ++i) {
        if (code[i] < '0' || code[i] > '9')
            return nullptr;
        // The three digits build the index left to right: "1-048" gives (0 * 10 + 4) * 10 + 8 =
        // 48, the United Kingdom.
        index = index * 10 + (code[i] - '0');
    }
    // An index past the table's end gives null, as does every index into the empty table of an
    // unknown continent.
    return index < int(table.size()) ? &table[std::size_t(index)] : nullptr;
}

QByteArray CountryCode(int continent, int index) {
    // Builds the code that CountryByCode reads back: continent 3 and index 34 give "3-034". The
    // index is padded to three digits, so it must stay below 1000 to be read back.
    return QByteArray::number(continent) + '-' + QByteArray::number(index).rightJustified(3, '0');
}

} // namespace varko
