// Writes the program's symbol for the icon theme: PNGs at the sizes it is given and the
// scalable SVG, all from the drawing that the window icon uses. Runs at build time, offscreen.
//
//   tarvel_symbole ID FOLDER N...   ->  FOLDER/NxN/apps/ID.png, FOLDER/scalable/apps/ID.svg
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

#include "board/tarvel_symbol.h"

int main(int argc, char* argv[]) {
    QGuiApplication App(argc, argv);
    QList<int> Groessen;  // toInt() gives 0 for what is no number
    for (int i = 3; i < argc; ++i) Groessen.append(QByteArray(argv[i]).toInt());
    if (Groessen.isEmpty() || *std::min_element(Groessen.begin(), Groessen.end()) <= 0) {
        std::fprintf(stderr, "usage: %s ID FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QString Id = QString::fromLocal8Bit(argv[1]);
    const QDir Ziel(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    for (int Groesse : Groessen) {
        const QString Ordner = QStringLiteral("%1x%1/apps").arg(Groesse);
        ok = Ziel.mkpath(Ordner) && tarvel::Symbol_Bild(Groesse).save(Ziel.filePath(Ordner + "/" + Id + ".png")) && ok;
    }
    QFile Svg(Ziel.filePath(QStringLiteral("scalable/apps/") + Id + ".svg"));
    ok = Ziel.mkpath(QStringLiteral("scalable/apps")) && Svg.open(QIODevice::WriteOnly) &&
         Svg.write(tarvel::Symbol_Svg().toUtf8()) > 0 && ok;
    if (!ok) std::fprintf(stderr, "tarvel_symbole: could not write the icons to %s\n", argv[2]);
    return ok ? 0 : 1;
}
