#pragma once
// Every picture of a card and of the table cloth for the current window size and card designs,
// and the drawing of one card into a picture. One store lives in the program's context.

#include "card.h"
#include "cardcell.h"
#include "fontroles.h"
#include "picturecache.h"
#include "picturenames.h"
#include "tablescale.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QPainter;
class QRandomGenerator;

namespace varko {

class ResourceLibrary;

// The settings the store reads; it corrects the card and background choices in place when a
// library they need is missing, so that saving the settings keeps what works.
struct PictureSettings {
    int deckStyle = 0;
    int backStyle = 0;
    int backgroundPattern = 2;
    int backgroundColour = 0;
    bool pictureDesign = false; // the table design that uses the picture background
};

// Codes that are drawn although they are no card.
inline constexpr CardCode kBackCode{'0', '0'};
inline constexpr CardCode kNoFaceCode{'N', 'o'};
inline constexpr CardCode kNothingCode{'-', '-'};

class CardPictureStore {
  public:
    // Told the file name of each library that could not be opened.
    using MissingLibraryHandler = std::function<void(const QString& library)>;

    explicit CardPictureStore(QString programFolder = {});
    ~CardPictureStore();

    void setMissingLibraryHandler(MissingLibraryHandler handler);
    // Libraries are looked for in this folder and its parent; empty means the current folder.
    void setProgramFolder(QString folder) { m_programFolder = std::move(folder); }
    const QString& programFolder() const { return m_programFolder; }
    // Takes effect with the next loads.
    void setScale(const TableScale& scale);
    const TableScale& scale() const { return m_scale; }
    // Device pixels per table pixel of the screen the table is shown on; every picture the
    // store makes has that many more pixels (and says so), so that a high-density screen shows
    // cards drawn for it. Takes effect with the next loads.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return m_ratio; }
    // A size in table pixels as device pixels.
    QSize deviceSize(QSize size) const;
    const CardCell& cell() const { return m_cell; }
    CardSizeMode mode() const { return m_cell.mode; }
    bool wideFaces() const { return m_cell.wideFaces; }

    // False when the deck's library was missing (own faces are loaded then). Loads the backs too.
    bool LoadFaces(PictureSettings& settings);
    // False when the back library was missing (own backs are loaded then).
    bool LoadBacks(PictureSettings& settings);
    // False when the background's library was missing (the own cloth is loaded then).
    bool LoadBackground(PictureSettings& settings);
    // The plain cloth of recorded deals ("GIFBackGr") at its own size in place of the settings'
    // background, until the next LoadBackground.
    void LoadRecordingBackground();
    // isoWeekday 1 (Monday) .. 7; random gives the back for the styles that change every deal.
    void ChooseBackOfTheDay(int isoWeekday, bool alwaysOne, QRandomGenerator& random);
    int backOfTheDay() const { return m_backOfTheDay; }
    int backCount() const { return m_backCount; }

    // The stored face of a code (a null image for a code that names no face): 69 x 94 in Small
    // mode, the picture as loaded otherwise.
    const QImage& FaceBitmap(CardCode code) const;
    const QImage& FacePicture(CardCode code) const;
    // Draw at the top-left corner of a card cell.
    void DrawFace(int x, int y, CardCode code, QPainter& target) const;
    void DrawBack(int x, int y, QPainter& target) const;
    void DrawRotatedBack(int x, int y, QPainter& target) const;
    // The card cell as drawn by DrawFace on a transparent picture; "00" gives the back.
    const QImage& CellPicture(CardCode code) const;
    const QImage& RotatedBackPicture() const;

    // suitIndex 1..4 (hearts, diamonds, clubs, spades).
    const QImage& SuitSymbol(int suitIndex, bool large) const;

    // The table cloth at the table's size over the main window's colour (in device pixels).
    const QImage& Background() const { return m_background; }
    QColor MainWindowColour() const { return m_windowColour; }
    QImage BackgroundPiece(const QRect& rect) const;

    PictureCache& Decorations() { return m_decorations; }
    const PictureCache& Decorations() const { return m_decorations; }
    FontRoles& Fonts() { return m_fonts; }
    const FontRoles& Fonts() const { return m_fonts; }
    int FontSize(int h, FontRole role) const { return m_fonts.FontSize(h, role); }

  private:
    std::unique_ptr<ResourceLibrary> open(const QString& library);
    void loadOwnBacks();
    void loadBacksFrom(const ResourceLibrary* library, const BackSource& source);
    void clearCellPictures();
    // On a high-density screen the same drawing at twice the pixels, where there is one.
    QImage loadCardPicture(const QString& name, const ResourceLibrary* library) const;
    QImage emptyCell(QSize cell) const;
    QImage makeCellPicture(CardCode code) const;
    QImage cardInCell(const QImage& picture, QSize cell) const;
    QImage pictureInCell(const QImage& picture, QSize cell) const;

    QString m_programFolder;
    MissingLibraryHandler m_missingLibrary;
    TableScale m_scale;
    CardCell m_cell;
    qreal m_ratio = 1.0;

    std::array<QImage, 36> m_faces;
    std::array<QImage, 10> m_backs;
    std::array<QImage, 10> m_rotatedBacks;
    int m_backCount = 0;
    int m_backStyle = 0;
    int m_backOfTheDay = 1;
    std::array<QImage, 4> m_smallSymbols;
    std::array<QImage, 4> m_largeSymbols;
    QImage m_background;
    bool m_recordingCloth = false; // the background is the cloth of recorded deals
    QColor m_windowColour{0, 128, 0};

    // Ready card cells so that drawing never resamples.
    mutable QHash<quint32, QImage> m_cells;
    mutable QImage m_rotatedBackCell;
    mutable int m_rotatedBackCellIndex = 0;

    PictureCache m_decorations;
    FontRoles m_fonts;
};

} // namespace varko
