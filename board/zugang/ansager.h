#pragma once
// Says a message to a screen reader wherever the keyboard focus is. Screen readers drop most
// changes on controls without the focus, and Orca 43 drops the description changes that Qt 6.4
// sends; what they do speak at once is a notification that appears. A Mitteilung is such a
// notification: a widget that is never shown on the screen, takes no clicks and no focus, and
// appears to assistive technology with its message.
//
// A screen reader reads a notification's message when it comes to the event, which may be well
// after the event was sent: a notification that meanwhile took the next message is read with
// that one, and the first is lost (a busy machine lost "Wurf: …" under "Gewinn: …"). So the
// Ansager takes its notifications in turn from a ring of several.
//
// For the same reason the messages of one moment (the throw, the win, the broken bank and the new
// game) are collected while the moment lasts and said together, as one message, at its end.

#include <QObject>
#include <QStringList>
#include <QWidget>
#include <array>

namespace tarvel {

class Mitteilung : public QWidget {
    Q_OBJECT
public:
    explicit Mitteilung(QWidget* parent);

    // Appears with `Text` to assistive technology, also when it is the text it had.
    void Zeigen(const QString& Text);
};

class Ansager : public QObject {
    Q_OBJECT
public:
    // The notifications become children of `Ort`: in a status bar, screen readers say them
    // without their role's name.
    explicit Ansager(QWidget* Ort);

    // Speaks `Text`, also when it is the same as last time: each call is news to the player.
    // Within a moment, it is said when the moment ends, after the moment's earlier messages.
    void Ansagen(const QString& Text);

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

    // Enough that a screen reader would have to fall three turns behind (one message a turn,
    // and perhaps a chip's) to read one of them with a later message.
    static constexpr int Ring = 4;

private:
    void Aussprechen();

    std::array<Mitteilung*, Ring> Mitteilungen{};
    int Naechste = 0;
    QStringList Gesammelt;
    int Momente = 0;
};

}  // namespace tarvel
