/*
 * Loads and holds the card faces, backs, suit symbols and table cloth for the current scale,
 * device pixel ratio and settings. The Load functions fix settings in place when a library cannot
 * be opened, and report false. LoadFaces ends by rebuilding the card cell and calling LoadBacks,
 * so backs always follow the faces' size mode and shape. Cached cell pictures are cleared whenever
 * faces or backs change. Pictures are kept in device pixels and premultiplied for drawing.
 */
#include "cardpicturestore.h"

#include "pictureops.h"
#include "resourcelibrary.h"
#include "tablelogging.h"

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>

namespace varko {

namespace {

constexpr QSize kSmallFace(kSmallFaceWidth, kSmallFaceHeight);
constexpr QSize kSmallRotatedBack(kSmallFaceHeight, kSmallFaceWidth);
constexpr int kSymbolSide = 20;

QImage premultiplied(const QImage& image) {
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The getters return references, so an invalid code needs a lasting null image to refer to.
const QImage& nullImage() {
    static const QImage none;
    return none;
}

} // namespace

CardPictureStore::CardPictureStore(QString programFolder)
    : m_programFolder(std::move(programFolder)) {
    // A default cell exists before any faces are loaded.
    m_cell = CardCell::of(m_scale, true);
}

CardPictureStore::~CardPictureStore() = default;

void CardPictureStore::setMissingLibraryHandler(MissingLibraryHandler handler) {
    m_missingLibrary = std::move(handler);
}

void CardPictureStore::setScale(const TableScale& scale) {
    m_scale = scale;
    // Already loaded pictures are not rebuilt here; only the scaled decorations are dropped.
    m_decorations.clearScaled();
}

void CardPictureStore::setDevicePixelRatio(qreal ratio) {
    // A zero or negative ratio is treated as 1.
    m_ratio = ratio > 0 ? ratio : 1.0;
    m_decorations.setDevicePixelRatio(m_ratio);
}

QSize CardPictureStore::deviceSize(QSize size) const {
    // At ratio 1.5 the 69 x 94 small face becomes qRound(103.5) x qRound(141), that is 104 x 141.
    return QSize(qRound(size.width() * m_ratio), qRound(size.height() * m_ratio));
}

QImage CardPictureStore::loadCardPicture(const QString& name,
                                         const ResourceLibrary* library) const {
    // Only the program's own art has the dense drawings; a library's pictures are smoothed.
    if (!library && m_ratio > 1) {
        const QString dense = name + kDensePictureSuffix;
        if (QFile::exists(OwnResourcePath(dense))) {
            // The reader tags the picture by its name; the store counts device pixels itself.
            QImage picture = LoadResourcePng(dense, nullptr);
            picture.setDevicePixelRatio(1);
            return picture;
        }
    }
    return LoadResourcePng(name, library);
}

std::unique_ptr<ResourceLibrary> CardPictureStore::open(const QString& library) {
    // A missing library is logged and reported to the handler, and the caller gets null.
    auto opened = OpenLibrary(library, m_programFolder);
    if (!opened) {
        qCWarning(lcTable) << "missing library" << library;
        if (m_missingLibrary) {
            m_missingLibrary(library);
        }
    }
    return opened;
}

bool CardPictureStore::LoadFaces(PictureSettings& settings) {
    bool ok = true;
    const CardSizeMode mode = CardSizeModeFor(m_scale.s);
    // An out-of-range style falls back to the own deck before any lookup.
    if (settings.deckStyle < 0 || settings.deckStyle > kMaxDeckStyle) {
        settings.deckStyle = 0;
    }
    DeckCodes codes = DeckCodesOf(settings.deckStyle);
    std::unique_ptr<ResourceLibrary> library;
    if (!codes.library.isEmpty()) {
        library = open(codes.library);
        // When the library is missing, empty codes select the program's own faces, and the
        // function returns false.
        if (!library) {
            settings.deckStyle = 0;
            codes = DeckCodes{};
            ok = false;
        }
    }
    // This is computed after any fallback, so the width matches the faces actually loaded.
    const bool wide = WideFacesOf(settings.deckStyle);

    for (int position = 1; position <= kFacePositions; ++position) {
        const CardCode code = FaceAtPosition(position);
        QImage face = loadCardPicture(FaceName(code, codes, mode), library.get());
        // The sixes are not dealt, and the libraries store them plain.
        if (library && position > 4) {
            InvertEllipse(face, LibraryFaceEllipse(mode, wide));
        }
        // Only Small mode is fitted to a fixed bitmap size; Scaled and Large keep the picture as
        // loaded.
        if (mode == CardSizeMode::Small) {
            face = FitTo(face, deviceSize(kSmallFace));
        }
        m_faces[position - 1] = premultiplied(face);
    }

    for (int suit = 1; suit <= 4; ++suit) {
        QImage small = LoadResourcePng(SuitSymbolName(suit, codes.symbols, false), library.get());
        if (!small.isNull()) {
            // Symbols are forced to 20 x 20 before the key colour is removed.
            small = small.size() == QSize(kSymbolSide, kSymbolSide)
                        ? small
                        : small.scaled(kSymbolSide, kSymbolSide);
            // For this one deck and suit, the area joined to the top-left corner is first filled
            // with the key colour, so KeyOutColour clears it too.
            if (settings.deckStyle == 26 && suit == 2) {
                FloodFill(small, QPoint(0, 0), kSymbolKeyColour);
            }
            small = KeyOutColour(small, kSymbolKeyColour);
        }
        m_smallSymbols[suit - 1] = premultiplied(small);
        m_largeSymbols[suit - 1] = premultiplied(
            LoadResourcePng(SuitSymbolName(suit, codes.symbols, true), library.get()));
    }
    // The library is closed before LoadBacks opens its own one.
    library.reset();

    // The cell changes with the face width and mode, so cached cells are stale. The result of
    // LoadBacks does not affect the value returned here.
    m_cell = CardCell::of(m_scale, wide);
    clearCellPictures();
    LoadBacks(settings);
    return ok;
}

bool CardPictureStore::LoadBacks(PictureSettings& settings) {
    if (settings.backStyle < 0 || settings.backStyle > kMaxBackStyle) {
        settings.backStyle = 0;
    }
    const BackSource source = BackSourceOf(settings.backStyle, m_cell.mode, m_cell.wideFaces);
    if (source.library.isEmpty()) {
        loadBacksFrom(nullptr, source);
        m_backStyle = settings.backStyle;
        return true;
    }
    const auto library = open(source.library);
    if (library) {
        loadBacksFrom(library.get(), source);
        m_backStyle = settings.backStyle;
        return true;
    }
    // With back style 0, the faces are reloaded as the own deck, and LoadFaces calls LoadBacks
    // again with deck and back both 0.
    const bool ownStyle = settings.backStyle == 0;
    settings.backStyle = 0;
    if (ownStyle) {
        // Only the narrow decks need backs from the library: keep faces and backs matching.
        settings.deckStyle = 0;
        LoadFaces(settings);
    } else {
        loadOwnBacks();
        m_backStyle = 0;
    }
    return false;
}

void CardPictureStore::loadOwnBacks() {
    // Asks for the wide, own source and drops its library name, so the backs come from the
    // program's resources.
    BackSource own = BackSourceOf(0, m_cell.mode, true);
    own.library.clear();
    loadBacksFrom(nullptr, own);
}

void CardPictureStore::loadBacksFrom(const ResourceLibrary* library, const BackSource& source) {
    // Slots beyond the new count are emptied so that no old backs remain.
    m_backs.fill(QImage());
    m_rotatedBacks.fill(QImage());
    m_backCount = source.count;
    for (int i = 1; i <= source.count; ++i) {
        QImage upright = loadCardPicture(BackName(i, source, false), library);
        QImage rotated = loadCardPicture(BackName(i, source, true), library);
        if (m_cell.mode == CardSizeMode::Small) {
            upright = FitTo(upright, deviceSize(kSmallFace));
            rotated = FitTo(rotated, deviceSize(kSmallRotatedBack));
        }
        m_backs[i - 1] = premultiplied(upright);
        m_rotatedBacks[i - 1] = premultiplied(rotated);
    }
    // Keeps the day's back inside the number just loaded.
    m_backOfTheDay = std::clamp(m_backOfTheDay, 1, m_backCount);
    clearCellPictures();
}

void CardPictureStore::ChooseBackOfTheDay(int isoWeekday, bool alwaysOne,
                                          QRandomGenerator& random) {
    // Styles 8..11 get a random back from 1..10, since the upper bound of bounded is exclusive.
    if (m_backStyle >= 8 && m_backStyle <= 11) {
        m_backOfTheDay = random.bounded(1, 11);
    } else if (alwaysOne) {
        m_backOfTheDay = 7;
    } else {
        m_backOfTheDay = std::clamp(isoWeekday, 1, 7);
    }
}

bool CardPictureStore::LoadBackground(PictureSettings& settings) {
    bool ok = true;
    // A plain cloth that already matches the table size and ratio is kept, unless the recording
    // cloth replaced it.
    if (!settings.pictureDesign && settings.backgroundPattern == 0 && !m_background.isNull() &&
        m_background.deviceIndependentSize() == QSizeF(m_scale.table) &&
        m_background.devicePixelRatio() == m_ratio && !m_recordingCloth) {
        return true;
    }
    m_recordingCloth = false;
    // A dense small table has the pixels of a large one, and takes its picture.
    const bool natural = m_scale.windowSize == kWindowSmall && m_ratio <= 1;
    const int pictureSize = natural ? kWindowSmall : kWindowLarge;
    BackgroundSource source = BackgroundSourceOf(
        settings.backgroundPattern, settings.backgroundColour, pictureSize, settings.pictureDesign);
    std::unique_ptr<ResourceLibrary> library;
    if (!source.library.isEmpty()) {
        library = open(source.library);
        // The settings are corrected to the plain pattern 2 with colour 0, or the design is
        // switched off, and the source is looked up again.
        if (!library) {
            ok = false;
            if (settings.pictureDesign) {
                settings.pictureDesign = false;
            } else {
                settings.backgroundPattern = 2;
                settings.backgroundColour = 0;
            }
            source = BackgroundSourceOf(2, 0, pictureSize, false);
        }
    }
    const QImage picture = LoadResourceJpeg(source.name, library.get());
    // Computed from the settings as they are after any correction.
    m_windowColour = varko::MainWindowColour(settings.backgroundPattern, settings.backgroundColour,
                                             settings.pictureDesign);

    m_background = QImage(deviceSize(m_scale.table), QImage::Format_ARGB32_Premultiplied);
    // The window colour shows wherever the picture is transparent or smaller than the table.
    m_background.fill(m_windowColour);
    if (!picture.isNull()) {
        QPainter p(&m_background);
        if (natural) {
            p.drawImage(0, 0, picture);
        } else {
            p.drawImage(0, 0, FitTo(picture, m_background.size()));
        }
    }
    // The ratio is set after painting, so drawing happened in device pixels.
    m_background.setDevicePixelRatio(m_ratio);
    return ok;
}

void CardPictureStore::LoadRecordingBackground() {
    const QImage picture = LoadResourcePng(QStringLiteral("GIFBackGr"), nullptr);
    // This flag makes the next LoadBackground rebuild the cloth instead of keeping this one.
    m_recordingCloth = true;
    m_background = QImage(deviceSize(m_scale.table), QImage::Format_ARGB32_Premultiplied);
    // The ratio is set before painting, so the painter works in table pixels. The picture is then
    // enlarged by the ratio, and smoothed.
    m_background.setDevicePixelRatio(m_ratio);
    m_background.fill(m_windowColour);
    QPainter p(&m_background);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, picture);
}

QImage CardPictureStore::BackgroundPiece(const QRect& rect) const {
    // The rectangle is in table pixels. At ratio 2, (10, 20, 30 x 40) copies (20, 40, 60 x 80).
    QImage piece = m_background.copy(QRect(
        QPoint(qRound(rect.x() * m_ratio), qRound(rect.y() * m_ratio)), deviceSize(rect.size())));
    piece.setDevicePixelRatio(m_ratio);
    return piece;
}

const QImage& CardPictureStore::FaceBitmap(CardCode code) const {
    const int position = FacePosition(code);
    // Position 0 marks a code with no face.
    return position == 0 ? nullImage() : m_faces[position - 1];
}

const QImage& CardPictureStore::FacePicture(CardCode code) const {
    return FaceBitmap(code);
}

const QImage& CardPictureStore::SuitSymbol(int suitIndex, bool large) const {
    if (suitIndex < 1 || suitIndex > 4) {
        return nullImage();
    }
    return large ? m_largeSymbols[suitIndex - 1] : m_smallSymbols[suitIndex - 1];
}

} // namespace varko
