/*
 * Turns a picture into palette indices, one byte per pixel. It first tries to give each distinct
 * opaque colour its own entry in first-seen order. If that overflows, it median-cuts 5-bit colour
 * bins into boxes and takes one shade per box. Both paths write see-through pixels as 0; those are
 * then rewritten to a transparent entry added at the end, and the palette is padded to a power of
 * two.
 */
#include "colourquantiser.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace varko {

namespace {

// The most colours an 8-bit index can address.
constexpr int kMaxColours = 256;

bool seeThrough(QRgb c) {
    // Alpha below 128 is see-through; neither palette builder counts such pixels.
    return qAlpha(c) < 128;
}

// Colours are binned at 5 bits a channel for the median cut: 32768 bins.
constexpr int binOf(QRgb c) {
    // Red goes to bits 10 to 14, green to 5 to 9, blue to 0 to 4: (255, 128, 8) gives 31·1024 +
    // 16·32 + 1 = 32257.
    return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
}

struct Bin {
    // The sums keep full 8-bit channels, so a palette shade is the true mean and not the bin's
    // centre.
    std::uint32_t count = 0;
    std::uint64_t r = 0, g = 0, b = 0;
};

struct Box {
    std::vector<int> bins; // indices of used bins
    std::uint64_t pixels = 0;
    int longestAxis = 0;
    int range = 0;
};

int channelOf(int bin, int axis) {
    // Axis 0 is red, 1 green, 2 blue, matching the bit layout of binOf.
    return (bin >> (10 - 5 * axis)) & 31;
}

void measure(Box& box, const std::vector<Bin>& bins) {
    std::array<int, 3> low{31, 31, 31}, high{0, 0, 0};
    box.pixels = 0;
    for (int bin : box.bins) {
        box.pixels += bins[bin].count;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], channelOf(bin, axis));
            high[axis] = std::max(high[axis], channelOf(bin, axis));
        }
    }
    // Starting at −1 makes the first axis always set longestAxis; a box of one bin ends with range
    // 0.
    box.range = -1;
    for (int axis = 0; axis < 3; ++axis)
        if (high[axis] - low[axis] > box.range) {
            box.range = high[axis] - low[axis];
            box.longestAxis = axis;
        }
}

int paletteSizeFor(int colours) {
    // The smallest power of two that is at least colours, never below 2: 1 gives 2, 3 gives 4, 200
    // gives 256.
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

// Few colours: each keeps its exact value. Empty when there are more than 256.
bool exactPalette(const QImage& image, int maxColours, IndexedPicture& out) {
    QHash<QRgb, std::uint8_t> index;
    std::vector<QRgb> colours;
    // The last colour and its index skip the hash lookup while a run of equal pixels continues.
    QRgb last = 0;
    std::uint8_t lastIndex = 0;
    bool haveLast = false;
    std::uint8_t* to = out.pixels.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (seeThrough(line[x])) {
                *to++ = 0;
                continue;
            }
            // The alpha byte is forced to 255, so pixels that differ only in alpha share one
            // entry.
            const QRgb c = line[x] | 0xFF000000u;
            if (!haveLast || c != last) {
                auto it = index.constFind(c);
                if (it == index.constEnd()) {
                    // Fails as soon as one colour more than maxColours appears. The indices
                    // written so far are all overwritten by medianCut.
                    if (int(colours.size()) == maxColours)
                        return false;
                    it = index.insert(c, std::uint8_t(colours.size()));
                    colours.push_back(c);
                }
                last = c;
                lastIndex = *it;
                haveLast = true;
            }
            *to++ = lastIndex;
        }
    }
    out.palette = std::move(colours);
    return true;
}

