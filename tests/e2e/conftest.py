# SPDX-License-Identifier: MIT
"""pytest's set-up for the end-to-end tests: the build folder under test, and
the checks and fixtures of harness.py.

    /usr/bin/python3 -m pytest -p no:cacheprovider tests/e2e/test_music.py --build build"""
from pathlib import Path

import harness
from harness import pytest_runtest_makereport, pytest_runtest_setup, start_program, start_screen  # noqa: F401


def pytest_addoption(parser):
    parser.addoption("--build", type=Path, required=True,
                     help="the build folder: the programs and their Assets")


def pytest_configure(config):
    harness.BUILD = config.getoption("--build").resolve()
