#pragma once

#include "base/message.h"

namespace vlmr {

/// The cause of a failure the system reported by its `errno` `code`, as a
/// value for a sentence that says what could not be done ("Could not launch
/// %1: %2."). The common causes are texts of ours, translated where they are
/// shown; their English is the system's own words, so the log and the command
/// line read as the system writes them. Any other cause is the system's words
/// themselves, which a translation sets apart in parentheses.
InnerMessage SystemErrorCause(int code);

}  // namespace vlmr
