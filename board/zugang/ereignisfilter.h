#pragma once
// Keeps the board's controls from flooding a screen reader. A screen reader queues every
// accessibility event, and Orca throws its queue away once it holds more than 50 and the focus
// moves: a turn that rewrote the history sent 40 to 50 (each box's new text, and its caret),
// and the turn's announcement went with them.
//
// So a control of the board that takes the keyboard focus (a field, a text box) sends its
// events only while it has the focus:
// - text events of a box without the focus go nowhere. Nobody is reading it, and its text is
//   asked for afresh whenever it is read;
// - a name or description changed without the focus is sent once the control gets the focus,
//   just before the focus event. Screen readers keep copies of names and descriptions, and
//   speak them when the control is focused.
// Labels, the notification and every window other than the board are left alone.

namespace tarvel {

// Installs the filter in front of whatever handles accessibility updates; once per process.
void Ereignisfilter_einrichten();

}  // namespace tarvel
