#pragma once
// On a field, the arrow keys, Home and End move the focus within the field's area, as the fields
// lie there (layout::Feldnachbar), beside Tab, which goes through the whole board. (Qt's buttons
// would take Left and Right for Shift+Tab and Tab, and do nothing with Up and Down.)

#include <QObject>
#include <span>
#include <vector>

class QWidget;

namespace tarvel {
class Farbknopf;
}

namespace tarvel {

class Feldpfeile final : public QObject {
public:
    // Watches the keys that reach the field buttons, given in the order of the field table.
    Feldpfeile(std::span<Farbknopf* const> Knoepfe, QObject* parent);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    std::vector<QWidget*> Knoepfe_;
};

}  // namespace tarvel
