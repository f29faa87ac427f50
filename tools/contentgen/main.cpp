// varko-contentgen: writes the default data folder of varko-server: the news page, the list of
// the other games with banners and pages, the music, the radio station list and the stations'
// track lists. The libraries offered for download are copied in by the build beside them.
//
//   varko-contentgen <output folder> <render cache folder> <lame>

#include "banners.h"
#include "catalogue.h"
#include "documents.h"
#include "musicrender.h"
#include "tunes.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

using namespace varko::contentgen;

namespace {

bool fail(const QString& reason) {
    std::fprintf(stderr, "varko-contentgen: %s\n", qPrintable(reason));
    return false;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// Folders the generator owns are emptied first, so a renamed tune or game leaves nothing behind.
bool freshFolder(const QDir& out, const QString& name) {
    QDir folder(out.filePath(name));
    if ((folder.exists() && !folder.removeRecursively()) || !out.mkpath(name))
        return fail(QStringLiteral("cannot empty %1").arg(folder.path()));
    return true;
}

bool generate(const QDir& out, const QString& cacheDir, const QString& lame) {
    for (const char* name : {"games", "music", "radio"})
        if (!freshFolder(out, QString::fromLatin1(name)))
            return false;
    if (!out.mkpath(QStringLiteral("downloads")) ||
        !writeFile(out.filePath(QStringLiteral("news.html")), NewsPage()) ||
        !writeFile(out.filePath(QStringLiteral("games/list.txt")), GameListDocument(SisterGames())))
        return false;
    for (const SisterGame& game : SisterGames()) {
        const QString stem = out.filePath(QStringLiteral("games/") + game.page);
        if (!DrawBanner(game).save(stem + QStringLiteral(".png")))
            return fail(QStringLiteral("cannot write the banner of %1").arg(game.name));
        if (!writeFile(stem + QStringLiteral(".html"), GamePage(game)))
            return false;
    }
    const std::vector<Tune> tunes = composeTunes();
    for (const Tune& tune : tunes) {
        QString error;
        const QString target =
            out.filePath(QStringLiteral("music/") + QString::fromStdString(tune.fileName()));
        if (!RenderTuneToMp3(tune, lame, cacheDir, target, &error))
            return fail(error);
    }
    for (const Station& station : Stations()) {
        const QByteArray tracks = StationTracks(station, tunes);
        if (tracks.isEmpty())
            return fail(
                QStringLiteral("station %1 names a tune that does not exist").arg(station.key));
        if (!writeFile(out.filePath(QStringLiteral("radio/%1.txt").arg(station.key)), tracks))
            return false;
    }
    return writeFile(out.filePath(QStringLiteral("downloads/QelRadio.rad")),
                     StationList(Stations()));
}

} // namespace

int main(int argc, char* argv[]) {
    // The banners are painted, which needs a GUI application; the build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: varko-contentgen <output folder> <render cache> <lame>\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(args[1])) {
        fail(QStringLiteral("cannot create %1").arg(args[1]));
        return 1;
    }
    return generate(out, args[2], args[3]) ? 0 : 1;
}
