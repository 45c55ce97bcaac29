#pragma once
// The board window.

#include <QMainWindow>

namespace tarvel {

class frm_Tarvel : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_Tarvel(QWidget* parent = nullptr);
};

}  // namespace tarvel
