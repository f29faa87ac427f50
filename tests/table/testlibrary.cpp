/*
 * Builds a binary resource library for tests. write lists each added picture in a qrc, with its
 * picture name as the alias and a numbered PNG file beside it in the object's temporary folder,
 * then runs rcc --binary to produce the requested file. Any failure is reported through
 * ADD_FAILURE and a false return. Filled makes a single-colour ARGB32 image.
 */
#include "testlibrary.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <gtest/gtest.h>

namespace varko::test {

bool TestLibrary::write(const QString& file) {
    const QString qrc = m_work.filePath("library.qrc");
    {
        QFile out(qrc);
        if (!out.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "cannot write " << qrc.toStdString();
            return false;
        }
        QTextStream text(&out);
        text << "<RCC><qresource prefix=\"/\">\n";
        int n = 0;
        for (const Picture& p : m_pictures) {
            // Files are named p0.png, p1.png and so on by position, so picture names never have to
            // be valid file names.
            const QString png = QStringLiteral("p%1.png").arg(n++);
            p.image.save(m_work.filePath(png), "PNG");
            text << "<file alias=\"" << p.name << "\">" << png << "</file>\n";
        }
        text << "</qresource></RCC>\n";
    }
    QProcess rcc;
    rcc.setWorkingDirectory(m_work.path());
    // rcc runs in the work folder, so a relative output path lands there, not in the test's
    // current folder.
    rcc.start(QStringLiteral(VARKO_RCC), {"--binary", "-o", file, qrc});
    if (!rcc.waitForFinished(60000) || rcc.exitCode() != 0) {
        ADD_FAILURE() << "rcc failed: " << rcc.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

QImage Filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace varko::test
