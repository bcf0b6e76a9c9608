#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What replaces a secret of an address where it is shown or kept.
inline constexpr std::string_view HIDDEN_URL_PART = "***";

/// The address as a log line may show it or a store keep it: its user, its password and the value of each member of
/// its query read "***", so that no secret that the settings put in an address goes further. An address without any of
/// them is given as it stands. Text that is no address is given as it stands too unless it holds a "@" or a "?"; then
/// it reads "(an address that cannot be read)", since its secrets cannot be told apart.
std::string ShownUrl(std::string_view url);

/// The address with `path` added to the end of its path, before its query and fragment, and with `query` (members
/// without the "?") added to its own query. One "/" stands between the two paths when `path` begins with one. Text
/// that is no address has them appended as they stand, and fails as an address wherever it is sent.
std::string JoinUrl(std::string_view base, std::string_view path, std::string_view query = {});

/// The path of an address, "/" for none; empty for text that is no address.
std::string UrlPath(std::string_view url);

}  // namespace engine
