#pragma once

// The process exit status that carries a result of runUpdate.
namespace ExitStatus {
// Where the status has only 8 bits, a short-write count that does not fit is
// saturated so that it can never wrap to 0 (success) or to a negative code.
int forProcess(int result);
} // namespace ExitStatus
