#pragma once

// Whether a window can be opened at all. On X11/Wayland systems a program
// started without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM would make Qt
// abort when it creates its application object; tools check first and
// answer on the terminal instead.
bool displayAvailable();
