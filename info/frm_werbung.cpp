#include "info/frm_werbung.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <optional>

#include "info/infofenster.h"
#include "common/twips.h"
#include "common/schriften.h"

namespace tarvel {

namespace {

const QColor Gruen(0, 255, 0);
const QColor Orange(255, 128, 0);

struct Werbezeile {
    int Oben, Hoehe;               // twips; all stand at left 240 and are 3615 wide
    std::optional<QColor> Farbe;  // none: the label background a QLabel gets from the toolkit
    const char16_t* Text;
};

const Werbezeile Werbezeilen[6] = {
    {120, 855, Gruen,
     u"Tarvel ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf einige Felder Ihre "
     u"Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus."},
    {1080, 495, Gruen,
     u"Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original Velto'schen Würfeln "
     u"zu spielen."},
    {1680, 375, Gruen,
     u"Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch."},
    {2160, 375, Gruen, u"Sollten Sie Interesse daran haben, so kontaktieren Sie mich: "},
    {2640, 495, Orange, u"Viel Glück am Spielbrett und viel Spaß mit Tarvel!"},
    {3240, 495, std::nullopt,
     u"Die Regeln und die Chancen der Felder stehen im Menü unter \u201eRegeln\u201c und "
     u"\u201eErwartungswerte\u201c."},
};

}  // namespace

frm_Werbung::frm_Werbung() {
    Infofenster_einrichten(*this, QStringLiteral("frm_Werbung"), QStringLiteral("Tarvel"), 4110, 3840);
    setFont(Schmale_Standardschrift());

    QPalette Farben = palette();
    Farben.setColor(QPalette::Window, Gruen);
    setPalette(Farben);
    setAutoFillBackground(true);

    for (int i = 0; i < 6; ++i) {
        const Werbezeile& Z = Werbezeilen[i];
        auto* Label = new QLabel(QString::fromUtf16(Z.Text), this);
        Label->setObjectName(Elementname(QStringLiteral("lbl_Werbung"), i + 1));
        Label->setGeometry(Twips_Rechteck(240, Z.Oben, 3615, Z.Hoehe));
        Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label->setWordWrap(true);
        Label->setTextFormat(Qt::PlainText);
        // Every label is opaque. Without a colour of its own a label would inherit the window's
        // green, so the last one takes the toolkit's own label background explicitly.
        QPalette Label_Farben = Label->palette();
        Label_Farben.setColor(QPalette::Window,
                              Z.Farbe.value_or(QApplication::palette(Label).color(QPalette::Window)));
        Label->setPalette(Label_Farben);
        Label->setAutoFillBackground(true);
        // A label with the focus draws nothing more: the window looks as it did.
        Label->setFocusPolicy(Qt::TabFocus);
        Label->installEventFilter(this);
        if (i == 0) Label->setFocus();
    }
}

// The arrows go through the labels as Tab and Shift+Tab do, round and round.
bool frm_Werbung::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Ereignis->type() != QEvent::KeyPress || !qobject_cast<QLabel*>(Objekt)) return false;
    const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
    if ((Taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (Taste->key()) {
        case Qt::Key_Down: case Qt::Key_Right: return focusNextPrevChild(true);
        case Qt::Key_Up: case Qt::Key_Left: return focusNextPrevChild(false);
        default: return false;
    }
}

}  // namespace tarvel
