#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "base/translatable.h"

namespace vlmr {

// A window that cannot open says why where the user looks: on standard error
// for a terminal, in the installer log for support, and on the Mac, where an
// app started from Finder has no terminal, in an alert.

/// The sentence of a start that failed; "%1" is the cause in Qt's words.
inline constexpr MessageText kWindowCannotOpen =
    VLMR_TRANSLATABLE("StartFailure", "The window cannot open: %1");

/// Why the application object could not be made: what Qt's platform layer
/// warned of while it was made (no display, a plug-in missing or refused),
/// else Qt's final message; joined with "; " on one line.
std::string StartFailureCause(const QStringList& platformWarnings, const QString& fatal);

/// Reports a start that failed with `cause`: the English sentence and a hint
/// for the command line on standard error, a log line, and on the Mac an
/// alert in the player's language. Called once, as the program ends.
void ReportStartFailure(const std::string& cause);

#ifdef __APPLE__
/// An alert made with AppKit alone (Qt has no platform to draw one) saying
/// `text`. Waits until it is dismissed.
void ShowStartFailureAlert(const QString& text);
#endif

}  // namespace vlmr
