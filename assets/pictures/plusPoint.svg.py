#!/usr/bin/python3
# SPDX-License-Identifier: CC-BY-4.0
"""The plus score badge: a round plaque behind the floating score number
(white bold text, size 60, drawn centred on top), so its middle stays plain."""
from world import point_badge

print(point_badge("plus"), end="")
