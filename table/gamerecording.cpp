/*
 * Records table frames for an animated GIF. start resets everything. Each CaptureFrame converts
 * the picture to RGB32 and crops it to the first frame's size; after the first frame it keeps only
 * the rectangle that changed, with unchanged pixels made see-through. finish gives the last frame
 * its own delay and hands the list over.
 */
#include "gamerecording.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace varko {

namespace {

// The rectangle of `after`, in which the pixels equal to `before` are see-through: they compress
// to almost nothing.
QImage changedPixels(const QImage& before, const QImage& after, const QRect& rect) {
    // ARGB32 lets unchanged pixels be 0, fully transparent, while changed pixels get alpha 255.
    QImage piece(rect.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rect.height(); ++y) {
        const auto* a =
            reinterpret_cast<const QRgb*>(before.constScanLine(rect.top() + y)) + rect.left();
        const auto* b =
            reinterpret_cast<const QRgb*>(after.constScanLine(rect.top() + y)) + rect.left();
        auto* to = reinterpret_cast<QRgb*>(piece.scanLine(y));
        for (int x = 0; x < rect.width(); ++x)
            to[x] = a[x] == b[x] ? 0u : (b[x] | 0xFF000000u);
    }
    return piece;
}

} // namespace

void GameRecording::start(int delayMs) {
    m_running = true;
    m_delayMs = delayMs;
    // An empty size lets the next first frame set it.
    m_screen = {};
    m_previous = {};
    m_frames.clear();
}

bool GameRecording::CaptureFrame(const QImage& picture) {
    // Returns false when no frame is stored: not started, a null picture, the limit reached, or
    // nothing changed.
    if (!m_running || picture.isNull() || frameCount() >= kMaxFrames)
        return false;
    QImage now = picture.convertToFormat(QImage::Format_RGB32);
    if (m_frames.empty())
        m_screen = now.size();
    else if (now.size() != m_screen)
        now = now.copy(QRect(QPoint(0, 0), m_screen));
    QRect changed(QPoint(0, 0), m_screen);
    if (!m_frames.empty()) {
        changed = ChangedRect(m_previous, now);
        if (changed.isEmpty())
            return false;
    }
    // The first frame is the whole picture at (0,0); later ones are only the changed piece, placed
    // at its corner.
    m_frames.push_back(GifFrame{m_frames.empty() ? now : changedPixels(m_previous, now, changed),
                                changed.topLeft(), m_delayMs});
    // The full picture is kept, since the next difference is taken against it and not against the
    // stored piece.
    m_previous = now;
    return true;
}

std::vector<GifFrame> GameRecording::finish() {
    m_running = false;
    m_previous = {};
    if (!m_frames.empty())
        m_frames.back().delayMs = kLastFrameMs;
    // Hands the frames over and leaves the list empty for the next start.
    return std::exchange(m_frames, {});
}

QRect ChangedRect(const QImage& before, const QImage& after) {
    // Pictures that cannot be compared row by row as 32-bit pixels count as changed everywhere.
    if (before.size() != after.size() || before.format() != after.format() || before.depth() != 32)
        return after.rect();
    const int width = after.width();
    const size_t rowBytes = size_t(width) * 4;
    auto rowDiffers = [&](int y) {
        return std::memcmp(before.constScanLine(y), after.constScanLine(y), rowBytes) != 0;
    };
    int top = 0;
    while (top < after.height() && !rowDiffers(top))
        ++top;
    if (top == after.height())
        return {};
    int bottom = after.height() - 1;
    // No bound is needed here: row top differs, so the search stops there at the latest.
    while (!rowDiffers(bottom))
        --bottom;
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(after.constScanLine(y));
        int x = 0;
        // The scan stops at the best left found so far, because later rows can only widen the
        // rectangle; the same holds for right.
        while (x < left && a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = width - 1;
        while (x > right && a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    // Both corners are inclusive: if only pixel (5,7) changed, the result is a 1 × 1 rectangle at
    // (5,7).
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QString RecordingFileName(const QDateTime& when, int number) {
    QString name = when.toString(QStringLiteral("yyyy.MM.dd-HH.mm.ss"));
    // Numbers from 2 on add a suffix, such as "-2", before the extension; number 1 adds nothing.
    if (number > 1)
        name += u'-' + QString::number(number);
    return name + QStringLiteral(".gif");
}

} // namespace varko
