#pragma once
// Says a message to a screen reader wherever the keyboard focus is. Screen readers drop most
// changes on controls without the focus, and Orca 43 drops the description changes that Qt 6.4
// sends; what they do speak at once is a notification that appears. The Ansager is that
// notification: a widget that is never shown on the screen, takes no clicks and no focus, and
// appears to assistive technology with each new message.

#include <QWidget>

namespace tarvel {

class Ansager : public QWidget {
    Q_OBJECT
public:
    explicit Ansager(QWidget* parent);

    // Speaks `Text`, also when it is the same as last time: each call is news to the player.
    void Ansagen(const QString& Text);
};

}  // namespace tarvel
