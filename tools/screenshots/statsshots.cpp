// Screenshots of the statistics window over a sample history: a player's games against every
// kind of opponent over a few weeks, in two designs and in Japanese.

#include "shots.h"

#include "dresswindow.h"
#include "historyfolder.h"
#include "profileline.h"
#include "tformstats.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace varko {

namespace {

// Sixty-odd games of Anna's, with a few of the others' in between, in the order they were played.
void writeSampleHistory(const QString& programFolder) {
    const QString folder = QDir(programFolder).filePath(QStringLiteral("History"));
    std::uint32_t seed = 20261213;
    // A linear congruential generator with a fixed seed, so every run writes the same history.
    // Bits above the lowest eight are used because the low bits of this recurrence repeat quickly.
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(range));
    };
    std::int64_t club = 0, lan = 0;
    int clubGames = 0, lanGames = 0, tourRating = 1500;
    const QDateTime start(QDate(2026, 10, 20), QTime(19, 5));
    for (int game = 0; game < 64; ++game) {
        HistoryEntry e;
        // `kind` is 0 to 9. Values 0–3 and 9 are Anna against the computer (9 master, 2–3 expert,
        // 0–1 classic), 4–6 network games, 7 tournament games, and 8 a local game of Dmitri.
        const int kind = next(10);
        // A player who gets better: the margins lean upwards as the games go on.
        const int margin = next(361) - 200 + game * 3;
        e.result = margin;
        if (kind < 4 || kind == 9) {
            e.kind = HistoryKind::Local;
            e.computer = kind == 9   ? ComputerPlayer::Master
                         : kind >= 2 ? ComputerPlayer::Expert
                                     : ComputerPlayer::Classic;
            // `clubGames++` passes the number of earlier games. Club and network ratings are kept
            // in millionths and stored divided by 1e6.
            club = NewRatingMicro(clubGames++, club, margin);
            e.player = QStringLiteral("Anna").leftJustified(20);
            e.rating = double(club) / 1e6;
        } else if (kind < 7) {
            e.kind = HistoryKind::Net;
            lan = NewRatingMicro(lanGames++, lan, margin);
            e.player = QStringLiteral("Anna/Boris");
            e.rating = double(lan) / 1e6;
        } else if (kind == 7) {
            e.kind = HistoryKind::Tourney;
            // A zero margin counts as a loss here: the rating moves 16 points either way from
            // 1500.
            tourRating += margin > 0 ? 16 : -16;
            e.player = QStringLiteral("Anna/Clara");
            e.rating = tourRating;
        } else {
            e.kind = HistoryKind::Local;
            e.player = QStringLiteral("Dmitri").leftJustified(20);
            e.rating = -1.5;
        }
        // Games are 19 hours apart, so the 64 games span 63 × 19 = 1197 hours, about fifty days.
        const QDateTime when = start.addSecs(qint64(game) * 19 * 3600);
        AppendHistory(folder, e, HistoryStamp::at(when, QLocale(QLocale::German)));
    }
}

} // namespace

bool statsScreens(const QString& folder) {
    // One data folder serves all three shots; the history is written only on the first pass (see
    // the `History` check), so every picture shows the same games.
    QTemporaryDir data;
    bool ok = true;
    const struct {
        ShotDesign design;
        int language;
        const char* name;
    } shots[] = {{kShotDesigns[0], 0, "stats-purple"},
                 {kShotDesigns[2], 0, "stats-aristocratic"},
                 {kShotDesigns[3], 8, "stats-jap"}};
    for (const auto& shot : shots) {
        AppContext context;
        context.words = WordTable::builtIn();
        context.words.SetLanguage(shot.language);
        context.options.languageIndex = shot.language;
        context.graphics = WindowGraphics(LibraryFolder());
        context.pictures.setProgramFolder(LibraryFolder());
        useSampleClub(context, data.path());
        if (!QDir(data.path()).exists(QStringLiteral("History")))
            writeSampleHistory(data.path());
        context.options.purpleWindows = shot.design.purple;
        context.options.windowDesign = shot.design.gray;
        TFormStats window(data.path(), QStringLiteral("Anna"), context.words, context.pictures);
        DressWindow(context, window, {QStringLiteral("Stats"), QString()});
        window.show();
        // `TFormStats` is not a `TForm1`, so `settle` cannot be used. Twenty short rounds of event
        // processing let it lay out and paint before the grab.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ok &= saveWidget(window, QStringLiteral("%1/%2.png").arg(folder, QLatin1String(shot.name)));
        window.close();
    }
    return ok;
}

} // namespace varko
