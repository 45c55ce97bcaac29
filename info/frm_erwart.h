#pragma once
// The table of chances and expectation values: 83 fixed labels and nothing else; to a screen
// reader, a page that reads them all (first in the focus order, so that "read all" reads the
// window whole), then three tables and the remarks between them.

#include <QWidget>

namespace tarvel {

class frm_Erwart : public QWidget {
    Q_OBJECT
public:
    frm_Erwart();

protected:
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    QWidget* Naechster_Halt(QWidget* Von, bool Vor) const;
};

}  // namespace tarvel