void medianCut(const QImage& image, int maxColours, IndexedPicture& out) {
    std::vector<Bin> bins(32768);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (seeThrough(line[x]))
                continue;
            Bin& bin = bins[size_t(binOf(line[x]))];
            ++bin.count;
            bin.r += qRed(line[x]);
            bin.g += qGreen(line[x]);
            bin.b += qBlue(line[x]);
        }
    }
    std::vector<Box> boxes(1);
    for (int i = 0; i < int(bins.size()); ++i)
        if (bins[size_t(i)].count > 0)
            boxes[0].bins.push_back(i);
    if (boxes[0].bins.empty())
        return;
    measure(boxes[0], bins);

    while (int(boxes.size()) < maxColours) {
        // The box whose pixels stray furthest from one shade in all is cut: its pixels times
        // the square of its widest range. A few stray pixels of edges do not take palette
        // entries from the large areas that the eye compares from frame to frame.
        auto weight = [](const Box& box) {
            // Pixels times range squared: 1000 pixels with range 4 weigh 16000, 10 pixels with
            // range 30 weigh 9000, so the first box is cut.
            return box.pixels * std::uint64_t(box.range * box.range);
        };
        auto widest = std::max_element(boxes.begin(), boxes.end(), [&](const Box& a, const Box& b) {
            return weight(a) < weight(b);
        });
        // A box has pixels whenever it has bins, so the heaviest box has range 0 only when every
        // box is a single bin and none can be cut.
        if (widest->range <= 0)
            break;
        Box& box = *widest;
        const int axis = box.longestAxis;
        std::sort(box.bins.begin(), box.bins.end(),
                  [axis](int a, int b) { return channelOf(a, axis) < channelOf(b, axis); });
        // Cut at the median pixel, but never leave either half empty.
        std::uint64_t seen = 0;
        size_t cut = 1;
        // The loop stops before the last bin and cut starts at 1, so each half keeps at least one
        // bin. Counts 5, 1, 1, 3 (10 pixels) stop at the first bin, since 5 × 2 ≥ 10: cut = 1.
        for (size_t i = 0; i + 1 < box.bins.size(); ++i) {
            seen += bins[size_t(box.bins[i])].count;
            cut = i + 1;
            if (seen * 2 >= box.pixels)
                break;
        }
        Box upper;
        upper.bins.assign(box.bins.begin() + std::ptrdiff_t(cut), box.bins.end());
        box.bins.resize(cut);
        // Both halves are measured before push_back, because push_back can move the boxes and
        // leave the reference box dangling.
        measure(box, bins);
        measure(upper, bins);
        boxes.push_back(std::move(upper));
    }

    // Maps each used bin to its box. Every opaque pixel falls in a used bin, so the zeros of
    // unused bins are never read.
    std::vector<std::uint8_t> binIndex(bins.size(), 0);
    out.palette.assign(boxes.size(), qRgb(0, 0, 0));
    // A rounded mean; n is never 0, because every box holds pixels.
    auto meanOf = [](std::uint64_t sum, std::uint64_t n) { return int((sum + n / 2) / n); };
    for (size_t k = 0; k < boxes.size(); ++k) {
        Bin total;
        int dominant = boxes[k].bins.front();
        for (int bin : boxes[k].bins) {
            const Bin& b = bins[size_t(bin)];
            total.r += b.r;
            total.g += b.g;
            total.b += b.b;
            total.count += b.count;
            if (b.count > bins[size_t(dominant)].count)
                dominant = bin;
            binIndex[size_t(bin)] = std::uint8_t(k);
        }
        // A flat area (the cloth, a plate) that fills most of its box keeps its own shade, so
        // that it looks the same in every frame whatever else the frame holds.
        const Bin& main = bins[size_t(dominant)];
        // If one bin holds more than half the box's pixels (600 of 1000), its own mean is the
        // shade; otherwise the mean of the whole box is.
        const Bin& shade = std::uint64_t(main.count) * 2 > total.count ? main : total;
        out.palette[k] = qRgb(meanOf(shade.r, shade.count), meanOf(shade.g, shade.count),
                              meanOf(shade.b, shade.count));
    }
    std::uint8_t* to = out.pixels.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++to)
            *to = seeThrough(line[x]) ? 0 : binIndex[size_t(binOf(line[x]))];
    }
}

} // namespace

IndexedPicture QuantisePicture(const QImage& picture) {
    IndexedPicture out;
    // A null picture gives 0 × 0, an empty palette and transparent = −1.
    if (picture.isNull())
        return out;
    // Converting makes every scanline 32-bit QRgb with straight, not premultiplied, alpha, so the
    // half-alpha test reads the real value.
    const QImage image = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32);
    out.width = image.width();
    out.height = image.height();
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    // See-through pixels take one entry of the palette.
    const int maxColours = image.hasAlphaChannel() ? kMaxColours - 1 : kMaxColours;
    if (!exactPalette(image, maxColours, out))
        medianCut(image, maxColours, out);
    if (image.hasAlphaChannel()) {
        // The transparent entry follows the colours: 40 colours give index 40, a palette of 41,
        // padded to 64. It is added whenever the format has alpha, even if no pixel is
        // see-through.
        out.transparent = int(out.palette.size());
        out.palette.push_back(qRgb(0, 0, 0));
        std::uint8_t* to = out.pixels.data();
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x, ++to)
                if (seeThrough(line[x]))
                    *to = std::uint8_t(out.transparent);
        }
    }
    out.palette.resize(size_t(paletteSizeFor(int(out.palette.size()))), qRgb(0, 0, 0));
    return out;
}

} // namespace varko
