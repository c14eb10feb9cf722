#pragma once

namespace bagquote {

// The exit codes of bagquote-cli, as its --help and manual page list them.
inline constexpr int kExitDone = 0;  // warnings may have been printed
// Batch rows with errors were left out, --strict refused a quote, or the output was not written.
inline constexpr int kExitFailure = 1;
// Arguments that cannot be used, a batch or breaks file that cannot be read, or a price book
// that cannot be read or fails a check.
inline constexpr int kExitUsageError = 2;

}  // namespace bagquote
