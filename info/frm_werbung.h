#pragma once
// The About window: six labels on green that introduce the game. For the ear each label is a
// stop of its own: the first has the focus when the window opens, Tab and the arrows go from one
// to the next, and a screen reader reads each as the focus comes to it.

#include <QWidget>

namespace tarvel {

class frm_Werbung : public QWidget {
    Q_OBJECT
public:
    frm_Werbung();

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
};

}  // namespace tarvel
