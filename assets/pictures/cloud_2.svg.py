#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""Cloud 2 of the three drifting clouds (drawn centred, translucent)."""
from world import cloud

print(cloud(420, 180, 22, 5), end="")
