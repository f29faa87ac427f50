#include "photos.h"

#include "serverlog.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace varko {

bool StorePhoto(const QString& dataDir, const QString& nick, const QByteArray& jpeg) {
    if (jpeg.isEmpty() || jpeg.size() > kMaxPhotoBytes)
        return false;
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    // A small file can claim a huge picture; refuse before decoding it.
    const QSize claimed = reader.size();
    if (!reader.canRead() || !claimed.isValid() || claimed.width() > 4000 ||
        claimed.height() > 4000)
        return false;
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    const QImage fitted =
        image.scaled(200, 250, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const QImage photo =
        fitted.copy((fitted.width() - 200) / 2, (fitted.height() - 250) / 2, 200, 250);

    const QString folder = dataDir + "/avatars";
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(folder + "/" + nick + ".jpg");
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(85);
    if (!writer.write(photo) || !file.commit()) {
        qCWarning(lcServer) << "cannot store the photo of" << nick << writer.errorString();
        return false;
    }
    return true;
}

} // namespace varko
