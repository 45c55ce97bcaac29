/*
 * Lays out the board in twips (15 to a logical pixel), in tables that its callers turn into
 * rectangles. Feldplaetze lists each field's corner by its index in Felder, and Gruppenbilder
 * gives each field group its button size and a background shape in Formen, so the button and label
 * rectangles come from both together. Feldnachbar moves the keyboard focus among the fields of one
 * group by these positions. The remaining controls, the drawing area and the history boxes have
 * fixed twip positions.
 */
#include "board/brettlayout.h"

#include "common/twips.h"

namespace tarvel::layout {

namespace {
const QColor Magenta{255, 0, 255};
const QColor Weiss{255, 255, 255};
const QColor Schwarz{0, 0, 0};
const QColor Betragsgruen{0, 192, 0};
constexpr Qt::Alignment Links_oben = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Mitte_oben = Qt::AlignHCenter | Qt::AlignTop;
}  // namespace

// Each row is a name, left, top, width and height in twips, and a fill colour. Gruppenbilder
// refers to these rows by index, so reordering them changes which panel each group's labels sit
// on.
const std::array<Form, 8> Formen{{
    {"Shape1", 120, 120, 8415, 6015, QColor(128, 255, 255)},
    {"Shape2", 360, 360, 3495, 735, Magenta},
    {"Shape3", 4800, 360, 3495, 735, Magenta},
    {"Shape4", 360, 1320, 2895, 2655, QColor(192, 0, 0)},
    {"Shape5", 5400, 1320, 2895, 2655, QColor(128, 0, 0)},
    {"Shape6", 3480, 1320, 1695, 2655, Schwarz},
    {"Shape7", 360, 4200, 7935, 735, QColor(255, 255, 0)},
    {"Shape8", 360, 5160, 7935, 735, QColor(64, 0, 64)},
}};

// Indexed by Gruppennummer. Each row gives the button and label names, the button's width and
// height in twips, and the index of its group's panel in Formen.
const std::array<Gruppenbild, Gruppen_Anzahl> Gruppenbilder{{
    {"cmd_2W_10", "lbl_2W_10", 1215, 495, 1, std::nullopt},
    {"cmd_2W_5", "lbl_2W_5", 1215, 495, 2, std::nullopt},
    {"cmd_3W", "lbl_3W", 975, 495, 5, Weiss},
    {"cmd_MQ_1", "lbl_MQ_1", 495, 495, 3, std::nullopt},
    {"cmd_MQ_2", "lbl_MQ_2", 495, 495, 4, std::nullopt},
    {"cmd_Seq", "lbl_seq", 735, 495, 6, std::nullopt},
    {"cmd_Tinn", "lbl_Tinn", 1695, 495, 7, Weiss},
}};

// A group's label takes the fill colour of the panel its buttons stand on.
QColor Etikett_Grund(const Gruppenbild& g) { return Formen[g.Form].Fuellung; }

// The corner of each field's button in twips, in the order of Felder, which Feldnachbar,
// Knopf_Rechteck and Etikett_Rechteck index by field number.
const std::array<Platz, Feld_Anzahl> Feldplaetze{{
    {720, 480},   {2280, 480},  {5160, 480},  {6720, 480},                                // sums of two
    {720, 1560},  {1560, 1560}, {2400, 1560},                                             // square of values
    {720, 2400},  {1560, 2400}, {2400, 2400},                                             //
    {720, 3240},  {1560, 3240}, {2400, 3240},                                             //
    {5760, 1560}, {6600, 1560}, {7440, 1560},                                             // square of pairs
    {5760, 2400}, {6600, 2400}, {7440, 2400},                                             //
    {5760, 3240}, {6600, 3240}, {7440, 3240},                                             //
    {3840, 1560}, {3840, 2400}, {3840, 3240},                                             // sums of three
    {720, 4320},  {1800, 4320}, {2880, 4320}, {3960, 4320}, {5040, 4320}, {6120, 4320},   // sequences
    {7200, 4320},                                                                         //
    {720, 5280},  {3480, 5280}, {6240, 5280},                                             // Tinns
}};

// Only fields of the same group count as neighbours. An arrow key finds the nearest of them in the
// same row (Left, Right) or column (Up, Down) in that direction. If there is none, the field
// itself comes back, and a key other than the four arrows, Home and End also returns the field
// itself.
int Feldnachbar(int Feldnummer, Qt::Key Taste) {
    const Feldgruppe Gruppe = Felder[Feldnummer].feld.Gruppe;
    const Platz Hier = Feldplaetze[Feldnummer];
    int Erster = -1, Letzter = -1, Ziel = Feldnummer, Abstand = 0;
    for (int k = 0; k < Feld_Anzahl; ++k) {
        if (Felder[k].feld.Gruppe != Gruppe) continue;
        if (Erster < 0) Erster = k;
        Letzter = k;
        const Platz Dort = Feldplaetze[k];
        const int dx = Dort.Links - Hier.Links, dy = Dort.Oben - Hier.Oben;
        int Weg = 0;  // how far in the key's direction, in the same row or column; 0: not that way
        switch (Taste) {
            case Qt::Key_Left: Weg = dy == 0 ? -dx : 0; break;
            case Qt::Key_Right: Weg = dy == 0 ? dx : 0; break;
            case Qt::Key_Up: Weg = dx == 0 ? -dy : 0; break;
            case Qt::Key_Down: Weg = dx == 0 ? dy : 0; break;
            default: break;
        }
        // Abstand 0 means none found yet. The strict less-than keeps the earlier field in Felder
        // when two are equally far.
        if (Weg > 0 && (Abstand == 0 || Weg < Abstand)) {
            Ziel = k;
            Abstand = Weg;
        }
    }
    // The first and last fields of the group in table order, whatever their position.
    if (Taste == Qt::Key_Home) return Erster;
    if (Taste == Qt::Key_End) return Letzter;
    return Ziel;
}

QRect Knopf_Rechteck(int Feldnummer) {
    const Platz p = Feldplaetze[Feldnummer];
    const Gruppenbild& g = Gruppenbilder[Gruppennummer(Felder[Feldnummer].feld.Gruppe)];
    return Twips_Rechteck(p.Links, p.Oben, g.Knopf_Breite, g.Knopf_Hoehe);
}

// The square sits on the button's bottom edge and overlaps its right edge by 15 twips (one pixel).
// For a button at (720, 480) that is 1215 wide and 495 high, its left is 1920 and its top is 975
// minus Etikett_Seite.
QRect Etikett_Rechteck(int Feldnummer) {
    const Platz p = Feldplaetze[Feldnummer];
    const Gruppenbild& g = Gruppenbilder[Gruppennummer(Felder[Feldnummer].feld.Gruppe)];
    return Twips_Rechteck(p.Links + g.Knopf_Breite - 15, p.Oben + g.Knopf_Hoehe - Etikett_Seite,
                          Etikett_Seite, Etikett_Seite);
}

const std::array<Steuerelement, 15> Steuerelemente{{
    {"cmd_Gag", Art::Farbknopf, 3960, 360, 735, 735, Gag_Farbe, {}, {}, Qt::AlignCenter, "", "Spaß"},
    {"lbl_oben", Art::Etikett, 8760, 240, 2295, 975, Hintergrund, {}, {13.5}, Links_oben, ""},
    {"txt_Spiel_Nr", Art::Textfeld, 9960, 1200, 975, 285, {}, {}, {}, Qt::AlignRight | Qt::AlignVCenter, "", "Spielnummer"},
    {"lbl_scala", Art::Etikett, 8760, 3840, 855, 255, Hintergrund, {}, {}, Links_oben, "", "Häufigkeit"},
    {"lbl_w1", Art::Etikett, 8880, 4080, 375, 615, Hintergrund, {}, {24}, Mitte_oben, "", "Würfel 1"},
    {"lbl_w2", Art::Etikett, 9720, 4080, 375, 615, Hintergrund, {}, {24}, Mitte_oben, "", "Würfel 2"},
    {"lbl_w3", Art::Etikett, 10560, 4080, 375, 615, Hintergrund, {}, {24}, Links_oben, "", "Würfel 3"},
    {"cmd_Würfeln", Art::Knopf, 8760, 5400, 2295, 735, {}, {}, {13.5, true, true}, Qt::AlignCenter, "Würfeln"},
    {"lbl_Einsatz", Art::Etikett, 720, 6240, 615, 255, Hintergrund, {}, {}, Links_oben, "Einsatz"},
    {"lbl_Gewinn", Art::Etikett, 3480, 6240, 615, 255, Hintergrund, {}, {}, Links_oben, "Gewinn"},
    {"lbl_Kredit", Art::Etikett, 6240, 6240, 495, 255, Hintergrund, {}, {}, Links_oben, "Kredit"},
    {"txt_Einsatz", Art::Textfeld, 720, 6480, 1695, 495, Betragsgruen, {}, {18}, Qt::AlignRight | Qt::AlignVCenter, "", "Einsatz"},
    {"txt_Gewinn", Art::Textfeld, 3480, 6480, 1695, 495, Betragsgruen, {}, {18}, Qt::AlignRight | Qt::AlignVCenter, "", "Gewinn"},
    {"txt_Kredit", Art::Textfeld, 6240, 6480, 1695, 495, Betragsgruen, {}, {18}, Qt::AlignRight | Qt::AlignVCenter, "", "Kredit"},
    {"cmd_loesch", Art::Knopf, 8760, 6480, 1455, 495, {}, {}, {}, Qt::AlignCenter, "Einsätze löschen"},
}};

// From x = 8550 twips to the board's right edge, at full height: the only part that Brettflaeche
// keeps an image of.
QRect Zeichenbereich() { return Twips_Rechteck(8550, 0, Brett_Breite - 8550, Brett_Hoehe); }

// Reihe and Wuerfel count from 1, with a 360-twip pitch. Reihe 2, Wuerfel 3 gives a 255 × 285 box
// at (10680, 1920).
QRect Verlauf_Rechteck(int Reihe, int Wuerfel) {
    return Twips_Rechteck(9960 + 360 * (Wuerfel - 1), 1560 + 360 * (Reihe - 1), 255, 285);
}

}  // namespace tarvel::layout
