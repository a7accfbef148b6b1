#pragma once

namespace vlmr {

/// Waits until the display server has taken in everything the app has sent it
/// so far (on X11 one round trip); elsewhere it returns at once.
void SyncWithDisplay();

}  // namespace vlmr
