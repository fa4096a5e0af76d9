#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""Cloud 1 of the three drifting clouds (drawn centred, translucent)."""
from world import cloud

print(cloud(340, 160, 21, 4), end="")
