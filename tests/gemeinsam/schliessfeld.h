#pragma once
// The close box of a top-level window, as the window system reports a click on it. Under X11
// that is a WM_DELETE_WINDOW message through the X server (there is no window manager in the
// tests to send it); on other platforms, the close event that Qt's platform layer then delivers.

class QWidget;

namespace tarvel::test {

void Schliessfeld_klicken(QWidget& Fenster);

}  // namespace tarvel::test
