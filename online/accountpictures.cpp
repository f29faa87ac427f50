/*
 * Gives the account windows their small pictures. Most functions first ask the picture cache for a
 * picture by name and, only when that comes back null, paint their own with QPainter on a
 * transparent canvas. A state star from the cache may hold several square animation frames side by
 * side, and one of them is cut out. FramedPhoto and ProfileFieldIcon paint nothing of their own:
 * the first returns the bare photo when the frame is missing, and the second returns a null image.
 */
#include "accountpictures.h"

#include "picturecache.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varko {

namespace {

// The transparent fill matters because a new QImage's pixels are uninitialised, and the shapes
// drawn later leave the corners untouched.
QImage Canvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Own(const PictureCache& pictures, const QString& name) {
    return pictures.picture(name);
}

// A five-pointed star traced through ten points that alternate between radius 15 and radius 6.5.
// It starts straight up at angle -π/2 and steps 36° each time, and a centre y of 16.5 shifts it
// down half a pixel.
QImage Star(QColor colour) {
    QImage image = Canvas(QSize(32, 32));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? 6.5 : 15.0;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(16 + radius * std::cos(angle), 16.5 + radius * std::sin(angle));
        // The first point starts the path, and each later point adds an edge to it.
        i ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    p.setPen(QPen(colour.darker(160), 1.2));
    p.setBrush(colour);
    p.drawPath(path);
    return image;
}

QImage Lamp(QColor colour) {
    QImage image = Canvas(QSize(24, 24));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(9, 9), 12);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(180), 1));
    p.setBrush(glow);
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    return image;
}

QImage Face(bool man) {
    QImage image = Canvas(QSize(16, 16));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(man ? QColor(40, 90, 190) : QColor(200, 60, 130));
    p.drawEllipse(QRectF(4.5, 1, 7, 7));
    p.drawRoundedRect(QRectF(2.5, 9, 11, 7), 3, 3);
    return image;
}

} // namespace

QImage StarPicture(AccountState state, const PictureCache& pictures, int frame) {
    const QString name = StarPictureName(state);
    if (QImage own = Own(pictures, name); !own.isNull()) {
        // Frames are squares as wide as the image is tall. A 96 x 32 picture holds 3 frames, so
        // frame 4 picks 4 % 3 = 1, the square from x 32 to 63. A picture narrower than it is tall
        // still counts as one frame, and a negative frame counts as 0.
        const int side = own.height();
        const int frames = std::max(1, own.width() / std::max(1, side));
        return own.copy(side * (std::max(0, frame) % frames), 0, side, side);
    }
    switch (state) {
    case AccountState::SignedIn:
        return Star(QColor(240, 200, 16));
    case AccountState::Rated:
        return Star(QColor(24, 176, 48));
    case AccountState::SignedOut:
        break;
    }
    // SignedOut, and any value the switch does not name, gets the red star.
    return Star(QColor(224, 24, 24));
}

QImage LampPicture(int check, const PictureCache& pictures) {
    static const char* const names[] = {"LampR24", "LampY24", "LampG24"};
    // check is clamped to 1..3, so 0 or less shows red and 4 or more shows green.
    const int index = qBound(1, check, 3) - 1;
    if (QImage own = Own(pictures, QLatin1String(names[index])); !own.isNull())
        return own;
    const QColor colours[] = {QColor(224, 24, 24), QColor(240, 200, 16), QColor(24, 176, 48)};
    return Lamp(colours[index]);
}

QImage FacePicture(char sex, const PictureCache& pictures) {
    // Any sex other than 'M' gets the woman's picture.
    const bool man = sex == 'M';
    if (QImage own =
            Own(pictures, man ? QStringLiteral("FaceMan16") : QStringLiteral("FaceWoman16"));
        !own.isNull())
        return own;
    return Face(man);
}

QImage NoPhotoPicture(char sex, const PictureCache& pictures) {
    const bool man = sex == 'M';
    if (QImage own = Own(pictures, man ? QStringLiteral("GAcNoM") : QStringLiteral("GAcNoF"));
        !own.isNull())
        return own;
    // Painted at kPhotoSize: a grey ground with a head ellipse and rounded shoulders, tinted by
    // sex.
    QImage image(kPhotoSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xdd, 0xdd, 0xe4));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(man ? QColor(150, 165, 200) : QColor(205, 160, 185));
    p.drawEllipse(QRectF(60, 40, 80, 90));
    p.drawRoundedRect(QRectF(30, 145, 140, 120), 40, 40);
    return image;
}

QImage FramedPhoto(const QImage& photo, const PictureCache& pictures) {
    const QImage frame = Own(pictures, QStringLiteral("GAcFrame"));
    if (frame.isNull())
        return photo;
    // Converting the frame lets the painter draw on it in a known format, whatever format the
    // cached picture has.
    QImage framed = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&framed);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn under the frame, so the moulding's inner edge lies over the photo's border.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    // The photo is scaled into the kPhotoSize rectangle at kPhotoInFrame, whatever its own size.
    p.drawImage(QRect(kPhotoInFrame, kPhotoSize), photo);
    return framed;
}

QImage ProfileFieldIcon(std::size_t field, const PictureCache& pictures) {
    // In the order of kInfoFields.
    static const char* const names[] = {
        "GAcName1",    "GAcName2",   "GAcAbout",      "GAcTelephone", "GAcEMail",
        "GAcSkype",    "GAcWebSite", "GAcOK",         "GAcVK",        "GAcTelegram",
        "GAcFaceBook", "GAcTwitter", "GAcInstagramm", "GAcYouTube"};
    static_assert(std::size(names) == kInfoFields.size());
    // An index past the table gives a null image instead of a read outside the array.
    return field < std::size(names) ? Own(pictures, QLatin1String(names[field])) : QImage();
}

QImage AccountIcon(const PictureCache& pictures) {
    if (QImage own = Own(pictures, QStringLiteral("Account48")); !own.isNull())
        return own;
    // Without its own picture, the painted 16 x 16 man's face is scaled up to 48 x 48.
    return Face(true).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace varko
