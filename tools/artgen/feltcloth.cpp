#include "feltcloth.h"

#include "artsheet.h"
#include "painting.h"
#include "rounding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace varko {

namespace {

// Smooth noise on a coarse lattice of random values. Only the raw output of mt19937 is used,
// which the standard fixes, so every platform draws the same cloth.
class ValueNoise {
  public:
    ValueNoise(int columns, int rows, std::mt19937& random)
        : m_columns(columns + 2), m_rows(rows + 2), m_values(size_t(m_columns) * m_rows) {
        for (float& v : m_values)
            v = float(random() % 2001) / 1000.0f - 1.0f;
    }

    // x, y in lattice units.
    float at(float x, float y) const {
        const int ix = int(x), iy = int(y);
        const float fx = smooth(x - ix), fy = smooth(y - iy);
        const float top = lerp(value(ix, iy), value(ix + 1, iy), fx);
        const float bottom = lerp(value(ix, iy + 1), value(ix + 1, iy + 1), fx);
        return lerp(top, bottom, fy);
    }

  private:
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    float value(int x, int y) const {
        return m_values[size_t(std::min(y, m_rows - 1)) * m_columns + std::min(x, m_columns - 1)];
    }

    int m_columns;
    int m_rows;
    std::vector<float> m_values;
};

} // namespace

QImage drawFelt(int width, int height, double scale, unsigned seed) {
    std::mt19937 random(seed);
    const float coarseCell = float(90 * scale), fineCell = float(9 * scale);
    const ValueNoise coarse(int(width / coarseCell) + 1, int(height / coarseCell) + 1, random);
    const ValueNoise fine(int(width / fineCell) + 1, int(height / fineCell) + 1, random);

    QImage image(width, height, QImage::Format_RGB32);
    const float baseR = 30, baseG = 112, baseB = 54;
    const float cx = width / 2.0f, cy = height / 2.0f;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float dx = (x - cx) / cx, dy = (y - cy) / cy;
            // A soft lamp over the middle of the table: darker towards the edges and corners.
            const float vignette = 1.08f - 0.42f * (dx * dx * 0.8f + dy * dy) * 0.75f;
            const float mottle = 0.05f * coarse.at(x / coarseCell, y / coarseCell) +
                                 0.03f * fine.at(x / fineCell, y / fineCell);
            // Grain: a little per-pixel jitter, kept to a few levels so the cloth does not look
            // like static.
            const float grain = float(int(random() % 5) - 2) * 1.2f;
            const float k = vignette * (1 + mottle);
            auto channel = [&](float base) { return std::clamp(Round(base * k + grain), 0, 255); };
            line[x] = qRgb(channel(baseR), channel(baseG), channel(baseB));
        }
    }

    // Loose fibres lying on the cloth.
    QPainter p;
    beginPainting(p, image);
    const int fibres = int(width * height / 260);
    for (int i = 0; i < fibres; ++i) {
        const qreal x = random() % width, y = random() % height;
        const qreal angle = (random() % 6283) / 1000.0;
        const qreal length = (2 + random() % 6) * scale;
        const bool light = random() % 2;
        p.setPen(QPen(light ? QColor(150, 220, 160, 22) : QColor(0, 30, 10, 26), 0.6 * scale));
        p.drawLine(QPointF(x, y),
                   QPointF(x + length * std::cos(angle), y + length * std::sin(angle)));
    }
    p.end();
    return image;
}

void addTableCloth(ArtSheet& sheet) {
    sheet.add(QStringLiteral("FonG"), drawFelt(760, 500, 1.0, 20240611));
    sheet.add(QStringLiteral("FonGB"), drawFelt(1520, 1000, 2.0, 20240611));
}

} // namespace varko
