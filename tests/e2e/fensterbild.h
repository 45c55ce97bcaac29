// What a test sees of the game's window on a compositor's screen and in the client's protocol
// log: shared by the tests under weston and under GNOME's mutter.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTest>
#include <optional>
#include <utility>

#include "board/brettlayout.h"
#include "common/twips.h"

namespace tarvel::fensterbild {

inline const QSize Brettgroesse(Px(layout::Brett_Breite), Px(layout::Brett_Hoehe));

// Pixels of `Bild` in the rectangle at `Ort` that differ from `Soll`.
inline int Abweichungen(const QImage& Bild, QPoint Ort, const QImage& Soll) {
    int n = 0;
    for (int y = 0; y < Soll.height(); ++y)
        for (int x = 0; x < Soll.width(); ++x) n += Bild.pixel(Ort + QPoint(x, y)) != Soll.pixel(x, y);
    return n;
}

// Where the window's client area (menu bar and board) lies on the screen: the place where the
// board's four corners and the menu bar's first pixel show the reference's colours.
inline std::optional<QPoint> Fenster_finden(const QImage& Bild, const QImage& Soll) {
    const int w = Soll.width(), h = Soll.height();
    const QPoint Ecken[] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {0, h - Brettgroesse.height()}};
    for (int y = 0; y + h <= Bild.height(); ++y)
        for (int x = 0; x + w <= Bild.width(); ++x) {
            bool passt = true;
            for (QPoint e : Ecken) passt = passt && Bild.pixel(QPoint(x, y) + e) == Soll.pixel(e);
            if (passt) return QPoint(x, y);
        }
    return std::nullopt;
}

// The screen as last seen while waiting for the board (Brett_abwarten).
struct Schirm {
    QImage Bild;
    std::optional<QPoint> Ort;  // where the window's client area was found
    int Abweichend = -1;        // pixels that differ there from the board drawn offscreen

    bool Brett_gezeigt() const { return Ort && Abweichend == 0; }
    // Why the board is not on it, in words for a failure.
    QString Befund() const {
        if (Bild.isNull()) return QStringLiteral("no picture of the screen");
        if (!Ort) return QStringLiteral("no window shows the board");
        return QStringLiteral("the window at (%1, %2) differs from the board in %3 pixels")
            .arg(Ort->x())
            .arg(Ort->y())
            .arg(Abweichend);
    }
};

// Takes pictures of the screen (`Foto`) until one shows the client area `Soll` to the pixel, as
// long as `laeuft` says the game runs and for `Geduld_ms` at most: a window appears, and is
// drawn, some time after the game has asked for it.
template <typename Foto, typename Laeuft>
Schirm Brett_abwarten(const QImage& Soll, Foto foto, Laeuft laeuft, qint64 Geduld_ms) {
    QElapsedTimer Uhr;
    Uhr.start();
    Schirm s;
    while (true) {
        s.Bild = foto();
        if (s.Bild.isNull()) return s;
        s.Ort = Fenster_finden(s.Bild, Soll);
        s.Abweichend = s.Ort ? Abweichungen(s.Bild, *s.Ort, Soll) : -1;
        if (s.Brett_gezeigt() || !laeuft() || Uhr.elapsed() > Geduld_ms) return s;
        QTest::qWait(100);
    }
}

// The boxes (close, maximise, minimise) in the right quarter of the title bar `Leiste`, from left
// to right: runs of columns that hold anything but the bar's own colour, as (first, last) x. The
// bar's edges are left out, where a rounded corner or a border would count as a box.
inline QList<std::pair<int, int>> Knoepfe_in_Titelleiste(const QImage& Bild, const QRect& Leiste, QRgb Grund) {
    const QRect Mitte = Leiste.adjusted(Leiste.width() * 3 / 4, 4, -4, -4);
    QList<std::pair<int, int>> Knoepfe;
    bool in_Knopf = false;
    for (int x = Mitte.left(); x <= Mitte.right(); ++x) {
        bool gezeichnet = false;
        for (int y = Mitte.top(); y <= Mitte.bottom(); ++y) gezeichnet = gezeichnet || Bild.pixel(x, y) != Grund;
        if (gezeichnet && !in_Knopf) Knoepfe.append({x, x});
        if (gezeichnet) Knoepfe.last().second = x;
        in_Knopf = gezeichnet;
    }
    return Knoepfe;
}

// The decoration round the client area `Innen`: a title bar above it (in one colour, over a line
// of another where the title bar has one, as adwaita's) and a border round the rest in the bar's
// colour, where there is one; each counted out from the client area, a quarter of the way in,
// clear of the title and of rounded corners.
struct Rahmen {
    QRgb Farbe;
    int Titel, Linie, Links, Rechts, Unten;  // Titel counts the line
    // The title bar's rows in its own colour.
    QRect Titelleiste(const QRect& Innen) const { return {Innen.left(), Innen.top() - Titel, Innen.width(), Titel - Linie}; }
};
inline Rahmen Rahmen_messen(const QImage& Bild, const QRect& Innen) {
    const int x = Innen.left() + Innen.width() / 4;
    auto Breite = [&](QPoint Start, QPoint Schritt, QRgb Farbe) {
        int n = 0;
        for (QPoint p = Start; Bild.valid(p) && Bild.pixel(p) == Farbe; p += Schritt) ++n;
        return n;
    };
    const int Linie = Innen.top() >= 2 && Bild.pixel(x, Innen.top() - 1) != Bild.pixel(x, Innen.top() - 2) ? 1 : 0;
    const QRgb Farbe = Bild.pixel(x, Innen.top() - 1 - Linie);
    return {Farbe, Linie + Breite(QPoint(x, Innen.top() - 1 - Linie), QPoint(0, -1), Farbe), Linie,
            Breite(QPoint(Innen.left() - 1, Innen.center().y()), QPoint(-1, 0), Farbe),
            Breite(QPoint(Innen.right() + 1, Innen.center().y()), QPoint(1, 0), Farbe),
            Breite(QPoint(Innen.center().x(), Innen.bottom() + 1), QPoint(0, 1), Farbe)};
}

// A request to the window's toplevel in the client's protocol log (WAYLAND_DEBUG=client):
// "-> xdg_toplevel@16.set_title(...)" up to libwayland 1.22, "-> xdg_toplevel#16.set_title(...)"
// from 1.23 on.
inline QRegularExpression Anfrage_an_Fenster(const QString& Anfrage, const QString& Argumente) {
    return QRegularExpression("-> xdg_toplevel[@#]\\d+\\." + Anfrage + "\\(" + Argumente + "\\)");
}

// The last (WIDTH, HEIGHT) of a request in the client's protocol log.
inline QSize Letzte_Groesse(const QString& Protokoll, const QString& Anfrage) {
    QSize s;
    QRegularExpressionMatchIterator i = Anfrage_an_Fenster(Anfrage, QStringLiteral("(\\d+), (\\d+)")).globalMatch(Protokoll);
    while (i.hasNext()) {
        const QRegularExpressionMatch m = i.next();
        s = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return s;
}

}  // namespace tarvel::fensterbild
