# SPDX-License-Identifier: MIT
# Sourced by the scripts that run programs built with -DORVANE_SANITIZE=ON.
# Mesa's software driver is unloaded before LeakSanitizer looks and would be
# reported; preloading it with the sanitizer runtime keeps the report to our
# own code. Preload only into the sanitized programs (LD_PRELOAD=... PROGRAM),
# never into the shell that runs them.
sanitizer_preload="$(g++ -print-file-name=libasan.so) /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The tests allocate and free large pictures all the time; keeping freed pages
# rather than returning them to the system every few seconds saves the page
# faults of taking them back. Detection is unchanged.
export ASAN_OPTIONS=allocator_release_to_os_interval_ms=-1
