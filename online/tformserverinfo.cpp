/*
 * Edits the passport, which holds the nick, city, continent and country code, and sex. It writes
 * each choice straight into the shared Options as it is made, not when Ok is pressed. The nick and
 * city are filtered character by character as typed, judged with lamps, and copied to the passport
 * only while both reach the kFieldCyrillic level. done() refuses to close while either field is
 * invalid.
 */
#include "tformserverinfo.h"

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "countryflags.h"
#include "countrytables.h"
#include "fontroles.h"
#include "options.h"
#include "tqelcardsbutton.h"
#include "validatefield.h"
#include "wordtable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace varko {

namespace {

// A continent's number is its index here plus one, the same numbering used by CountryTable() and
// CountryCode().
const char* const kContinents[kContinentCount] = {"Europe",       "Asia",    "NorthAmerica",
                                                  "SouthAmerica", "Oceania", "Africa"};

} // namespace

TFormServerInfo::TFormServerInfo(Options& passport, const WordTable& words,
                                 const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_passport(passport), m_words(words), m_pictures(pictures),
      m_nick(new QLineEdit(passport.nick, this)), m_city(new QLineEdit(passport.city, this)),
      m_nickLamp(new QLabel(this)), m_cityLamp(new QLabel(this)), m_continent(new QComboBox(this)),
      m_country(new QComboBox(this)), m_sex(new QComboBox(this)),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)) {
    setObjectName(QStringLiteral("TFormServerInfo"));
    setWindowTitle(words.Word("MyPassport"));
    const FontRoles& fonts = pictures.Fonts();
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(17, FontRole::Serif));
    const QFont buttons = fonts.font(FontRole::Decor, fonts.FontSize(20, FontRole::Decor), true);
    setFont(text);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    const auto caption = [&](const char* word, int row) {
        grid->addWidget(new QLabel(words.Word(word), this), row, 0);
    };
    caption("Nick", 0);
    caption("City", 1);
    caption("Country", 2);
    // Row 3 holds the country list without a caption, under the continent list.
    caption("Sex", 4);
    m_nick->setObjectName(QStringLiteral("Nick"));
    // 12 and 15 are the same limits the chat and the world tables cut to when sending.
    m_nick->setMaxLength(12);
    m_city->setObjectName(QStringLiteral("City"));
    m_city->setMaxLength(15);
    grid->addWidget(m_nick, 0, 1);
    grid->addWidget(m_nickLamp, 0, 2);
    grid->addWidget(m_city, 1, 1);
    grid->addWidget(m_cityLamp, 1, 2);
    for (const char* continent : kContinents)
        m_continent->addItem(words.Word(continent));
    grid->addWidget(m_continent, 2, 1);
    grid->addWidget(m_country, 3, 1);
    m_sex->addItems({words.Word("Man"), words.Word("Woman")});
    grid->addWidget(m_sex, 4, 1);
    layout->addLayout(grid);
    m_ok->setFont(buttons);
    m_ok->setFixedSize(qMax(160, QFontMetrics(buttons).horizontalAdvance(m_ok->text()) + 60), 30);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);

    const QByteArray code = passport.countryCode.toLatin1();
    // The code's first character is read as the continent digit and clamped to 1..kContinentCount;
    // an empty code means continent 1. From the third character on, the code is read as the
    // country's index, used only when CountryByCode() accepts the whole code.
    const int continent = qBound(1, code.isEmpty() ? 1 : code[0] - '0', kContinentCount);
    m_continent->setCurrentIndex(continent - 1);
    FillCountries(m_country, continent, m_words);
    m_country->setCurrentIndex(CountryByCode(code) ? code.mid(2).toInt() : 0);
    // Only "W" selects Woman; anything else shows as Man.
    m_sex->setCurrentIndex(passport.sex == u"W" ? 1 : 0);

    connect(m_nick, &QLineEdit::textEdited, this, [this] { edited(m_nick); });
    connect(m_city, &QLineEdit::textEdited, this, [this] { edited(m_city); });
    // activated fires only on user choice, so the indices set above do not write back. A new
    // continent refills the countries and at once stores its first country's code.
    connect(m_continent, &QComboBox::activated, this, [this](int index) {
        FillCountries(m_country, index + 1, m_words);
        m_country->setCurrentIndex(0);
        m_passport.countryCode = QString::fromLatin1(CountryCode(index + 1, 0));
    });
    connect(m_country, &QComboBox::activated, this, [this](int index) {
        m_passport.countryCode =
            QString::fromLatin1(CountryCode(m_continent->currentIndex() + 1, index));
    });
    connect(m_sex, &QComboBox::activated, this, [this](int index) {
        m_passport.sex = index == 1 ? QStringLiteral("W") : QStringLiteral("M");
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Lights the lamps and sets Ok for the prefilled values before the user types.
    update();
}

void TFormServerInfo::FillCountries(QComboBox* list, int continent, const WordTable& words) {
    list->clear();
    // Language(1) selects the table's russian names; every other language gets the english ones.
    const bool russian = words.language() == Language(1);
    for (const CountryEntry& entry : CountryTable(continent))
        list->addItem(QIcon(QPixmap::fromImage(FlagOfIsoCode(QLatin1String(entry.flag)))),
                      QString::fromUtf8(russian ? entry.russian : entry.english));
}

void TFormServerInfo::edited(QLineEdit* field) {
    // A typed character that may not stand in a passport is dropped where it was typed.
    QString kept;
    // Each character is judged alone as a Character field.
    for (QChar c : field->text())
        if (PassportCheck(QString(c), FieldKind::Character) != kFieldInvalid)
            kept += c;
    if (kept != field->text()) {
        // Assumes the dropped characters stood before the cursor. Typing '#' into "ab|c" gives
        // "ab#|c" with the cursor at 3; the text becomes "abc" and the cursor moves to 2. qMax
        // keeps the result from going negative.
        const int at = field->cursorPosition() - int(field->text().size() - kept.size());
        field->setText(kept);
        field->setCursorPosition(qMax(0, at));
    }
    update();
}

void TFormServerInfo::update() {
    const int nick = PassportCheck(m_nick->text(), FieldKind::Nick);
    const int city = PassportCheck(m_city->text(), FieldKind::City);
    m_nickLamp->setPixmap(QPixmap::fromImage(LampPicture(nick, m_pictures.Decorations())));
    m_cityLamp->setPixmap(QPixmap::fromImage(LampPicture(city, m_pictures.Decorations())));
    // Only a pair that is valid as a whole reaches the passport, so the passport never holds a
    // nick or city below this level.
    const bool valid = nick >= kFieldCyrillic && city >= kFieldCyrillic;
    if (valid) {
        m_passport.nick = m_nick->text();
        m_passport.city = m_city->text();
    }
    m_ok->setEnabled(valid);
}

void TFormServerInfo::done(int result) {
    // Blocks every way of closing (Ok, Escape, reject) while a field is kFieldInvalid, and puts
    // the focus on that field. A field above kFieldInvalid but below kFieldCyrillic may close the
    // window, but it was never copied to the passport.
    for (QLineEdit* field : {m_nick, m_city})
        if (PassportCheck(field->text(), field == m_nick ? FieldKind::Nick : FieldKind::City) ==
            kFieldInvalid) {
            field->setFocus();
            return;
        }
    QDialog::done(result);
}

} // namespace varko
