#include "info/seitentext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

#include "common/lesetext.h"

namespace tarvel {

namespace {

// The page to a screen reader: a read-only text with a caret, like a locked text box, whose
// characters lie where the window printed them.
class Seitentextschnittstelle : public QAccessibleWidget, public Lesetext_Schnittstelle {
public:
    explicit Seitentextschnittstelle(Seitentext* s) : QAccessibleWidget(s, QAccessible::EditableText) {}
    Seitentext* Seite() const { return static_cast<Seitentext*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType Art) override {
        if (Art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Art);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Seite()->Text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Lesetext_Schnittstelle, with the page's caret.
    QString Lesetext() const override { return Seite()->Text(); }
    using Lesetext_Schnittstelle::text;
    int cursorPosition() const override { return Seite()->Caret(); }
    void setCursorPosition(int Stelle) override { Seite()->Caret_setzen(Stelle); }
    QRect characterRect(int Stelle) const override {
        const QRect r = Seite()->Zeichenrechteck(Stelle);
        return r.isNull() ? r : r.translated(Seite()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& Punkt) const override { return Seite()->Stelle_bei(Seite()->mapFromGlobal(Punkt)); }
};

}  // namespace

QAccessibleInterface* Seitentext_Schnittstelle(const QString&, QObject* Objekt) {
    if (auto* s = qobject_cast<Seitentext*>(Objekt)) return new Seitentextschnittstelle(s);
    return nullptr;
}

Seitentext::Seitentext(QWidget* Fenster) : QWidget(Fenster) {
    // The window's print shows through, and its clicks reach the window as before.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void Seitentext::Seite_setzen(const QStringList& Zeilen, const QString& Einzug) {
    const QString Vorher = Text_;
    Zeilen_ = Zeilen;
    Einzug_ = Einzug;
    Text_ = Zeilen.join(u'\n');
    int Erste = 0;
    while (Erste < Zeilen_.size() && Zeilen_.at(Erste).isEmpty()) ++Erste;
    Caret_ = Erste < Zeilen_.size() ? Zeilenanfang(Erste) : 0;
    if (Text_ != Vorher) {
        QAccessibleTextUpdateEvent Neu(this, 0, Vorher, Text_);
        QAccessible::updateAccessibility(&Neu);
    }
    QAccessibleTextCursorEvent Caret(this, Caret_);
    QAccessible::updateAccessibility(&Caret);
}

void Seitentext::Caret_setzen(int Stelle) {
    Stelle = std::clamp(Stelle, 0, static_cast<int>(Text_.size()));
    if (Stelle == Caret_) return;
    Caret_ = Stelle;
    QAccessibleTextCursorEvent Ereignis(this, Caret_);
    QAccessible::updateAccessibility(&Ereignis);
}

int Seitentext::Zeile_von(int Stelle) const {
    int Zeile = 0;
    for (int Anfang = 0; Zeile + 1 < Zeilen_.size(); ++Zeile) {
        Anfang += static_cast<int>(Zeilen_.at(Zeile).size()) + 1;
        if (Stelle < Anfang) break;
    }
    return Zeile;
}

int Seitentext::Zeilenanfang(int Zeile) const {
    int Anfang = 0;
    for (int z = 0; z < Zeile && z < Zeilen_.size(); ++z) Anfang += static_cast<int>(Zeilen_.at(z).size()) + 1;
    return Anfang;
}

int Seitentext::Zeile_oben(int Zeile) const { return Zeile * QFontMetrics(font()).lineSpacing(); }

int Seitentext::Zeile_bei(int y) const { return y < 0 ? -1 : y / QFontMetrics(font()).lineSpacing(); }

void Seitentext::Drucken(QPainter& Maler) const {
    const QFontMetrics Masse(font());
    Maler.setFont(font());
    for (int Zeile = 0; Zeile < Zeilen_.size(); ++Zeile) {
        if (Zeilen_.at(Zeile).isEmpty()) continue;
        Maler.drawText(pos().x(), pos().y() + Zeile_oben(Zeile) + Masse.ascent(), Einzug_ + Zeilen_.at(Zeile));
    }
}

QRect Seitentext::Zeichenrechteck(int Stelle) const {
    if (Stelle < 0 || Stelle >= Text_.size() || size().isEmpty()) return {};
    const QFontMetrics Masse(font());
    const int Zeile = Zeile_von(Stelle);
    const QString Vorne = Einzug_ + Zeilen_.at(Zeile).left(Stelle - Zeilenanfang(Zeile));
    // A line's end (its line feed) is as wide as a space, right behind the line.
    const QString Zeichen = Text_.at(Stelle) == u'\n' ? QStringLiteral(" ") : Text_.mid(Stelle, 1);
    return QRect(Masse.horizontalAdvance(Vorne), Zeile_oben(Zeile), Masse.horizontalAdvance(Zeichen), Masse.height());
}

int Seitentext::Stelle_bei(const QPoint& Punkt) const {
    const QFontMetrics Masse(font());
    const int Zeile = Zeile_bei(Punkt.y());
    if (Zeile < 0 || Zeile >= Zeilen_.size() || size().isEmpty()) return -1;
    const QString& Text = Zeilen_.at(Zeile);
    for (int i = 0; i < Text.size(); ++i)
        if (Punkt.x() < Masse.horizontalAdvance(Einzug_ + Text.left(i + 1))) {
            return Punkt.x() < Masse.horizontalAdvance(Einzug_) ? -1 : Zeilenanfang(Zeile) + i;
        }
    return -1;
}

void Seitentext::keyPressEvent(QKeyEvent* Ereignis) {
    // The keys of a read-only text: arrows, Home and End, Ctrl with these, Page Up and Down.
    const bool Strg = Ereignis->modifiers() & Qt::ControlModifier;
    if (Ereignis->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) return QWidget::keyPressEvent(Ereignis);
    const int Zeile = Zeile_von(Caret_);
    const int Spalte = Caret_ - Zeilenanfang(Zeile);
    const auto In_Zeile = [this, Spalte](int z) {
        z = std::clamp(z, 0, static_cast<int>(Zeilen_.size()) - 1);
        return Zeilenanfang(z) + std::min(Spalte, static_cast<int>(Zeilen_.at(z).size()));
    };
    const auto Wort = [this](int Stelle, bool Vor) {
        QTextBoundaryFinder Grenzen(QTextBoundaryFinder::Word, Text_);
        Grenzen.setPosition(Stelle);
        // Forward to the end of this or the next word, back to the start of this or the one
        // before: the caret passes one word, and a screen reader says the word it passed (Orca
        // said nothing for a move to the next word's start, as Windows' text boxes make it).
        const auto Ziel = Vor ? QTextBoundaryFinder::EndOfItem : QTextBoundaryFinder::StartOfItem;
        do {
            const qsizetype g = Vor ? Grenzen.toNextBoundary() : Grenzen.toPreviousBoundary();
            if (g < 0) return Vor ? static_cast<int>(Text_.size()) : 0;
        } while (!(Grenzen.boundaryReasons() & Ziel));
        return static_cast<int>(Grenzen.position());
    };
    if (Zeilen_.isEmpty()) return QWidget::keyPressEvent(Ereignis);
    switch (Ereignis->key()) {
        case Qt::Key_Left: Caret_setzen(Strg ? Wort(Caret_, false) : Caret_ - 1); break;
        case Qt::Key_Right: Caret_setzen(Strg ? Wort(Caret_, true) : Caret_ + 1); break;
        case Qt::Key_Up: Caret_setzen(In_Zeile(Zeile - 1)); break;
        case Qt::Key_Down: Caret_setzen(In_Zeile(Zeile + 1)); break;
        case Qt::Key_Home: Caret_setzen(Strg ? 0 : Zeilenanfang(Zeile)); break;
        case Qt::Key_End:
            Caret_setzen(Strg ? static_cast<int>(Text_.size()) : Zeilenanfang(Zeile) + static_cast<int>(Zeilen_.at(Zeile).size()));
            break;
        // The whole page is in view: a page up or down goes to the first or last line.
        case Qt::Key_PageUp: Caret_setzen(In_Zeile(0)); break;
        case Qt::Key_PageDown: Caret_setzen(In_Zeile(static_cast<int>(Zeilen_.size()) - 1)); break;
        default: return QWidget::keyPressEvent(Ereignis);
    }
}

}  // namespace tarvel
