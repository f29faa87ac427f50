// Lays the installed club files into the program's folder: five empty profiles, ten starting
// entries of the top ten and a valid checksum. A file that is already there is left alone, so
// that rebuilding never wipes the records of games played from the build folder.

#include "clubfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace varko;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: varko-clubgen <program folder>\n");
        return 2;
    }
    const QString folder = args[1];
    if (!QDir().mkpath(folder))
        return 1;
    const std::array<TopTenEntry, 10> local = StartingTopTen();
    std::array<TopTenEntry, 10> lan = local;
    for (std::size_t i = 0; i < lan.size(); ++i)
        lan[i].total = local[i].total / 2;
    for (const auto& [name, entries] : {std::pair{QStringLiteral("Varko.clb"), local},
                                        std::pair{QStringLiteral("Varko.net"), lan}}) {
        const QString path = folder + u'/' + name;
        if (QFileInfo::exists(path))
            continue;
        if (!WriteClubFile(path, NewClubFile(entries))) {
            std::fprintf(stderr, "varko-clubgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
