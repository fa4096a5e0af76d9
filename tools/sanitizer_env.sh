# SPDX-License-Identifier: MIT
# Sourced by the scripts that run programs built with -DORVANE_SANITIZE=ON.
# Mesa's software driver is unloaded before LeakSanitizer looks and would be
# reported; preloading it with the sanitizer runtime keeps the report to our
# own code. Preload only into the sanitized programs (LD_PRELOAD=... PROGRAM),
# never into the shell that runs them.
sanitizer_preload="$(g++ -print-file-name=libasan.so) /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
