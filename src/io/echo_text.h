#pragma once
// A value taken from a file, made fit to quote in a message: cut to a few
// characters with "…" after it, and control characters (which would break
// a message box or a terminal line) shown as "?".
#include <cstddef>
#include <string>
#include <string_view>

namespace n3 {

inline constexpr std::size_t kEchoedChars = 40;

// `text` is UTF-8; a byte that does not start a valid sequence counts as one
// character and is shown as "?".
std::string EchoText(std::string_view text, std::size_t maxChars = kEchoedChars);

inline constexpr std::size_t kEchoedAddressChars = 100;

// An address someone gave or a server sent, fit to quote: a user name or
// password in it ("https://user:secret@host/") shown as "***", then cut
// and cleaned as EchoText does.
std::string EchoAddress(std::string_view url, std::size_t maxChars = kEchoedAddressChars);

}  // namespace n3
