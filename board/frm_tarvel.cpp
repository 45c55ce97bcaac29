#include "board/frm_tarvel.h"

#include "info/twips.h"

namespace tarvel {

frm_Tarvel::frm_Tarvel(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frm_Tarvel"));
    setWindowTitle(QStringLiteral("Tarvel"));
    setFixedSize(Px(11250), Px(7305));
}

}  // namespace tarvel
