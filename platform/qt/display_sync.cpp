#include "platform/qt/display_sync.h"

#include <QGuiApplication>

#if !defined(__APPLE__) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vlmr {

void SyncWithDisplay() {
#if !defined(__APPLE__) && QT_CONFIG(xcb)
  // Only when the window is on an X server: offscreen, Wayland or the Mac's
  // window server has nothing to sync here. A request that needs a reply is
  // the one way to learn the server has read the ones before it; the wait is
  // as long as any call Qt itself makes to the display.
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                 : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

}  // namespace vlmr
