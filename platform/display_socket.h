#pragma once

#include <string_view>

namespace hoofline {

// Whether an X server takes a connection at the address in DISPLAY ("[host]:N[.S]", with
// "unix" or an empty host for this machine, optionally "tcp/", "inet/", "inet6/" or "unix/"
// in front). This machine's server is looked for at its local sockets (the abstract one and
// /tmp/.X11-unix/XN) and at TCP port 6000 + N; another host at that port. Only an address
// that refuses, does not exist or cannot be written counts as unreachable: a form not known
// here, or a host that does not answer within a few seconds, is left to the window library.
bool XDisplayReachable(std::string_view display);

// Whether a Wayland compositor takes a connection at WAYLAND_DISPLAY: a socket of that name
// in `runtimeDir` (XDG_RUNTIME_DIR; without it none is found), or at the path it gives.
bool WaylandDisplayReachable(std::string_view display, const char* runtimeDir);

}  // namespace hoofline
