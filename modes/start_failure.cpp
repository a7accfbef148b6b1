#include "modes/start_failure.h"

#include <QLocale>
#include <cctype>

#include "base/message.h"
#include "base/text.h"
#include "modes/options.h"
#include "platform/installer_log.h"
#include "window/localization.h"

namespace vlmr {

std::string StartFailureCause(const QStringList& platformWarnings, const QString& fatal) {
  QStringList parts;
  for (const QString& warning : platformWarnings) {
    const QString line = warning.simplified();
    if (!line.isEmpty() && !parts.contains(line)) parts << line;
  }
  // Qt's last words ("no Qt platform plugin could be initialized") only when
  // nothing more precise came before them.
  if (parts.isEmpty()) parts << fatal.simplified();
  return parts.join(QStringLiteral("; ")).toStdString();
}

void ReportStartFailure(const std::string& cause) {
  const Message sentence(kWindowCannotOpen, {cause});
  // The command line's errors start in lower case: "error: the window ...".
  std::string english = sentence.english();
  english[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(english[0])));
  PrintError("error: " + english + " (VelmoraInstaller --cli builds without a window)\n");
  AppendInstallerLog("window: cannot open: " + EscapedForLog(cause));
#ifdef __APPLE__
  // The application object is half made: its translators can be installed,
  // though nothing can be drawn through it.
  InstallLanguage(ChooseLanguage(QLocale::system().uiLanguages()), BundledCatalogueDir());
  ShowStartFailureAlert(Shown(sentence));
#endif
}

}  // namespace vlmr
