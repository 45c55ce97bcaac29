#pragma once
// The table of chances and expectation values: 83 fixed labels and nothing else.

#include <QWidget>

namespace tarvel {

class frm_Erwart : public QWidget {
    Q_OBJECT
public:
    frm_Erwart();
};

}  // namespace tarvel
