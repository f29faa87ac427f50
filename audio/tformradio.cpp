/*
 * A dialog that shows a Radio's state and sends each user command to it. The constructor builds
 * the controls and fills the country list from RadioCountries with flags. Each control is
 * connected to a Radio call followed by a redraw of the pictures it affects. Layout and list
 * colours depend on a WindowLook child added by whoever opens the window, so they are set in the
 * constructor and again at every show. All pictures come from Radio::picture by name, and the logo
 * panel combines frame and logo into one 180x180 image.
 */
#include "tformradio.h"

#include "elidedcombobox.h"
#include "flaglistdelegate.h"
#include "fontroles.h"
#include "plaintooltip.h"
#include "radio.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace varko {

namespace {

constexpr int kWidth = 340;
constexpr int kListHeight = 23;

} // namespace

// Each design moves every row by the same amount: GrayAristocratic is GrayConcise plus 16, and
// GrayRibbons plus 46. Purple shares the final return with any value outside the enum.
TFormRadio::Rows TFormRadio::RowsFor(WindowDesign design) {
    switch (design) {
    case WindowDesign::GrayConcise:
        return {279, 59, 159, 184, 209, 244};
    case WindowDesign::GrayAristocratic:
        return {295, 75, 175, 200, 225, 260};
    case WindowDesign::GrayRibbons:
        return {325, 105, 205, 230, 255, 290};
    case WindowDesign::Purple:
        break;
    }
    return {320, 105, 205, 230, 255, 290};
}

TFormRadio::TFormRadio(Radio& radio, const WordTable& words, const FontRoles& fonts,
                       QWidget* parent)
    : QDialog(parent), m_radio(radio), m_switch(new QLabel(this)), m_logo(new QLabel(this)),
      m_volume(new QLabel(this)), m_countries(new ElidedComboBox(this)),
      m_stations(new ElidedComboBox(this)), m_minus(new TQelCardsButton(QStringLiteral("-"), this)),
      m_plus(new TQelCardsButton(QStringLiteral("+"), this)),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)) {
    setObjectName(QStringLiteral("TFormRadio"));
    setWindowTitle(words.Word("QelInternetRadio"));
    setFont(fonts.font(FontRole::Serif, fonts.FontSize(24, FontRole::Serif)));
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setFont(fonts.font(FontRole::Serif, fonts.FontSize(24, FontRole::Serif), true));
    m_ok->setDefault(true);
    const QFont listFont = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    // Both lists share the font, the flag delegate, 14 visible rows and 16x11 icons.
    for (QComboBox* list : {m_countries, m_stations}) {
        list->setFont(listFont);
        list->setItemDelegate(new FlagListDelegate(list));
        list->setMaxVisibleItems(14);
        list->setIconSize(QSize(16, 11));
    }
    m_switch->setCursor(Qt::PointingHandCursor);
    // A label gives no click signal, so clicks on the switch are caught by eventFilter.
    m_switch->installEventFilter(this);

    const auto countries = RadioCountries();
    for (int i = 0; i < int(countries.size()); ++i) {
        m_countries->addItem(countries[std::size_t(i)].name);
        // Row i matches RadioCountries entry i, which is also the stored country filter.
        m_countries->setItemData(i, RadioCountryFlag(i), kFlagRole);
    }
    // No look is present yet, so this places rows for the fallback design; showEvent places them
    // again.
    placeRows();

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_minus, &QPushButton::clicked, this, [this] {
        m_radio.stepVolume(false);
        drawVolumeAndLogo();
    });
    connect(m_plus, &QPushButton::clicked, this, [this] {
        m_radio.stepVolume(true);
        drawVolumeAndLogo();
    });
    // activated fires only on a user's choice, not on setCurrentIndex, which is why the
    // constructor calls fillStations itself below.
    connect(m_countries, &QComboBox::activated, this, &TFormRadio::fillStations);
    connect(m_stations, &QComboBox::activated, this, &TFormRadio::chooseStation);

    // ReadRadioSettings keeps the stored filter below kRadioCountryCount, so it is a valid row.
    m_countries->setCurrentIndex(m_radio.settings().countryFilter);
    fillStations(m_radio.settings().countryFilter);
    drawSwitch();
    drawVolumeAndLogo();
}

void TFormRadio::placeRows() {
    // The design actually shown comes from the dress, which whoever opens the window adds.
    const auto* look = findChild<WindowLook*>(QString(), Qt::FindDirectChildrenOnly);
    // Without a direct WindowLook child, GrayAristocratic is used.
    const Rows rows = RowsFor(look ? look->design() : WindowDesign::GrayAristocratic);
    setFixedSize(kWidth, rows.clientHeight);
    m_switch->setGeometry(5, rows.pictures, 145, 90);
    m_logo->setGeometry(155, rows.pictures, 180, 180);
    m_countries->setGeometry(5, rows.countries, 145, kListHeight);
    m_stations->setGeometry(5, rows.stations, 145, kListHeight);
    m_minus->setGeometry(5, rows.volume, 30, 30);
    m_volume->setGeometry(39, rows.volume, 78, 30);
    m_plus->setGeometry(120, rows.volume, 30, 30);
    m_ok->setGeometry(5, rows.ok, 330, 30);
}

