#include "board/zugang/zugang.h"

#include <QAccessible>

#include "board/zugang/darstellung.h"
#include "board/zugang/ereignisfilter.h"
#include "info/lesetabelle.h"
#include "info/seitentext.h"

namespace tarvel {

void Zugang_einrichten() {
    static const bool Eingerichtet = [] {
        // Qt asks the factories in the reverse order of their installation; each answers only
        // for the widgets it knows, so the order does not matter.
        for (QAccessible::InterfaceFactory Fabrik : {&Brett_Schnittstelle, &Seitentext_Schnittstelle, &Tabellen_Schnittstelle})
            QAccessible::installFactory(Fabrik);
        Ereignisfilter_einrichten();
        return true;
    }();
    (void)Eingerichtet;
}

}  // namespace tarvel
