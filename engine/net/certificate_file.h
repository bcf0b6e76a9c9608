#pragma once

#include <filesystem>

namespace engine {

/// Throws `Error` with the reason alone unless `path` is a regular file that holds at least one certificate in PEM
/// form, as a file of trusted authorities must. A file that is not would fail every secure request. Never waits on a
/// FIFO.
void CheckCertificateFile(const std::filesystem::path& path);

}  // namespace engine
