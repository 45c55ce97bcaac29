#pragma once
// The page about the Velto dice, printed onto the window in German or English.

#include <QStringList>
#include <QWidget>
#include <cstdint>

class QMenuBar;

namespace tarvel {
class Seitentext;
}

namespace tarvel {

class frm_vsw : public QWidget {
    Q_OBJECT
public:
    frm_vsw();

    // The print steps of a page: an empty entry is a blank line, any other a text line.
    // 1 is the German page; every other value the English one.
    static QStringList Seite(std::int16_t Sprache);

    // What each text line is printed behind: five spaces.
    static const QString Einzug;

    std::int16_t Sprache() const { return Sprache_; }

    // The surface the page is printed on, below the menu bar, in window coordinates.
    QRect Druckflaeche() const;

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    void Sprache_waehlen(std::int16_t Neue_Sprache);

    QMenuBar* Menue;
    Seitentext* Lesetext;  // the page as text, for a screen reader
    std::int16_t Sprache_ = 1;
};

}  // namespace tarvel
