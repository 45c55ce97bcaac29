/*
 * Builds the expectations window from one constant list of captions. Each entry gives a caption's
 * object name, twips rectangle, text, font, alignment and place in one of three screen-reader
 * tables. The constructor makes the tables first, then a hidden page text that joins each table
 * row into one line, then one QLabel per entry, and registers every table cell with its table.
 * keyPressEvent moves the focus between those labels with the arrow keys: by cell inside a table,
 * and along the focus chain through Naechster_Halt outside one.
 */
#include "info/frm_erwart.h"

#include <QKeyEvent>
#include <QLabel>
#include <array>

#include "info/infofenster.h"
#include "info/lesetabelle.h"
#include "info/seitentext.h"
#include "common/twips.h"
#include "common/schriften.h"

namespace tarvel {

namespace {

// The font kind of a caption, which Schrift_fuer turns into a QFont.
enum class Schriftart { Standard, Ueberschrift, Fett, Klein };

// With this index, the label's object name is the bare name, not built through Elementname.
constexpr int Kein_Index = -1;  // a single label, not an element of an array
constexpr Qt::Alignment Links = Qt::AlignLeft;
constexpr Qt::Alignment Mitte = Qt::AlignHCenter;

// The window's three tables, each read as one by a screen reader: the chances, and the two
// comparisons of fields [1] and [5] with [1] and [6].
enum Tabellennummer { Chancen, Felder_1_5, Felder_1_6, Keine_Tabelle };

// The cell a caption fills. A Tabelle of Keine_Tabelle marks a caption outside every table, and
// its row and column are then never compared.
struct Tabellenplatz {
    Tabellennummer Tabelle;
    int Zeile, Spalte;  // row 0: the column headers; column 0: the rows' headers
};
// In builds a table place; Ausserhalb is the place of every caption outside the tables, and it is
// also the starting value for the page text's row tracking.
constexpr Tabellenplatz In(Tabellennummer t, int Zeile, int Spalte) { return {t, Zeile, Spalte}; }
constexpr Tabellenplatz Ausserhalb{Keine_Tabelle, 0, 0};

// One table's name and size, handed to Lesetabelle. The entries stand in Tabellennummer order,
// Chancen first, because the constructor indexes this array and the tables by the same position.
struct Tabellenform {
    const char16_t* Name;
    int Spalten, Zeilen;
};
// The totals stand in a row of their own, below the column "Erwartung".
constexpr std::array<Tabellenform, 3> Tabellenformen{{
    {u"Chancen", 3, 11},
    {u"Felder [1] und [5]", 5, 4},
    {u"Felder [1] und [6]", 5, 4},
}};

// One caption. Name and Index together give the label's object name, and Platz puts the caption in
// a table cell or leaves it outside.
struct Beschriftung {
    const char16_t* Name;
    int Index;
    int Links, Oben, Breite, Hoehe;  // twips
    const char16_t* Text;
    Schriftart Schrift;
    Qt::Alignment Ausrichtung;
    Tabellenplatz Platz;
};

using S = Schriftart;

// Zone 3's columns: left edges and widths, and where the two totals stand.
constexpr int Sp1 = 240, Sp2 = 2160, Sp3 = 3840, Sp4 = 4800, Sp5 = 5880;
constexpr int Br1 = 1695, Br2 = 1455, Br3 = 855, Br4 = 975, Br5 = 1095;
// The total's label starts 240 twips left of Sp5 (5640 against 5880). It ends 240 twips past that
// column's right edge (7215 against 5880 + 1095 = 6975).
constexpr int Summe_Links = 5640, Summe_Breite = 1575;

// clang-format off
constexpr Beschriftung Beschriftungen[] = {
    // The chance table.
    {u"lbl_Erwart", 1, 240, 240, 2295, 255, u"Chancen für:", S::Ueberschrift, Links, In(Chancen, 0, 0)},
    {u"lbl_Erwart", 2, 3360, 240, 2055, 255, u"Formel:", S::Ueberschrift, Links, In(Chancen, 0, 1)},
    {u"lbl_Erwart", 3, 5640, 240, 1215, 255, u"Wahrsch.:", S::Ueberschrift, Links, In(Chancen, 0, 2)},

    {u"lbl_eine_Zahl", 1, 240, 720, 2895, 255, u"eine Zahl", S::Standard, Links, In(Chancen, 1, 0)},
    {u"lbl_eine_Zahl", 2, 3360, 720, 2055, 255, u"1 - (5/6 *5/6) = 11/36", S::Standard, Links, In(Chancen, 1, 1)},
    {u"lbl_eine_Zahl", 3, 5640, 720, 1215, 255, u"0,30555", S::Standard, Links, In(Chancen, 1, 2)},
    {u"lbl_ein_best_Pasch", 1, 240, 960, 2895, 255, u"ein bestimmter Pasch", S::Standard, Links, In(Chancen, 2, 0)},
    {u"lbl_ein_best_Pasch", 2, 3360, 960, 2055, 255, u"1/6 * 1/6 = 1/36", S::Standard, Links, In(Chancen, 2, 1)},
    {u"lbl_ein_best_Pasch", 3, 5640, 960, 1215, 255, u"0,02778", S::Standard, Links, In(Chancen, 2, 2)},
    {u"lbl_irgend_ein_Pasch", 1, 240, 1200, 2895, 255, u"irgendein Pasch", S::Standard, Links, In(Chancen, 3, 0)},
    {u"lbl_irgend_ein_Pasch", 2, 3360, 1200, 2055, 255, u"1/6 + 1/2 * 1/6 = 1/4", S::Standard, Links, In(Chancen, 3, 1)},
    {u"lbl_irgend_ein_Pasch", 3, 5640, 1200, 1215, 255, u"0,25", S::Standard, Links, In(Chancen, 3, 2)},

    {u"lbl_2_Z_in_1_Reihe", 1, 240, 1560, 2895, 255, u"Zwei Zahlen in einer Reihe", S::Standard, Links, In(Chancen, 4, 0)},
    {u"lbl_2_Z_in_1_Reihe", 2, 3360, 1560, 2055, 255, u"1/6 * 1/6 * 6 = 1/6", S::Standard, Links, In(Chancen, 4, 1)},
    {u"lbl_2_Z_in_1_Reihe", 3, 5640, 1560, 1215, 255, u"0,16667", S::Standard, Links, In(Chancen, 4, 2)},
    {u"lbl_2_Z_in_1_Spalte", 1, 240, 1800, 2895, 255, u"Zwei Zahlen in einer Spalte", S::Standard, Links, In(Chancen, 5, 0)},
    {u"lbl_2_Z_in_1_Spalte", 2, 3360, 1800, 2055, 255, u"9 * 1/6 * 1/6 * 6/6 = 1/4", S::Standard, Links, In(Chancen, 5, 1)},
    {u"lbl_2_Z_in_1_Spalte", 3, 5640, 1800, 1215, 255, u"0,25", S::Standard, Links, In(Chancen, 5, 2)},

    {u"lbl_Sum_2_W", 1, 240, 2160, 2415, 255, u"Summe 2er Würfel \"=3\", \"=17\"", S::Standard, Links, In(Chancen, 6, 0)},
    {u"lbl_Sum_2_W", 2, 3360, 2160, 2055, 255, u"3 * 6/216 = 1/12", S::Standard, Links, In(Chancen, 6, 1)},
    {u"lbl_Sum_2_W", 3, 5640, 2160, 1215, 255, u"0,08333", S::Standard, Links, In(Chancen, 6, 2)},
    {u"lbl_Sum_2_W", 4, 240, 2400, 2295, 255, u"Summe 2er Würfel \"=5\", \"=15\"", S::Standard, Links, In(Chancen, 7, 0)},
    {u"lbl_Sum_2_W", 5, 3360, 2400, 2055, 255, u"6 * 6/216 = 1/6", S::Standard, Links, In(Chancen, 7, 1)},
    {u"lbl_Sum_2_W", 6, 5640, 2400, 1215, 255, u"0,16667", S::Standard, Links, In(Chancen, 7, 2)},

    {u"lbl_Sum_3_W", 1, 240, 2760, 2295, 255, u"Summe 3er Würfel \"<15\", \">15\"", S::Standard, Links, In(Chancen, 8, 0)},
    {u"lbl_Sum_3_W", 2, 3360, 2760, 2055, 255, u"101/216", S::Standard, Links, In(Chancen, 8, 1)},
    {u"lbl_Sum_3_W", 3, 5640, 2760, 1215, 255, u"0,46759", S::Standard, Links, In(Chancen, 8, 2)},
    {u"lbl_Sum_3_W", 4, 240, 3000, 2295, 255, u"Summe 3er Würfel \"=15\"", S::Standard, Links, In(Chancen, 9, 0)},
    {u"lbl_Sum_3_W", 5, 3360, 3000, 2055, 255, u"14/216", S::Standard, Links, In(Chancen, 9, 1)},
    {u"lbl_Sum_3_W", 6, 5640, 3000, 1215, 255, u"0,06481", S::Standard, Links, In(Chancen, 9, 2)},

    {u"lbl_Sequ", 1, 240, 3360, 2295, 255, u"Sequenzen: 123, ..., 789", S::Standard, Links, In(Chancen, 10, 0)},
    {u"lbl_Sequ", 2, 3360, 3360, 2055, 255, u"1/216 + 1/216 = 1/108", S::Standard, Links, In(Chancen, 10, 1)},
    {u"lbl_Sequ", 3, 5640, 3360, 1215, 255, u"0,00926", S::Standard, Links, In(Chancen, 10, 2)},

    {u"lbl_Tin", 1, 240, 3720, 2295, 255, u"Tinn:  112, 224, 336", S::Standard, Links, In(Chancen, 11, 0)},
    {u"lbl_Tin", 2, 3360, 3720, 2055, 255, u"1/216", S::Standard, Links, In(Chancen, 11, 1)},
    {u"lbl_Tin", 3, 5640, 3720, 1215, 255, u"0,00463", S::Standard, Links, In(Chancen, 11, 2)},

    // The remark.
    {u"lbl_Bemerk", 1, 240, 4080, 975, 255, u"Bemerkung:", S::Standard, Links, Ausserhalb},
    {u"lbl_Bemerk", 2, 240, 4320, 6735, 495,
     u"Obwohl die Wahrscheinlichkeiten zu gewinnen für zwei Zahlen unterschiedlich hoch sein kann, "
     u"sind doch deren Erwartungen gleich:", S::Standard, Links, Ausserhalb},
    {u"lbl_Bemerk", 3, 240, 4800, 6615, 255,
     u"Vergleich zwischen den Feldern [1] und [5] zu den Feldern [1] und [6]:", S::Standard, Links, Ausserhalb},

    // Fields [1] and [5].
    {u"lbl_1_5", 1, Sp1, 5040, Br1, 255, u"Felder [1] und [5]", S::Fett, Links, In(Felder_1_5, 0, 0)},
    {u"lbl_1_5", 2, Sp2, 5040, Br2, 255, u"Formel", S::Fett, Mitte, In(Felder_1_5, 0, 1)},
    {u"lbl_1_5", 3, Sp3, 5040, Br3, 255, u"Wahrsch.", S::Fett, Links, In(Felder_1_5, 0, 2)},
    {u"lbl_1_5", 4, Sp4, 5040, Br4, 255, u"Auszahlung", S::Fett, Mitte, In(Felder_1_5, 0, 3)},
    {u"lbl_1_5", 5, Sp5, 5040, Br5, 255, u"Erwartung", S::Fett, Mitte, In(Felder_1_5, 0, 4)},

    {u"lbl_SP_verl", 1, Sp1, 5280, Br1, 255, u"Spieler verliert", S::Standard, Links, In(Felder_1_5, 1, 0)},
    {u"lbl_SP_verl", 2, Sp2, 5280, Br2, 255, u"2/3 * 2/3", S::Klein, Mitte, In(Felder_1_5, 1, 1)},
    {u"lbl_SP_verl", 3, Sp3, 5280, Br3, 255, u"96/216", S::Standard, Mitte, In(Felder_1_5, 1, 2)},
    {u"lbl_SP_verl", 4, Sp4, 5280, Br4, 255, u"- 2", S::Standard, Mitte, In(Felder_1_5, 1, 3)},
    {u"lbl_SP_verl", 5, Sp5, 5280, Br5, 255, u"-192/216", S::Standard, Mitte, In(Felder_1_5, 1, 4)},

    {u"lbl_1Z_Gew", 1, Sp1, 5520, Br1, 255, u"Eine Zahl gewinnt", S::Standard, Links, In(Felder_1_5, 2, 0)},
    {u"lbl_1Z_Gew", 2, Sp2, 5520, Br2, 255, u"4 * 1/6 * 5/6 - 2/36", S::Klein, Mitte, In(Felder_1_5, 2, 1)},
    {u"lbl_1Z_Gew", 3, Sp3, 5520, Br3, 255, u"108/216", S::Standard, Mitte, In(Felder_1_5, 2, 2)},
    {u"lbl_1Z_Gew", 4, Sp4, 5520, Br4, 255, u"+ 1", S::Standard, Mitte, In(Felder_1_5, 2, 3)},
    {u"lbl_1Z_Gew", 5, Sp5, 5520, Br5, 255, u"+108/216", S::Standard, Mitte, In(Felder_1_5, 2, 4)},

    {u"lbl_2Z_Gew", 1, Sp1, 5760, Br1, 255, u"Beide Zahlen gewinnen", S::Standard, Links, In(Felder_1_5, 3, 0)},
    {u"lbl_2Z_Gew", 2, Sp2, 5760, Br2, 255, u"2 * 1/6 * 1/6", S::Klein, Mitte, In(Felder_1_5, 3, 1)},
    {u"lbl_2Z_Gew", 3, Sp3, 5760, Br3, 255, u"12/216", S::Standard, Mitte, In(Felder_1_5, 3, 2)},
    {u"lbl_2Z_Gew", 4, Sp4, 5760, Br4, 255, u"+ 4", S::Standard, Mitte, In(Felder_1_5, 3, 3)},
    {u"lbl_2Z_Gew", 5, Sp5, 5760, Br5, 255, u"+48/216", S::Standard, Mitte, In(Felder_1_5, 3, 4)},

    {u"lbl_E_1_5", Kein_Index, Summe_Links, 6000, Summe_Breite, 255, u"- 36/216 = - 1/12", S::Fett, Links, In(Felder_1_5, 4, 4)},

    // Fields [1] and [6]. The header row's names are irregular but are the controls' names.
    {u"lbl_1_6", 1, Sp1, 6240, Br1, 255, u"Felder [1] und [6]", S::Fett, Links, In(Felder_1_6, 0, 0)},
    {u"lbl_1_6", 2, Sp2, 6240, Br2, 255, u"Formel", S::Fett, Mitte, In(Felder_1_6, 0, 1)},
    {u"lbl_1_3", 4, Sp3, 6240, Br3, 255, u"Wahrsch.", S::Fett, Links, In(Felder_1_6, 0, 2)},
    {u"lbl_1_6", 5, Sp4, 6240, Br4, 255, u"Auszahlung", S::Fett, Mitte, In(Felder_1_6, 0, 3)},
    {u"lbl_1_6", 0, Sp5, 6240, Br5, 255, u"Erwartung", S::Fett, Mitte, In(Felder_1_6, 0, 4)},

    {u"lbl_SP_verl", 6, Sp1, 6480, Br1, 255, u"Spieler verliert", S::Standard, Links, In(Felder_1_6, 1, 0)},
    {u"lbl_SP_verl", 7, Sp2, 6480, Br2, 255, u"2/3 * 5/6 * 5/6", S::Klein, Mitte, In(Felder_1_6, 1, 1)},
    {u"lbl_SP_verl", 8, Sp3, 6480, Br3, 255, u"100/216", S::Standard, Mitte, In(Felder_1_6, 1, 2)},
    {u"lbl_SP_verl", 9, Sp4, 6480, Br4, 255, u"- 2", S::Standard, Mitte, In(Felder_1_6, 1, 3)},
    {u"lbl_SP_verl", 10, Sp5, 6480, Br5, 255, u"-200/216", S::Standard, Mitte, In(Felder_1_6, 1, 4)},

    {u"lbl_1Z_Gew", 6, Sp1, 6720, Br1, 255, u"Eine Zahl gewinnt", S::Standard, Links, In(Felder_1_6, 2, 0)},
    {u"lbl_1Z_Gew", 7, Sp2, 6720, Br2, 375,
     u"4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2 * 1/5 * 5/6", S::Klein, Mitte, In(Felder_1_6, 2, 1)},
    {u"lbl_1Z_Gew", 8, Sp3, 6720, Br3, 255, u"100/216", S::Standard, Mitte, In(Felder_1_6, 2, 2)},
    {u"lbl_1Z_Gew", 9, Sp4, 6720, Br4, 255, u"+ 1", S::Standard, Mitte, In(Felder_1_6, 2, 3)},
    {u"lbl_1Z_Gew", 10, Sp5, 6720, Br5, 255, u"+100/216", S::Standard, Mitte, In(Felder_1_6, 2, 4)},

    {u"lbl_2Z_Gew", 6, Sp1, 7080, Br1, 255, u"Beide Zahlen gewinnen", S::Standard, Links, In(Felder_1_6, 3, 0)},
    {u"lbl_2Z_Gew", 7, Sp2, 7080, Br2, 375, u"2 * 1/6 * 1/6 + 4 * 1/6 * 1/6 + 1/6", S::Klein, Mitte, In(Felder_1_6, 3, 1)},
    {u"lbl_2Z_Gew", 8, Sp3, 7080, Br3, 255, u"16/216", S::Standard, Mitte, In(Felder_1_6, 3, 2)},
    {u"lbl_2Z_Gew", 9, Sp4, 7080, Br4, 255, u"+ 4", S::Standard, Mitte, In(Felder_1_6, 3, 3)},
    {u"lbl_2Z_Gew", 10, Sp5, 7080, Br5, 255, u"+64/216", S::Standard, Mitte, In(Felder_1_6, 3, 4)},

    {u"lbl_E_1_6", Kein_Index, Summe_Links, 7320, Summe_Breite, 255, u"- 36/216 = - 1/12", S::Fett, Links, In(Felder_1_6, 4, 4)},

    // The conclusion.
    {u"lbl_Bemerk", 4, 240, 7560, 6975, 495,
     u"Das heißt, dass beim Spiel auf [1] und [5] eine geringere Wahrscheinlichkeit für die hohen "
     u"Doppel - Gewinne besteht, diese werden aber durch häufigere Gewinne mit einer Zahl wieder "
     u"ausgeglichen.", S::Standard, Links, Ausserhalb},
    {u"lbl_Bemerk", 5, 240, 8160, 6975, 255,
     u"Das Spiel auf die Felder [1] und [5] ist also weniger riskant, als das Spiel auf die Felder "
     u"[1] und [6]", S::Standard, Links, Ausserhalb},
};
// clang-format on

QFont Schrift_fuer(Schriftart Art) {
    // Each special kind gets its own font; Standard, and any value outside the enum, falls through
    // to the narrow standard font.
    switch (Art) {
        case Schriftart::Ueberschrift: return Schrift(MS_Sans_Serif, 12, true);
        case Schriftart::Fett: return Schrift(MS_Sans_Serif, 8.25, true);
        case Schriftart::Klein: return Schrift(Small_Fonts, 6);
        case Schriftart::Standard: break;
    }
    return Schmale_Standardschrift();
}

}  // namespace

frm_Erwart::frm_Erwart() {
    // The tables come first: each label's accessible interface is made with the label.
    std::array<Lesetabelle*, 3> Tabellen{};
    // Tabellenformen[i] describes the table with Tabellennummer i, so a caption's Platz.Tabelle
    // later indexes Tabellen directly.
    for (std::size_t i = 0; i < Tabellen.size(); ++i)
        Tabellen[i] = new Lesetabelle(QString::fromUtf16(Tabellenformen[i].Name), Tabellenformen[i].Spalten,
                                      Tabellenformen[i].Zeilen, this);
    Infofenster_einrichten(*this, QStringLiteral("frm_Erwart"), QStringLiteral("Erwartungen"), 7350, 8490);
    setFont(Schmale_Standardschrift());

    // The whole window as one text, a table's row to a line, for a screen reader's "read all",
    // which reads the text that has the focus: made first, it has the focus when the window
    // opens, and Tab goes on to the captions. The labels show its words: it prints nothing.
    auto* Seite = new Seitentext(this);
    Seite->setObjectName(QStringLiteral("Seitentext"));
    Seite->setAccessibleName(QStringLiteral("Seite"));
    Seite->setGeometry(0, 0, 0, 0);
    QStringList Zeilen;
    // Vorige starts outside every table, so the first caption always opens a line and
    // Zeilen.last() is never called on an empty list.
    Tabellenplatz Vorige = Ausserhalb;
    // First pass: the page text is built from the same list, in the same order as the labels, so
    // its lines follow the captions' reading order.
    for (const Beschriftung& B : Beschriftungen) {
        const QString Text = QString::fromUtf16(B.Text);
        // Cells join only while they follow one another in the list within the same table and row.
        // Example: Chancen row 1 becomes the line "eine Zahl, 1 - (5/6 *5/6) = 11/36, 0,30555".
        // Each remark and each total stands on a line of its own.
        const bool Selbe_Zeile = B.Platz.Tabelle != Keine_Tabelle && B.Platz.Tabelle == Vorige.Tabelle && B.Platz.Zeile == Vorige.Zeile;
        if (Selbe_Zeile)
            Zeilen.last() += QStringLiteral(", ") + Text;
        else
            Zeilen << Text;
        Vorige = B.Platz;
    }
    Seite->Seite_setzen(Zeilen, QString());

    // Second pass: one QLabel per entry, created in list order. Creation order also sets the Tab
    // order that the arrow keys follow outside the tables.
    for (const Beschriftung& B : Beschriftungen) {
        const QString Name = QString::fromUtf16(B.Name);
        auto* Label = new QLabel(QString::fromUtf16(B.Text), this);
        // A caption that belongs to a numbered group, such as lbl_Sum_2_W 1 to 6, gets a name that
        // Elementname builds from name and index. The two totals keep their plain names.
        Label->setObjectName(B.Index == Kein_Index ? Name : Elementname(Name, B.Index));
        // The rectangle comes from the entry's twips values through Twips_Rechteck.
        Label->setGeometry(Twips_Rechteck(B.Links, B.Oben, B.Breite, B.Hoehe));
        Label->setFont(Schrift_fuer(B.Schrift));
        // Captions start at the top of their label, as in every layout of the game.
        Label->setAlignment(B.Ausrichtung | Qt::AlignTop);
        // Wrapping lets the long remarks and the taller formula cells (heights 375 and 495) break
        // inside their rectangles.
        Label->setWordWrap(true);
        // The table is text to read, not to select or act on.
        Label->setTextFormat(Qt::PlainText);
        // Tab reaches every caption in reading order, for a screen reader to read it; a label
        // with the focus looks as it did without.
        Label->setFocusPolicy(Qt::TabFocus);
        // Only table captions are registered, at their row and column. Captions outside the tables
        // stay plain focus stops.
        if (B.Platz.Tabelle != Keine_Tabelle) Tabellen[B.Platz.Tabelle]->Setzen(B.Platz.Zeile, B.Platz.Spalte, Label);
    }
}

void frm_Erwart::keyPressEvent(QKeyEvent* Ereignis) {
    // The arrows move through a table from cell to cell. Up and down go on past the table's top
    // or bottom to the caption before or after it, and outside the tables from caption to
    // caption, as Shift+Tab and Tab do, but not round from the last to the first.
    const int Taste = Ereignis->key();
    const bool Pfeil = Taste == Qt::Key_Up || Taste == Qt::Key_Down || Taste == Qt::Key_Left || Taste == Qt::Key_Right;
    // qobject_cast gives null when the focused widget is not a QLabel; such focus keeps the
    // default key handling.
    auto* Hier = qobject_cast<QLabel*>(focusWidget());
    // Any other key, an arrow held with a modifier, or focus on something other than a label goes
    // to the base handler.
    if (!Pfeil || !Hier || Ereignis->modifiers() != Qt::NoModifier) return QWidget::keyPressEvent(Ereignis);
    const bool Ab = Taste == Qt::Key_Down;
    // The focused label is a table cell, so the table is asked for the neighbouring cell in the
    // arrow's direction.
    if (Lesetabelle* t = Lesetabelle::Von(Hier)) {
        QWidget* Ziel = t->Nachbar(Hier, Taste);
        // With no neighbour, up and down leave the table along the focus chain, searching from its
        // Letzte or Erste widget. Left or right at an edge leave the focus where it is. Either way
        // the key is consumed.
        if (!Ziel && (Ab || Taste == Qt::Key_Up)) Ziel = Naechster_Halt(Ab ? t->Letzte() : t->Erste(), Ab);
        if (Ziel) Ziel->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Outside a table only up and down move; left and right are consumed and do nothing.
    if (Ab || Taste == Qt::Key_Up)
        if (QWidget* Ziel = Naechster_Halt(Hier, Ab)) Ziel->setFocus(Qt::OtherFocusReason);
}

// Walks the focus chain one widget at a time in the chosen direction. It stops at the window
// itself, or on coming back round to Von, and that is what keeps it from wrapping. It accepts only
// a widget inside this window that is visible, enabled and reachable by Tab.
QWidget* frm_Erwart::Naechster_Halt(QWidget* Von, bool Vor) const {
    // The next caption that Tab (or Shift+Tab) would reach from `Von`, but not round the end.
    for (QWidget* w = Vor ? Von->nextInFocusChain() : Von->previousInFocusChain(); w && w != this && w != Von;
         w = Vor ? w->nextInFocusChain() : w->previousInFocusChain())
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && isAncestorOf(w)) return w;
    // nullptr means there is no further stop in that direction, and the callers then leave the
    // focus where it is.
    return nullptr;
}

}  // namespace tarvel
