#pragma once
// Says a message to a screen reader wherever the keyboard focus is. Screen readers drop most
// changes on controls without the focus, and Orca 43 drops the description changes that Qt 6.4
// sends; what they do speak at once is a notification that appears. The Ansager is that
// notification: a widget that is never shown on the screen, takes no clicks and no focus, and
// appears to assistive technology with each new message.
//
// A notification holds one message: a second one set in the same moment replaces the first
// before the screen reader has read it. So the messages of one moment (the win, the broken bank
// and the new game) are collected while the moment lasts and said together at its end.

#include <QStringList>
#include <QWidget>

namespace tarvel {

class Ansager : public QWidget {
    Q_OBJECT
public:
    explicit Ansager(QWidget* parent);

    // Speaks `Text`, also when it is the same as last time: each call is news to the player.
    // Within a moment, it is said when the moment ends, after the moment's earlier messages.
    void Ansagen(const QString& Text);
    // Speaks `Text` now, after whatever the moment has collected so far: the throw, which the
    // player hears as the dice land, before the turn's animations.
    void Sofort_ansagen(const QString& Text);

    // A moment lasts as long as this object; moments inside moments end with the outermost.
    class Moment {
    public:
        explicit Moment(Ansager& a) : A(a) { ++A.Momente; }
        ~Moment() {
            if (--A.Momente == 0) A.Aussprechen();
        }
        Moment(const Moment&) = delete;
        Moment& operator=(const Moment&) = delete;

    private:
        Ansager& A;
    };

private:
    void Aussprechen();

    QStringList Gesammelt;
    int Momente = 0;
};

}  // namespace tarvel
