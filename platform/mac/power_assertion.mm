// Keeping the Mac awake while it builds: a "prevent idle sleep" power
// assertion, which leaves the display free to sleep, and a user-initiated
// activity, without which App Nap throttles a hidden or covered installer's
// timers and its reading of the build's output. Built only on Apple
// platforms (Linux builds qt/logind_inhibitor.cpp instead). Both are quick
// local calls, made on the main thread.
#import <Foundation/Foundation.h>
#include <IOKit/pwr_mgt/IOPMLib.h>

#include "platform/sleep_inhibitor.h"

namespace vlmr {
namespace {

class PowerAssertion final : public SleepInhibitor {
 public:
  ~PowerAssertion() override { release(); }

  void hold() override {
    if (held_ || activity_ != nil) return;
    // Named so that `pmset -g assertions` tells the player who keeps the Mac awake.
    CFStringRef name = CFStringCreateWithCString(kCFAllocatorDefault, kSleepInhibitReason.source,
                                                 kCFStringEncodingUTF8);
    IOReturn result = IOPMAssertionCreateWithName(kIOPMAssertionTypePreventUserIdleSystemSleep,
                                                  kIOPMAssertionLevelOn, name, &id_);
    if (name != nullptr) CFRelease(name);
    held_ = result == kIOReturnSuccess;
    // User-initiated (which also disables idle system sleep): the build is
    // what the player asked for and waits on, so App Nap leaves it alone.
    activity_ = [NSProcessInfo.processInfo
        beginActivityWithOptions:NSActivityUserInitiated | NSActivityIdleSystemSleepDisabled
                          reason:[NSString stringWithUTF8String:kSleepInhibitReason.source]];
  }

  void release() override {
    if (activity_ != nil) {
      [NSProcessInfo.processInfo endActivity:activity_];
      activity_ = nil;
    }
    if (!held_) return;
    IOPMAssertionRelease(id_);
    held_ = false;
  }

 private:
  IOPMAssertionID id_ = kIOPMNullAssertionID;
  bool held_ = false;
  // The App Nap activity, held with the assertion.
  id<NSObject> activity_ = nil;
};

}  // namespace

std::unique_ptr<SleepInhibitor> MakePowerAssertion() {
  return std::make_unique<PowerAssertion>();
}

}  // namespace vlmr
