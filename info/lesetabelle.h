#pragma once
// Labels laid out as a grid, read as the table they look like: to a screen reader they are the
// cells of one accessible table with column and row headers, and the arrow keys move the
// keyboard focus from cell to cell. Nothing of this shows on the screen: a label with the focus
// draws no frame, and the labels keep their places.

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <utility>

class QLabel;
class QWidget;

namespace tarvel {

class Lesetabelle : public QObject {
    Q_OBJECT
public:
    // A table of `Spalten` columns and `Zeilen` rows below its row of column headers. Make it
    // before its window's labels, as a child of that window: the labels' accessible interfaces
    // are made as the labels are, and only a window that already holds a table gets ours.
    Lesetabelle(const QString& Name, int Spalten, int Zeilen, QWidget* Fenster);

    // Puts a label into the table: row 0 is the header row, the rows of cells count from 1.
    // Column 0 holds the rows' headers. A place left empty, in any row, is a blank cell (in the
    // header row a blank header); a column or row without any label has no place on the screen.
    void Setzen(int Zeile, int Spalte, QLabel* Beschriftung);

    QString Name() const { return Name_; }
    int Spalten() const { return Spalten_; }
    int Zeilen() const { return Zeilen_; }

    // The label at a place (row 0 the headers), or nullptr for a blank cell.
    QLabel* Beschriftung(int Zeile, int Spalte) const;
    // Where a label stands, as (row, column); (-1, -1) when it is not in this table.
    std::pair<int, int> Platz(const QLabel* Beschriftung) const;

    // The next label from `Von` in the direction of an arrow key, skipping blank cells; nullptr
    // at the table's edge.
    QLabel* Nachbar(const QLabel* Von, int Pfeiltaste) const;

    // The first label of the table and its last, row by row.
    QLabel* Erste() const;
    QLabel* Letzte() const;

    // The table that holds a label, among the tables of the label's window.
    static Lesetabelle* Von(const QLabel* Beschriftung);

private:
    QString Name_;
    int Spalten_, Zeilen_;
    QList<QLabel*> Plaetze;  // (Zeilen + 1) × Spalten, row by row; the labels are the window's
};

// The factory of the tables' accessible interfaces (installed by the program's accessibility
// set-up): the table, its labels as cells and headers, and the window that holds tables; nullptr
// for every other object.
QAccessibleInterface* Tabellen_Schnittstelle(const QString& Klasse, QObject* Objekt);

}  // namespace tarvel
