#pragma once
// Where this program's tooltips and pop-up menus lay over a window before they vanished or
// moved. Classic desktops kept the pixels beneath such pop-ups and put them back without
// asking the window to repaint; an X server without that sends the window an expose instead.
// The board uses this trace to tell that expose from being uncovered by another window.

#include <QObject>
#include <QRegion>

class QWidget;

namespace tarvel {

class Popupspur : public QObject {
public:
    // Watches every pop-up and tooltip of the application for as long as it lives.
    explicit Popupspur(const QWidget& Fenster);

    // True when all that `Freigelegt` (in the window's coordinates) uncovered lay beneath
    // pop-ups that have closed or moved since. Either way that part of the trace is used up.
    bool Nur_unter_Popups(const QRegion& Freigelegt);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    void Merken(const QRect& Global);

    const QWidget& Fenster;
    QRegion Spur;  // window coordinates, limited to the window
};

}  // namespace tarvel
