#include "board/zugang/ereignisfilter.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

#include "board/spielbrett.h"

namespace tarvel {

namespace {

QAccessible::UpdateHandler Voriger = nullptr;  // the handler installed before ours, if any
QPointer<QObject> Angekuendigt;                // whose focus the screen reader was told of last
int Durchreichen = 0;                          // events being handed to Qt's bridge, one inside another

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

// Passes an event on to whoever handled updates before us: a handler installed earlier (a
// test's), or Qt's bridge to the platform, which Qt calls only when no handler is installed.
// For the bridge the installed handler is taken out for the moment and the very one found is
// put back: ours, or one installed after ours that passed the event down to us. An event that
// the bridge sends while it handles ours finds no handler and goes to the bridge as well; only
// the outermost hand-over puts the handler back.
void Weitergeben(QAccessibleEvent* e) {
    if (Voriger) {
        Voriger(e);
        return;
    }
    if (Durchreichen > 0) {
        QAccessible::updateAccessibility(e);
        return;
    }
    ++Durchreichen;
    const QAccessible::UpdateHandler Gefunden = QAccessible::installUpdateHandler(nullptr);
    const QScopeGuard Zurueck([Gefunden] {
        QAccessible::installUpdateHandler(Gefunden);
        --Durchreichen;
    });
    QAccessible::updateAccessibility(e);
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
    const QAccessible::Event Art = e->type();
    if (Art == QAccessible::Focus) Angekuendigt = Objekt;
    if (!Objekt || !Ruhig_ohne_Fokus(Objekt)) return Weitergeben(e);
    const bool Fokus = static_cast<QWidget*>(Objekt)->hasFocus();
    if (Art == QAccessible::Focus) Nachholen(Objekt);
    // Text events only from the control whose focus the screen reader has been told of: a box
    // that Tab reaches selects its text before Qt tells of its focus, and the focus says the box
    // with its selection once.
    if (Ist_Textereignis(Art) && (!Fokus || Angekuendigt != Objekt)) return;
    if (Fokus) return Weitergeben(e);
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
