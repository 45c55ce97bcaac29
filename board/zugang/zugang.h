#pragma once
// What a screen reader gets from the program, set up in one place: the accessible interfaces of
// the board's controls (darstellung.h) and of the information windows' reading aids (the Velto
// page's text, the expectation tables), and the filter that keeps the board's controls from
// flooding a screen reader (ereignisfilter.h).
//
// Qt keeps the interface it made first for a widget for as long as the widget lives, so the
// program calls this before it makes its first window: main does, and every test fixture that
// makes windows. Calling it again changes nothing.

namespace tarvel {

void Zugang_einrichten();

}  // namespace tarvel