void TFormRadio::colourLists() {
    const bool purple = WindowLook::IsPurple(*this);
    for (QComboBox* list : {m_countries, m_stations}) {
        QPalette palette = list->palette();
        // The purple dress gives the lists its list colour; the gray designs have white lists.
        const QColor base = purple ? this->palette().color(QPalette::Base) : QColor(Qt::white);
        const QColor text = purple ? QColor(Qt::yellow) : QColor(Qt::black);
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(role, base);
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(role, text);
        list->setPalette(palette);
        // The popup view gets the palette too, so the open list matches the closed one.
        list->view()->setPalette(palette);
    }
    // The icons are rebuilt after the palettes change, because they are drawn against the list's
    // base colour.
    showFlags(m_countries);
    showFlags(m_stations);
    // In the gray designs Ok becomes dark red with yellow text; under purple its colours are left
    // as they are.
    if (!purple) {
        m_ok->setColorSB(TColorSB::DRed);
        m_ok->setTextColour(Qt::yellow);
    }
}

void TFormRadio::showFlags(QComboBox* list) {
    // The closed list shows the chosen entry's flag as well, on the list's own colour.
    const QColor base = list->palette().color(QPalette::Base);
    for (int i = 0; i < list->count(); ++i) {
        const QImage flag = list->itemData(i, kFlagRole).value<QImage>();
        // An entry without a flag image keeps whatever icon it has.
        if (!flag.isNull())
            list->setItemIcon(i, QIcon(QPixmap::fromImage(FlagWithoutRed(flag, base))));
    }
}

void TFormRadio::showEvent(QShowEvent* event) {
    // Placement and colours are redone at each show, because the look may be added after
    // construction.
    placeRows();
    colourLists();
    m_ok->setFocus();
    QDialog::showEvent(event);
}

bool TFormRadio::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release toggles, and the event is consumed so the label sees nothing
    // else.
    if (watched == m_switch && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_radio.ToggleRadio(true);
        drawSwitch();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormRadio::fillStations(int countryIndex) {
    const auto choice = m_radio.FillStationList(countryIndex);
    // FillStationList returns nothing for an unreadable list; the early return keeps the old
    // entries.
    if (!choice)
        return; // an unreadable list leaves the list as it was
    m_stations->clear();
    const QImage flag = RadioCountryFlag(countryIndex);
    for (const StationLine& station : choice->stations) {
        // The station key travels as item data, and chooseStation reads it back.
        m_stations->addItem(station.name, station.key);
        m_stations->setItemData(m_stations->count() - 1, flag, kFlagRole);
    }
    showFlags(m_stations);
    // The Radio decides which entry is current.
    m_stations->setCurrentIndex(choice->selected);
    // The tooltip shows the station name now held in the settings.
    m_stations->setToolTip(PlainToolTip(m_radio.settings().name));
    drawVolumeAndLogo();
}

void TFormRadio::chooseStation(int entry) {
    // The key of the activated entry goes to the Radio; the tooltip and logo then follow the
    // settings it leaves.
    m_radio.SelectStation(m_stations->itemData(entry).toString());
    m_stations->setToolTip(PlainToolTip(m_radio.settings().name));
    drawVolumeAndLogo();
}

QString TFormRadio::switchPictureName() const {
    return m_radio.on() ? QStringLiteral("RRADIO_MAING") : QStringLiteral("RRADIO_MAINR");
}

QString TFormRadio::volumePictureName() const {
    return VolumePictureName(m_radio.settings().volume);
}

void TFormRadio::drawSwitch() {
    m_switch->setPixmap(QPixmap::fromImage(m_radio.picture(switchPictureName())));
}

void TFormRadio::drawVolumeAndLogo() {
    m_volume->setPixmap(QPixmap::fromImage(m_radio.picture(volumePictureName())));
    // The panel starts transparent so the frame's clear parts stay clear, and the logo is drawn 15
    // pixels inside the frame.
    QImage panel(180, 180, QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::transparent);
    QPainter p(&panel);
    p.drawImage(0, 0, m_radio.picture(QStringLiteral("RRADIO_RAMKA")));
    // A station added to the list by hand has no logo of its own in the library.
    QImage logo = m_radio.picture(m_radio.settings().logo);
    // A logo name with no picture in the library falls back to the generic one.
    if (logo.isNull())
        logo = m_radio.picture(QStringLiteral("RRADIO_LOGO_RADIOUN"));
    p.drawImage(15, 15, logo);
    p.end();
    m_logo->setPixmap(QPixmap::fromImage(panel));
}

} // namespace varko
