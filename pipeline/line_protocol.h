#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlmr {

/// A well-formed "##stage N/M name" line.
struct StageLine {
  int64_t number = 0;
  int64_t total = 0;
  std::string name;
};

/// The leading integer of `text`, as the line protocol reads its numbers: leading
/// whitespace skipped, an optional sign, the digits up to the first other
/// character; 0 without digits; saturated at the 64-bit limits.
int64_t IntegerValue(std::string_view text);

/// What a terminal leaves visible of a line: a carriage return at its end (a
/// Windows line end) dropped, then everything up to the last one, which a
/// progress counter redraws over. Protocol lines are read as they are shown.
std::string_view AsTerminalLeavesIt(std::string_view line);

/// Parses the text after "##stage ": fields split at every single space, at
/// least two of them, the first made of exactly two "/"-separated parts.
std::optional<StageLine> ParseStage(std::string_view afterPrefix);

}  // namespace vlmr
