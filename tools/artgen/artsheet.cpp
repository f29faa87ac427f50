#include "artsheet.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace varko {

void ArtSheet::add(const QString& name, const QImage& image, Stored format) {
    if (image.isNull() || !m_pictures.emplace(name, image).second) {
        std::fprintf(stderr, "picture %s is empty or drawn twice\n", qPrintable(name));
        std::abort();
    }
    m_formats[name] = format;
}

bool ArtSheet::write(const QString& dir, const QString& qrcName, const QString& prefix) const {
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
        return false;
    }
    QString qrc =
        QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"%1\">\n")
            .arg(prefix);
    for (const auto& [name, image] : m_pictures) {
        const bool jpeg = m_formats.at(name) == Stored::Jpeg;
        const QString file = name + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
        QImageWriter writer(dir + QLatin1Char('/') + file, jpeg ? "jpeg" : "png");
        // JPEG good enough that fine grain survives; PNG with fast zlib settings, since the
        // build regenerates everything and the resource compiler stores the bytes as they are.
        writer.setQuality(jpeg ? 90 : 60);
        if (!writer.write(jpeg ? image.convertToFormat(QImage::Format_RGB32) : image)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file),
                         qPrintable(writer.errorString()));
            return false;
        }
        qrc += QStringLiteral("  <file alias=\"%1\">%2</file>\n").arg(name, file);
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");

    // The collection is written last and atomically, so that an interrupted run never leaves a
    // collection that names pictures which are missing.
    QSaveFile out(dir + QLatin1Char('/') + qrcName);
    if (!out.open(QIODevice::WriteOnly) || out.write(qrc.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(qrcName));
        return false;
    }
    return true;
}

QImage ArtSheet::contactSheet(int pageWidth) const {
    // Lay the pictures out in rows, each picture no larger than a cell, its name below.
    const int cell = 170;
    const int label = 14;
    const int gap = 8;
    const int perRow = std::max(1, pageWidth / (cell + gap));
    const int rows = (static_cast<int>(m_pictures.size()) + perRow - 1) / perRow;
    QImage page(pageWidth, rows * (cell + label + gap) + gap, QImage::Format_ARGB32_Premultiplied);
    page.fill(QColor(96, 104, 112));
    QPainter p(&page);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    int i = 0;
    for (const auto& [name, image] : m_pictures) {
        const int x = gap + (i % perRow) * (cell + gap);
        const int y = gap + (i / perRow) * (cell + label + gap);
        QSize shown = image.size();
        if (shown.width() > cell || shown.height() > cell)
            shown.scale(cell, cell, Qt::KeepAspectRatio);
        p.drawImage(
            QRect(QPoint(x + (cell - shown.width()) / 2, y + (cell - shown.height()) / 2), shown),
            image);
        p.setPen(Qt::white);
        p.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter,
                   QStringLiteral("%1 %2x%3").arg(name).arg(image.width()).arg(image.height()));
        ++i;
    }
    return page;
}

namespace {

// The offscreen platform looks for a per-user runtime folder that build machines often lack;
// that is harmless here, and the notice would only clutter every build log.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int RunArtGenerator(int argc, char* argv[], const char* tool, const QString& qrcName,
                    const QString& prefix, const std::function<void(ArtSheet&)>& draw) {
    // Text needs a font database, and that needs a platform; the build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--contact-sheet"))) {
        std::fprintf(stderr, "usage: %s <output folder> [--contact-sheet <file.png>]\n", tool);
        return 2;
    }
    ArtSheet sheet;
    draw(sheet);
    if (!sheet.write(args[1], qrcName, prefix))
        return 1;
    if (args.size() == 4 && !sheet.contactSheet(1800).save(args[3])) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(args[3]));
        return 1;
    }
    return 0;
}

} // namespace varko
