#include "base/system_error.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "base/translatable.h"

namespace vlmr {
namespace {

struct Cause {
  int code;
  MessageText text;
};

// What a player may meet when a file, a folder or a program is not as it
// should be. Each English text is the system's own, word for word, on the Mac
// and on Linux alike.
constexpr Cause kCauses[] = {
    {ENOENT, VLMR_TRANSLATABLE("SystemErrors", "No such file or directory")},
    {EACCES, VLMR_TRANSLATABLE("SystemErrors", "Permission denied")},
    {EPERM, VLMR_TRANSLATABLE("SystemErrors", "Operation not permitted")},
    {ENOSPC, VLMR_TRANSLATABLE("SystemErrors", "No space left on device")},
    {EROFS, VLMR_TRANSLATABLE("SystemErrors", "Read-only file system")},
    {ENOTDIR, VLMR_TRANSLATABLE("SystemErrors", "Not a directory")},
    {EISDIR, VLMR_TRANSLATABLE("SystemErrors", "Is a directory")},
    {ENAMETOOLONG, VLMR_TRANSLATABLE("SystemErrors", "File name too long")},
    {EMLINK, VLMR_TRANSLATABLE("SystemErrors", "Too many links")},
    {EIO, VLMR_TRANSLATABLE("SystemErrors", "Input/output error")},
    {EMFILE, VLMR_TRANSLATABLE("SystemErrors", "Too many open files")},
    {ETXTBSY, VLMR_TRANSLATABLE("SystemErrors", "Text file busy")},
    {ENOEXEC, VLMR_TRANSLATABLE("SystemErrors", "Exec format error")},
};

//: A failure's cause we have no words of our own for: %1 is the system's own words, in English.
//: Set them apart in parentheses after a short phrase ("system error (%1)").
constexpr MessageText kSystemWords = VLMR_TRANSLATABLE("SystemErrors", "%1");

}  // namespace

InnerMessage SystemErrorCause(int code) {
  for (const Cause& cause : kCauses) {
    if (cause.code == code) return InnerMessage(Message(cause.text));
  }
  return InnerMessage(Message(kSystemWords, {std::string(std::strerror(code))}));
}

}  // namespace vlmr
