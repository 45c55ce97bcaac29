#include "board/zugang/darstellung.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "board/knopf.h"
#include "board/spielbrett.h"
#include "board/zugang/ansager.h"
#include "common/lesetext.h"

namespace tarvel {

namespace {

// A notification that shows its message. The widget itself stays hidden (see ansager.h); to
// assistive technology it is visible, as a notification on the screen would be.
class Mitteilungsschnittstelle : public QAccessibleWidget {
public:
    explicit Mitteilungsschnittstelle(Mitteilung* m) : QAccessibleWidget(m, QAccessible::Notification) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false;
        return s;
    }
};

// A push button as Qt presents one (name from the caption, the action "Press"), with its
// shortcut as the accelerator. AT-SPI reads an action's key binding as
// "mnemonic;key path;accelerator", and Orca speaks the accelerator with the button's name.
class Knopfschnittstelle : public QAccessibleWidget {
public:
    explicit Knopfschnittstelle(Knopf* k) : QAccessibleWidget(k, QAccessible::Button) {}
    Knopf* Knopf_() const { return static_cast<Knopf*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString(Knopf_()->text()).remove(u'&');
        if (t == QAccessible::Accelerator) return Knopf_()->Kurztaste().toString();
        // What the button holds is its description; its tooltip is for the eye (the joke
        // button's "haha" would be said after every turn, when the focus comes to it).
        if (t == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (Knopf_()->isDown()) s.pressed = true;
        return s;
    }
    QStringList actionNames() const override {
        QStringList Namen;
        if (widget()->isEnabled()) Namen << pressAction();
        return Namen + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& Aktion) override {
        if (Aktion != pressAction()) return QAccessibleWidget::doAction(Aktion);
        if (widget()->isEnabled()) Knopf_()->animateClick();
    }
    QStringList keyBindingsForAction(const QString& Aktion) const override {
        if (Aktion != pressAction()) return QAccessibleWidget::keyBindingsForAction(Aktion);
        const QKeySequence Taste = Knopf_()->Kurztaste();
        if (Taste.isEmpty()) return {Knopf_()->shortcut().toString()};  // a mnemonic, as Qt gives it
        return {QString(), QString(), Taste.toString()};
    }
};

// A single-line text box: its text, cursor and selection, and one attribute run over all of it.
class Textfeldschnittstelle : public QAccessibleWidget, public Lesetext_Schnittstelle {
public:
    explicit Textfeldschnittstelle(QLineEdit* t) : QAccessibleWidget(t, QAccessible::EditableText) {}
    QLineEdit* Feld() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType Art) override {
        if (Art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Art);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Feld()->displayText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& Text) override {
        if (t == QAccessible::Value && !Feld()->isReadOnly()) Feld()->setText(Text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (Feld()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    // Lesetext_Schnittstelle, with the box's own caret and selection: Tab selects its whole
    // text, and a screen reader reads the selection.
    QString Lesetext() const override { return Feld()->displayText(); }
    using Lesetext_Schnittstelle::text;
    void selection(int Nummer, int* Anfang, int* Ende) const override {
        *Anfang = *Ende = 0;
        if (Nummer != 0 || !Feld()->hasSelectedText()) return;
        *Anfang = Feld()->selectionStart();
        *Ende = Feld()->selectionEnd();
    }
    int selectionCount() const override { return Feld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int Anfang, int Ende) override { setSelection(0, Anfang, Ende); }
    void removeSelection(int Nummer) override {
        if (Nummer == 0) Feld()->deselect();
    }
    void setSelection(int Nummer, int Anfang, int Ende) override {
        if (Nummer == 0) Feld()->setSelection(Anfang, Ende - Anfang);
    }
    int cursorPosition() const override { return Feld()->cursorPosition(); }
    void setCursorPosition(int Stelle) override { Feld()->setCursorPosition(Stelle); }
    QRect characterRect(int Stelle) const override;
    int offsetAtPoint(const QPoint& Punkt) const override {
        return Feld()->cursorPositionAt(Feld()->mapFromGlobal(Punkt));
    }
    void scrollToSubstring(int Anfang, int Ende) override {
        Feld()->setCursorPosition(Ende);
        Feld()->setCursorPosition(Anfang);
    }
};

// Where the box draws a character, in screen coordinates: inside its frame, with the two pixels
// of margin a line edit keeps at each side, aligned as the box aligns its text. The boxes are
// wide enough for their numbers, so the text never scrolls.
QRect Textfeldschnittstelle::characterRect(int Stelle) const {
    const QLineEdit* t = Feld();
    const QString Text = t->displayText();
    if (Stelle < 0 || Stelle >= Text.size()) return {};
    QStyleOptionFrame Rahmen;
    Rahmen.initFrom(t);
    Rahmen.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Rahmen, t) : 0;
    const QRect Innen = t->style()->subElementRect(QStyle::SE_LineEditContents, &Rahmen, t)
                            .marginsRemoved(t->textMargins())
                            .adjusted(2, 0, -2, 0);
    const QFontMetrics Masse(t->font());
    const int Breite = Masse.horizontalAdvance(Text);
    int Links = Innen.left();
    if (t->alignment() & Qt::AlignRight)
        Links = Innen.right() + 1 - Breite;
    else if (t->alignment() & Qt::AlignHCenter)
        Links = Innen.left() + (Innen.width() - Breite) / 2;
    const QRect r(Links + Masse.horizontalAdvance(Text.left(Stelle)), Innen.top() + (Innen.height() - Masse.height()) / 2,
                  Masse.horizontalAdvance(Text.mid(Stelle, 1)), Masse.height());
    return r.translated(t->mapToGlobal(QPoint(0, 0)));
}

const char* const Rollenmerkmal = "tarvel_zugangsrolle";

// A label as Qt presents one (named by its text unless it has a name of its own), in the role
// that the board gave it: the status line is a status bar, which screen readers find and read
// on request (Orca's "read status bar"), by its name, which the board keeps at its message.
class Etikettschnittstelle : public QAccessibleWidget {
public:
    explicit Etikettschnittstelle(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QLabel* Etikett() const { return static_cast<QLabel*>(widget()); }

    QAccessible::Role role() const override {
        const QVariant Rolle = widget()->property(Rollenmerkmal);
        return Rolle.isValid() ? static_cast<QAccessible::Role>(Rolle.toInt()) : QAccessibleWidget::role();
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Etikett()->text();
        return QAccessibleWidget::text(t);
    }
};

// The board's own controls, not those of the information windows or of Qt's dialogs.
bool Auf_dem_Brett(const QObject* Objekt) {
    const auto* w = qobject_cast<const QWidget*>(Objekt);
    return w && qobject_cast<const Spielbrett*>(w->parentWidget());
}

}  // namespace

QAccessibleInterface* Brett_Schnittstelle(const QString&, QObject* Objekt) {
    if (auto* m = qobject_cast<Mitteilung*>(Objekt)) return new Mitteilungsschnittstelle(m);
    if (auto* k = qobject_cast<Knopf*>(Objekt)) return new Knopfschnittstelle(k);
    if (!Auf_dem_Brett(Objekt)) return nullptr;
    if (auto* t = qobject_cast<QLineEdit*>(Objekt)) return new Textfeldschnittstelle(t);
    if (auto* l = qobject_cast<QLabel*>(Objekt)) return new Etikettschnittstelle(l);
    return nullptr;
}

void Rolle_geben(QWidget* w, QAccessible::Role Rolle) { w->setProperty(Rollenmerkmal, static_cast<int>(Rolle)); }

}  // namespace tarvel
