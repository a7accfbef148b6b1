// The alert of a start that failed, made with AppKit alone: Qt's platform
// plug-in is what failed, so nothing can be drawn through Qt. An app started
// from Finder has no terminal to read the reason on. Built only on Apple
// platforms.
#import <AppKit/AppKit.h>

#include "modes/start_failure.h"

namespace vlmr {

void ShowStartFailureAlert(const QString& text) {
  @autoreleasepool {
    // A regular app with a Dock icon, in front: a background alert is missed.
    [NSApplication sharedApplication];
    [NSApp setActivationPolicy:NSApplicationActivationPolicyRegular];
    [NSApp activateIgnoringOtherApps:YES];
    NSAlert* alert = [[NSAlert alloc] init];
    alert.alertStyle = NSAlertStyleCritical;
    alert.messageText = text.toNSString();
    [alert runModal];
  }
}

}  // namespace vlmr
