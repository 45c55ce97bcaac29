#include "board/zugang/ereignisfilter.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "board/spielbrett.h"

namespace tarvel {

namespace {

QAccessible::UpdateHandler Voriger = nullptr;

// What a change of name and description is waiting to be sent, by control.
struct Ausstehend {
    QPointer<QObject> Element;
    bool Name = false;
    bool Beschreibung = false;
};
QHash<const QObject*, Ausstehend>& Ausstehende() {
    static QHash<const QObject*, Ausstehend> Liste;
    return Liste;
}

void Filtern(QAccessibleEvent* e);

// Passes an event on to whoever handled updates before us: a handler installed earlier (a
// test's), or Qt's bridge to the platform, which Qt calls when no handler is installed.
void Weitergeben(QAccessibleEvent* e) {
    if (Voriger) {
        Voriger(e);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(&Filtern);
}

// A field or a box of the board: a control of the board that Tab reaches.
bool Ruhig_ohne_Fokus(const QObject* Objekt) {
    const auto* w = qobject_cast<const QWidget*>(Objekt);
    return w && qobject_cast<const Spielbrett*>(w->parentWidget()) && (w->focusPolicy() & Qt::TabFocus);
}

bool Ist_Textereignis(QAccessible::Event Art) {
    switch (Art) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextAttributeChanged:
        case QAccessible::TextColumnChanged:
        case QAccessible::ValueChanged:
            return true;
        default:
            return false;
    }
}

void Nachholen(QObject* Objekt) {
    const auto Eintrag = Ausstehende().constFind(Objekt);
    if (Eintrag == Ausstehende().cend()) return;
    const Ausstehend a = *Eintrag;
    Ausstehende().erase(Eintrag);
    if (!a.Element) return;
    if (a.Name) {
        QAccessibleEvent Name(Objekt, QAccessible::NameChanged);
        Weitergeben(&Name);
    }
    if (a.Beschreibung) {
        QAccessibleEvent Beschreibung(Objekt, QAccessible::DescriptionChanged);
        Weitergeben(&Beschreibung);
    }
}

void Filtern(QAccessibleEvent* e) {
    QObject* Objekt = e->object();
    if (!Objekt || !Ruhig_ohne_Fokus(Objekt)) return Weitergeben(e);
    const bool Fokus = static_cast<QWidget*>(Objekt)->hasFocus();
    const QAccessible::Event Art = e->type();
    if (Art == QAccessible::Focus) Nachholen(Objekt);
    if (Fokus) return Weitergeben(e);
    if (Ist_Textereignis(Art)) return;
    if (Art == QAccessible::NameChanged || Art == QAccessible::DescriptionChanged) {
        Ausstehend& a = Ausstehende()[Objekt];
        a.Element = Objekt;
        (Art == QAccessible::NameChanged ? a.Name : a.Beschreibung) = true;
        return;
    }
    Weitergeben(e);
}

}  // namespace

void Ereignisfilter_einrichten() {
    static const bool Eingerichtet = (Voriger = QAccessible::installUpdateHandler(&Filtern), true);
    (void)Eingerichtet;
}

}  // namespace tarvel
