#include "photos.h"

#include "jpegshape.h"
#include "serverlog.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace varko {

namespace {

constexpr QSize kPhotoSize(200, 250);

} // namespace

std::optional<QByteArray> FitPhoto(const QByteArray& jpeg) {
    if (jpeg.isEmpty() || jpeg.size() > kMaxPhotoBytes)
        return std::nullopt;
    // A small file can claim a huge picture, and a cut-off one decodes as grey without an
    // error: both are refused before decoding.
    const auto shape = ReadJpegShape(jpeg);
    if (!shape || !shape->whole || shape->size.width() > kMaxPhotoSide ||
        shape->size.height() > kMaxPhotoSide)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead() || reader.size() != shape->size)
        return std::nullopt;
    // Decoded straight at the size the photo is cut from, which spares most of the work for a
    // large picture.
    const QSize covering = shape->size.scaled(kPhotoSize, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(covering);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (image.size() != covering)
        image = image.scaled(covering, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage photo = image
                             .copy((covering.width() - kPhotoSize.width()) / 2,
                                   (covering.height() - kPhotoSize.height()) / 2,
                                   kPhotoSize.width(), kPhotoSize.height())
                             .convertToFormat(QImage::Format_RGB32);
    QByteArray fitted;
    QBuffer out(&fitted);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(85);
    if (!writer.write(photo))
        return std::nullopt;
    return fitted;
}

bool StoreFittedPhoto(const QString& dataDir, const QString& nick, const QByteArray& fitted) {
    const QString folder = dataDir + "/avatars";
    if (fitted.isEmpty() || !QDir().mkpath(folder))
        return false;
    QSaveFile file(folder + "/" + nick + ".jpg");
    if (!file.open(QIODevice::WriteOnly) || file.write(fitted) != fitted.size() || !file.commit()) {
        qCWarning(lcServer) << "cannot store the photo of" << nick << file.errorString();
        return false;
    }
    return true;
}

} // namespace varko
