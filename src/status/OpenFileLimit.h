#pragma once

// The process may open as many files and sockets as the system allows it.
namespace OpenFileLimit {
void raiseToHardLimit();
} // namespace OpenFileLimit
