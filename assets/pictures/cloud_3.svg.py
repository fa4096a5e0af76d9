#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""Cloud 3 of the three drifting clouds (drawn centred, translucent)."""
from world import cloud

print(cloud(300, 150, 23, 3), end="")
