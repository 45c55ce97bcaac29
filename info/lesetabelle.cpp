#include "info/lesetabelle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTextLayout>
#include <algorithm>

#include "common/lesetext.h"

namespace tarvel {

namespace {

QList<Lesetabelle*> Tabellen_in(const QWidget* Fenster) {
    if (!Fenster) return {};
    return Fenster->findChildren<Lesetabelle*>(Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* Schnittstelle(QObject* o) { return o ? QAccessible::queryAccessibleInterface(o) : nullptr; }

// A table's interface; its cells are the labels' interfaces and, where no label stands, blank
// cells of its own. Qt's bridge asks a table for its headers through the cells of its first
// row and column, so every cell names its column's header and its row's first cell.
class Tabellenschnittstelle;

// A place without a label: a blank cell, so that each row, the header row too, has a cell in
// every column, and the table has a child at every index below its count.
class Leerzelle : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    Leerzelle(Tabellenschnittstelle* t, int z, int s) : Tabelle_(t), Zeile(z), Spalte(s) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return Zeile == 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType Art) override {
        return Art == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return Spalte; }
    int rowIndex() const override { return Zeile - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    Tabellenschnittstelle* Tabelle_;
    int Zeile, Spalte;
};

class Tabellenschnittstelle : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit Tabellenschnittstelle(Lesetabelle* t) : Tabelle(t) {
        for (int z = 0; z <= t->Zeilen(); ++z)
            for (int s = 0; s < t->Spalten(); ++s)
                if (!t->Beschriftung(z, s)) {
                    auto* l = new Leerzelle(this, z, s);
                    QAccessible::registerAccessibleInterface(l);
                    Leere.append(l);
                }
    }
    ~Tabellenschnittstelle() override {
        // Qt keeps blank cells, which have no object of their own, until they are given back.
        for (Leerzelle* l : Leere) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(l));
    }

    Lesetabelle* Tabelle;
    QList<Leerzelle*> Leere;

    QAccessibleInterface* Zelle(int z, int s) const {
        if (z < 0 || z > Tabelle->Zeilen() || s < 0 || s >= Tabelle->Spalten()) return nullptr;
        if (QLabel* l = Tabelle->Beschriftung(z, s)) return Schnittstelle(l);
        for (Leerzelle* l : Leere)
            if (l->rowIndex() == z - 1 && l->columnIndex() == s) return l;
        return nullptr;
    }
    QWidget* Fenster() const { return qobject_cast<QWidget*>(Tabelle->parent()); }

