#include "info/infofenster.h"

#include <QShortcut>

#include "common/twips.h"
#include "common/schriften.h"

namespace tarvel {

void Infofenster_einrichten(QWidget& Fenster, const QString& Name, const QString& Titel,
                            int Breite_Twips, int Hoehe_Twips) {
    Fenster.setObjectName(Name);
    Fenster.setWindowTitle(Titel);
    // A title bar with the system menu and the close box, but neither minimise nor maximise.
    Fenster.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The board holds only a QPointer; closing the window ends it, the next opening makes a new one.
    Fenster.setAttribute(Qt::WA_DeleteOnClose);
    Fenster.setFont(Standardschrift());
    Fenster.setFixedSize(Px(Breite_Twips), Px(Hoehe_Twips));
    // Escape closes the window as its close box does. A shortcut comes before the key reaches
    // the control with the focus, so the rules' text box, which drops keys, does not stop it.
    auto* Schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), &Fenster);
    QObject::connect(Schliessen, &QShortcut::activated, &Fenster, &QWidget::close);
}

}  // namespace tarvel
