#include "schliessfeld.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace tarvel::test {

namespace {
xcb_atom_t Atom(xcb_connection_t* c, const char* Name) {
    const xcb_intern_atom_cookie_t k = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(Name)), Name);
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, k, nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}
}  // namespace

void Schliessfeld_klicken(QWidget& Fenster) {
    // The offscreen platform may answer for X11 too, without a connection.
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !X11 || !X11->connection()) {
        QCloseEvent e;
        QCoreApplication::sendEvent(Fenster.windowHandle(), &e);
        return;
    }
    // What a window manager sends when its close box is clicked; the round trip through the
    // server delivers it to Qt's own X11 event handling, as for the real box.
    xcb_connection_t* c = X11->connection();
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = static_cast<xcb_window_t>(Fenster.winId());
    m.type = Atom(c, "WM_PROTOCOLS");
    m.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    m.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, m.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

}  // namespace tarvel::test
