#pragma once
// The About window: six labels on green that introduce the game.

#include <QWidget>

namespace tarvel {

class frm_Werbung : public QWidget {
    Q_OBJECT
public:
    frm_Werbung();
};

}  // namespace tarvel
