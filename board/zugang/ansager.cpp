#include "board/zugang/ansager.h"

#include <QAccessible>

#include "board/zugang/texte.h"

namespace tarvel {

Mitteilung::Mitteilung(QWidget* parent) : QWidget(parent) {
    // Hidden for good: Qt announces every widget that it shows, and this one covers no pixel.
    // Its accessible interface (darstellung.cpp) still shows it to assistive technology.
    setObjectName(QStringLiteral("Mitteilung"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Mitteilung::Zeigen(const QString& Text) {
    // The name carries the message: a screen reader reads a notification by its name, and the
    // name change keeps the copies that screen readers keep of names up to date.
    setAccessibleName(Text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Built with Qt's own announcements (Qt 6.8 on), the program runs only on a Qt that has them,
    // and current screen readers speak them; sending the notification as well would make them
    // speak every message twice. Built without them, the notification is the one way there is,
    // also on a later Qt: screen readers speak it, with its role's name before it.
    QAccessibleAnnouncementEvent Ansage(this, Text);
    QAccessible::updateAccessibility(&Ansage);
#else
    QAccessibleEvent Erscheinen(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Erscheinen);
#endif
}

Ansager::Ansager(QWidget* Ort) : QObject(Ort) {
    setObjectName(QStringLiteral("Ansager"));
    for (Mitteilung*& m : Mitteilungen) m = new Mitteilung(Ort);
}

void Ansager::Ansagen(const QString& Text) {
    Gesammelt << Text;
    if (Momente == 0) Aussprechen();
}

void Ansager::Aussprechen() {
    if (Gesammelt.isEmpty()) return;
    const QString Text = Verbinden(Gesammelt);
    Gesammelt.clear();
    Mitteilungen[Naechste]->Zeigen(Text);
    Naechste = (Naechste + 1) % Ring;
}

}  // namespace tarvel