    // QAccessibleInterface: the headers first, then the cells row by row (as Qt's own tables
    // order them, and as its bridge reads a header's column from its index).
    bool isValid() const override { return Fenster() != nullptr; }
    QObject* object() const override { return Tabelle; }
    QWindow* window() const override { return Fenster() ? Fenster()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return Schnittstelle(Fenster()); }
    int childCount() const override { return (Tabelle->Zeilen() + 1) * Tabelle->Spalten(); }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        return Zelle(i / Tabelle->Spalten(), i % Tabelle->Spalten());
    }
    int indexOfChild(const QAccessibleInterface* Kind) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == Kind) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* k = child(i); k && k->rect().contains(x, y)) return k;
        return nullptr;
    }
    // A table whose corner header is its caption goes unnamed: a screen reader says the table's
    // name and then the header that takes the focus first, the same words twice.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QString();
        const QLabel* Ecke = Tabelle->Beschriftung(0, 0);
        return Ecke && Ecke->text() == Tabelle->Name() ? QString() : Tabelle->Name();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect r;
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* k = child(i); k && k->object()) r |= k->rect();
        return r;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (Fenster() && !Fenster()->isVisible()) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType Art) override {
        return Art == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    // QAccessibleTableInterface: rows and columns of cells, the header row apart.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int z, int s) const override { return Zelle(z + 1, s); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int s) const override {
        QLabel* k = Tabelle->Beschriftung(0, s);
        return k ? k->text() : QString();
    }
    QString rowDescription(int z) const override {
        QLabel* k = Tabelle->Beschriftung(z + 1, 0);
        return k ? k->text() : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Tabelle->Spalten(); }
    int rowCount() const override { return Tabelle->Zeilen(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QList<QAccessibleInterface*> Spaltenkopf(int s) const {
        QAccessibleInterface* k = Zelle(0, s);
        return k ? QList<QAccessibleInterface*>{k} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> Zeilenkopf(int z) const {
        if (z < 1) return {};
        QAccessibleInterface* k = Zelle(z, 0);
        return k ? QList<QAccessibleInterface*>{k} : QList<QAccessibleInterface*>{};
    }
};

QWindow* Leerzelle::window() const { return Tabelle_->window(); }
QAccessibleInterface* Leerzelle::parent() const { return Tabelle_; }
QAccessibleInterface* Leerzelle::table() const { return Tabelle_; }
QList<QAccessibleInterface*> Leerzelle::columnHeaderCells() const {
    return Zeile > 0 ? Tabelle_->Spaltenkopf(Spalte) : QList<QAccessibleInterface*>{};
}
QList<QAccessibleInterface*> Leerzelle::rowHeaderCells() const { return Tabelle_->Zeilenkopf(Zeile); }
QRect Leerzelle::rect() const {
    // As wide as the first label of its column (its header, where there is one), level with the
    // first label of its row.
    const Lesetabelle* t = Tabelle_->Tabelle;
    QLabel* In_der_Spalte = nullptr;
    QLabel* In_der_Reihe = nullptr;
    for (int z = 0; z <= t->Zeilen() && !In_der_Spalte; ++z) In_der_Spalte = t->Beschriftung(z, Spalte);
    for (int s = 0; s < t->Spalten() && !In_der_Reihe; ++s) In_der_Reihe = t->Beschriftung(Zeile, s);
    if (!In_der_Spalte || !In_der_Reihe) return {};
    const QRect Breite = Schnittstelle(In_der_Spalte)->rect();
    const QRect Hoehe = Schnittstelle(In_der_Reihe)->rect();
    return QRect(Breite.left(), Hoehe.top(), Breite.width(), Hoehe.height());
}

// A label's caption laid out as the label draws it: wrapped at its width where it wraps, aligned
// as it is, from the top of its contents.
struct Satzspiegel {
    explicit Satzspiegel(const QLabel* l) : Rahmen(l->contentsRect()), Satz(l->text(), l->font()) {
        QTextOption Art(l->alignment() & Qt::AlignHorizontal_Mask);
        Art.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        Satz.setTextOption(Art);
        Satz.beginLayout();
        qreal Oben = 0;
        for (QTextLine z = Satz.createLine(); z.isValid(); z = Satz.createLine()) {
            z.setLineWidth(Rahmen.width());
            z.setPosition(QPointF(0, Oben));
            Oben += z.height();
        }
        Satz.endLayout();
    }
    QRect Rahmen;
    QTextLayout Satz;
};

// A label of a window that holds tables: a cell or header of its table, or else static text as
// Qt presents a label, its caption as a text. Which one it is, is asked each time, since the
// interface is made with the label, before the label has its place.
class Beschriftungsschnittstelle : public QAccessibleWidget,
                                   public QAccessibleTableCellInterface,
                                   public Lesetext_Schnittstelle {
public:
    explicit Beschriftungsschnittstelle(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QLabel* Beschriftung() const { return static_cast<QLabel*>(widget()); }

    Tabellenschnittstelle* Tabelle() const {
        Lesetabelle* t = Lesetabelle::Von(Beschriftung());
        return t ? static_cast<Tabellenschnittstelle*>(Schnittstelle(t)) : nullptr;
    }
    std::pair<int, int> Platz() const {
        Lesetabelle* t = Lesetabelle::Von(Beschriftung());
        return t ? t->Platz(Beschriftung()) : std::pair{-1, -1};
    }

    // A row's first label is its header all the same (every cell of the row names it), but keeps
    // the role of a cell: Qt's bridge would give a row header's column as its row.
    QAccessible::Role role() const override {
        const auto [z, s] = Platz();
        if (z < 0) return QAccessible::StaticText;
        return z == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Beschriftung()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QAccessibleInterface* parent() const override {
        if (Tabellenschnittstelle* t = Tabelle()) return t;
        return QAccessibleWidget::parent();
    }
    void* interface_cast(QAccessible::InterfaceType Art) override {
        if (Art == QAccessible::TableCellInterface && Platz().first >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (Art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Art);
    }

    // Lesetext_Schnittstelle: the caption, without caret or selection. (Qt's labels have a text
    // of their own since Qt 6.8, and send text events that need one.)
    QString Lesetext() const override { return Beschriftung()->text(); }
    using Lesetext_Schnittstelle::text;
    QRect characterRect(int Stelle) const override {
        if (Stelle < 0 || Stelle >= characterCount()) return {};
        const Satzspiegel s(Beschriftung());
        const QTextLine z = s.Satz.lineForTextPosition(Stelle);
        if (!z.isValid()) return {};
        const qreal Links = z.cursorToX(Stelle), Rechts = z.cursorToX(Stelle + 1);
        const QRectF r(std::min(Links, Rechts), z.y(), std::abs(Rechts - Links), z.height());
        return r.toAlignedRect().translated(Beschriftung()->mapToGlobal(s.Rahmen.topLeft()));
    }
    int offsetAtPoint(const QPoint& Punkt) const override {
        const Satzspiegel s(Beschriftung());
        const QPoint p = Beschriftung()->mapFromGlobal(Punkt) - s.Rahmen.topLeft();
        for (int i = 0; i < s.Satz.lineCount(); ++i) {
            const QTextLine z = s.Satz.lineAt(i);
            if (p.y() >= z.y() && p.y() < z.y() + z.height() && p.x() >= z.cursorToX(z.textStart()) &&
                p.x() < z.cursorToX(z.textStart() + z.textLength()))
                return z.xToCursor(p.x(), QTextLine::CursorOnCharacter);
        }
        return -1;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        const auto [z, s] = Platz();
        Tabellenschnittstelle* t = Tabelle();
        return t && z > 0 ? t->Spaltenkopf(s) : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        Tabellenschnittstelle* t = Tabelle();
        return t ? t->Zeilenkopf(Platz().first) : QList<QAccessibleInterface*>{};
    }
    // The header row is no row of cells; its labels say so with -1, as Qt's own headers do.
    int columnIndex() const override { return Platz().second; }
    int rowIndex() const override { return Platz().first - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Tabelle(); }
};

// A window that holds tables: its children are its tables and its other controls, in reading
// order (top to bottom, then left to right), the labels inside a table as that table's children.
class Tabellenfensterschnittstelle : public QAccessibleWidget {
public:
    explicit Tabellenfensterschnittstelle(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QList<QAccessibleInterface*> Kinder() const {
        // Each child with its top left corner in the window; a table stands where its first label does.
        QList<std::pair<QPoint, QObject*>> k;
        for (Lesetabelle* t : Tabellen_in(widget()))
            if (QLabel* l = t->Erste()) k.append({l->pos(), t});
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || w->isHidden()) continue;
            auto* l = qobject_cast<QLabel*>(w);
            if (!l || !Lesetabelle::Von(l)) k.append({w->pos(), w});
        }
        std::stable_sort(k.begin(), k.end(), [](const auto& a, const auto& b) {
            return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
        });
        QList<QAccessibleInterface*> Kinder;
        for (const auto& [Ort, o] : k)
            if (QAccessibleInterface* i = Schnittstelle(o)) Kinder.append(i);
        return Kinder;
    }
    int childCount() const override { return static_cast<int>(Kinder().size()); }
    QAccessibleInterface* child(int i) const override { return Kinder().value(i); }
    int indexOfChild(const QAccessibleInterface* Kind) const override {
        return static_cast<int>(Kinder().indexOf(const_cast<QAccessibleInterface*>(Kind)));
    }
};

}  // namespace

QAccessibleInterface* Tabellen_Schnittstelle(const QString&, QObject* Objekt) {
    if (auto* t = qobject_cast<Lesetabelle*>(Objekt)) return new Tabellenschnittstelle(t);
    auto* w = qobject_cast<QWidget*>(Objekt);
    if (!w) return nullptr;
    if (auto* l = qobject_cast<QLabel*>(w); l && !Tabellen_in(l->parentWidget()).isEmpty())
        return new Beschriftungsschnittstelle(l);
    if (w->isWindow() && !Tabellen_in(w).isEmpty()) return new Tabellenfensterschnittstelle(w);
    return nullptr;
}

Lesetabelle::Lesetabelle(const QString& Name, int Spalten, int Zeilen, QWidget* Fenster)
    : QObject(Fenster), Name_(Name), Spalten_(Spalten), Zeilen_(Zeilen), Plaetze((Zeilen + 1) * Spalten, nullptr) {}

void Lesetabelle::Setzen(int Zeile, int Spalte, QLabel* Beschriftung) {
    Q_ASSERT(Zeile >= 0 && Zeile <= Zeilen_ && Spalte >= 0 && Spalte < Spalten_);
    Plaetze[Zeile * Spalten_ + Spalte] = Beschriftung;
}

QLabel* Lesetabelle::Beschriftung(int Zeile, int Spalte) const {
    if (Zeile < 0 || Zeile > Zeilen_ || Spalte < 0 || Spalte >= Spalten_) return nullptr;
    return Plaetze.at(Zeile * Spalten_ + Spalte);
}

std::pair<int, int> Lesetabelle::Platz(const QLabel* Beschriftung) const {
    const qsizetype i = Beschriftung ? Plaetze.indexOf(Beschriftung) : -1;
    if (i < 0) return {-1, -1};
    return {static_cast<int>(i / Spalten_), static_cast<int>(i % Spalten_)};
}

QLabel* Lesetabelle::Nachbar(const QLabel* Von, int Pfeiltaste) const {
    auto [z, s] = Platz(Von);
    if (z < 0) return nullptr;
    int dz = 0, ds = 0;
    switch (Pfeiltaste) {
        case Qt::Key_Up: dz = -1; break;
        case Qt::Key_Down: dz = 1; break;
        case Qt::Key_Left: ds = -1; break;
        case Qt::Key_Right: ds = 1; break;
        default: return nullptr;
    }
    for (z += dz, s += ds; z >= 0 && z <= Zeilen_ && s >= 0 && s < Spalten_; z += dz, s += ds)
        if (QLabel* l = Beschriftung(z, s)) return l;
    return nullptr;
}

QLabel* Lesetabelle::Erste() const {
    for (QLabel* l : Plaetze)
        if (l) return l;
    return nullptr;
}

QLabel* Lesetabelle::Letzte() const {
    for (auto i = Plaetze.crbegin(); i != Plaetze.crend(); ++i)
        if (*i) return *i;
    return nullptr;
}

Lesetabelle* Lesetabelle::Von(const QLabel* Beschriftung) {
    if (!Beschriftung) return nullptr;
    for (Lesetabelle* t : Tabellen_in(Beschriftung->parentWidget()))
        if (t->Platz(Beschriftung).first >= 0) return t;
    return nullptr;
}

}  // namespace tarvel
