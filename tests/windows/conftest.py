# SPDX-License-Identifier: MIT
"""pytest's set-up for the Windows tests: the release folder and the Linux build
it is compared with, the checks and fixtures of the end-to-end harness, a
fresh Wine prefix for each test file, and Windows programs started in it.

    tests/windows/run RELEASE_DIR LINUX_BUILD_DIR"""
from pathlib import Path

import pytest

from wine import Prefix, WineProgram

import harness
from harness import pytest_runtest_makereport, pytest_runtest_setup, start_program, start_screen  # noqa: F401


def pytest_addoption(parser):
    parser.addoption("--release", type=Path, required=True, help="what tools/windows/build.sh made")
    parser.addoption("--linux-build", type=Path, required=True,
                     help="a Linux build whose render the Windows one is compared with")


def pytest_configure(config):
    harness.BUILD = config.getoption("--linux-build").resolve()


@pytest.fixture(scope="session")
def release(pytestconfig):
    return pytestconfig.getoption("--release").resolve()


@pytest.fixture(scope="module")
def prefix():
    """A fresh Wine prefix for the tests of one file."""
    with Prefix() as fresh:
        print(f"note: a fresh Wine prefix took {fresh.boot_seconds:.1f} s")
        yield fresh


@pytest.fixture
def start_wine_program(prefix, start_screen):
    """start_wine_program(screen, exe, workdir, env=None): a Windows program under
    Wine in the file's prefix; all are stopped after the test, before their
    screens close."""
    programs = []

    def start(screen, exe, workdir, env=None):
        programs.append(WineProgram(screen, prefix, exe, workdir, env))
        return programs[-1]
    yield start
    for program in reversed(programs):
        program.stop()
