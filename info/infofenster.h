#pragma once
// What the four information windows have in common: each is a top-level window without an owner,
// of fixed size with only a close box, and is destroyed when that box or Escape closes it.

#include <QWidget>

namespace tarvel {

// Names, titles and sizes the window (client area in twips), gives it the layouts' default font,
// and lets Escape close it.
void Infofenster_einrichten(QWidget& Fenster, const QString& Name, const QString& Titel,
                            int Breite_Twips, int Hoehe_Twips);

}  // namespace tarvel
