# SPDX-License-Identifier: CC-BY-4.0
"""Full-screen veil that dims the frozen play field under menus and pages."""
from style import PALETTE as P
from ui import Doc

d = Doc(1280, 720)
veil = d.rad([(0, P["ink"], 0.38), (0.6, P["ink"], 0.48), (1, P["outline"], 0.66)], 0.5, 0.5, 0.75)
d.add(f'<rect width="1280" height="720" fill="{veil}"/>')
d.print()
