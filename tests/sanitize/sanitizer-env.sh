# Options for running a TIVORA_SANITIZE build (its build step runs some of
# the built programs too). Source it: . tests/sanitize/sanitizer-env.sh
#
# Leak detection is off: Qt's platform plug-ins (offscreen included) keep
# their screens and windows to the end of the process, and those stacks end in
# uninstrumented Qt code, so they cannot be told apart from our own by
# suppressions. The fuzz targets, which use no platform plug-in, keep it on.
# verify_asan_link_order=0: the USB test bed preloads its library ahead of the
# sanitizer runtime.
export ASAN_OPTIONS="detect_leaks=0:verify_asan_link_order=0:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
