/*
 * Turns a list of frames into the bytes of one looping GIF. EncodeGifAnimation opens a giflib
 * writer that appends into a QByteArray, then writes the screen description and the loop block. It
 * hands each frame to putFrame, which cuts the frame to the screen, quantises it to a palette of
 * its own, and writes its control block, colour map and rows. Any failing giflib call makes the
 * result empty.
 */
#include "gifencoder.h"

#include "colourquantiser.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace varko {

namespace {

// Output callback for giflib: UserData is the QByteArray given to EGifOpen, and returning the full
// length tells giflib every byte was taken.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

struct MapCloser {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The application block that makes viewers play the animation over and over.
bool putLoopBlock(GifFileType* gif) {
    // The three data bytes are sub-block 1 followed by a repeat count of 0 in low-byte-first
    // order, which means repeat forever.
    static const GifByteType name[] = "NETSCAPE2.0";
    static const GifByteType repeatAlways[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, name) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, repeatAlways) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, QSize screen, const GifFrame& frame) {
    // Only the part on the screen is written. A 20×20 frame at (90, 40) on a 100×50 screen becomes
    // area (90, 40, 10, 10), cut from the picture at (0, 0). A frame wholly off screen writes
    // nothing and still counts as success.
    const QRect area = QRect(frame.at, frame.picture.size()) & QRect(QPoint(0, 0), screen);
    if (area.isEmpty())
        return true;
    const IndexedPicture indexed =
        QuantisePicture(frame.picture.copy(QRect(area.topLeft() - frame.at, area.size())));

    GraphicsControlBlock control{};
    // Frames are left in place, so the next frame's see-through pixels show this one.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    // Milliseconds round to hundredths: 1000 gives 100, and 4 gives 0, which is raised to 1.
    control.DelayTime = std::clamp((frame.delayMs + 5) / 10, 1, 65535);
    control.TransparentColor =
        indexed.transparent >= 0 ? indexed.transparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
        return false;

    std::vector<GifColorType> colours;
    for (QRgb c : indexed.palette)
        colours.push_back(
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
    const std::unique_ptr<ColorMapObject, MapCloser> map(
        GifMakeMapObject(int(colours.size()), colours.data()));
    if (!map || EGifPutImageDesc(gif, area.x(), area.y(), area.width(), area.height(), false,
                                 map.get()) != GIF_OK)
        return false;
    // EGifPutLine takes a non-const line, so each row is copied into a buffer of its own.
    std::vector<GifPixelType> row(size_t(indexed.width));
    for (int y = 0; y < indexed.height; ++y) {
        const auto* from = indexed.pixels.data() + size_t(y) * size_t(indexed.width);
        std::copy(from, from + indexed.width, row.begin());
        if (EGifPutLine(gif, row.data(), indexed.width) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

QByteArray EncodeGifAnimation(QSize screen, const std::vector<GifFrame>& frames) {
    if (frames.empty() || screen.isEmpty())
        return {};
    QByteArray bytes;
    int error = 0;
    GifHandle gif(EGifOpen(&bytes, appendBytes, &error));
    if (!gif)
        return {};
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), screen.width(), screen.height(), 8, 0, nullptr) != GIF_OK ||
        !putLoopBlock(gif.get()))
        return {};
    for (const GifFrame& frame : frames)
        if (!putFrame(gif.get(), screen, frame))
            return {};
    // Closing writes the trailer; only a complete file counts.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) != GIF_OK)
        return {};
    return bytes;
}

} // namespace varko
