// skylore-artwork: draws every picture of the ticket tutorial, the carriage booklet, the
// program's icons, the state maps and the start page from the shapes and texts kept here and
// the geometry the node tools project, and writes them into the repository. Run it with the
// offscreen platform so that nothing depends on a display:
//   QT_QPA_PLATFORM=offscreen skylore-artwork <repository root> [--check <directory>]
//       [--geometry <directory>]
// --check also writes the blank and sample tickets with the tutorial's markers drawn over them.
// --geometry names where the node tools wrote maps.json and start.json (by default
// build-artwork/geometry under the root, where they write it).
#include "Booklet.h"
#include "Icons.h"
#include "Maps.h"
#include "Output.h"
#include "Ticket.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

#include <omp.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // libimagequant sums its colour clusters per thread; one thread makes the palettes the
    // same on every machine, whatever its number of cores.
    omp_set_num_threads(1);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || !QFileInfo(QDir(args[1]).filePath("tools/artwork")).isDir()) {
        std::fprintf(stderr, "usage: skylore-artwork <repository root> [--check <directory>] "
                             "[--geometry <directory>]\n");
        return 2;
    }
    // Another family standing in would change every picture: refuse rather than drift.
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            std::fprintf(stderr, "%s is not installed (Debian: fonts-liberation2)\n", family);
            return 1;
        }
    const QString root = args[1];
    const QString textDir = QDir(root).filePath("tools/artwork/text");
    const int geometry = args.indexOf("--geometry");
    const QString geometryDir = geometry > 0 && geometry + 1 < args.size()
                                    ? args[geometry + 1]
                                    : QDir(root).filePath("build-artwork/geometry");
    try {
        artwork::Output out(root);
        artwork::writeTicketPictures(out, textDir);
        artwork::writeBookletPictures(out, textDir);
        artwork::writeIcons(out);
        artwork::writeStateMaps(out, geometryDir);
        artwork::writeStartPicture(out, geometryDir);
        const int check = args.indexOf("--check");
        if (check > 0 && check + 1 < args.size())
            artwork::writeTicketCheck(out, args[check + 1]);
        std::printf("%d files written, %d unchanged\n", out.written(), out.unchanged());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skylore-artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
