#pragma once

// The sender's result as it meant it, from the exit code the system reports.
namespace SenderExitCode {
int fromProcess(int exitCode);
} // namespace SenderExitCode
