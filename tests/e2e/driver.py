"""Drives Corvella in a real X window the way a person and a screen reader do.

Controls are found through the accessibility tree (AT-SPI, as Orca reads it)
by role and name; clicks and keys are real X events (xdotool); screenshots
are grabbed from the X screen. Runs inside an X server and a session bus
(see run-e2e), with Debian's own python3 and its pyatspi.
"""

import argparse
import json
import os
import re
import signal
import subprocess
import time
import traceback

import pyatspi
from PIL import ImageGrab

# Every wait gives up after this long; a step that takes longer is a failure.
DEFAULT_TIMEOUT = 10.0
POLL = 0.05
# What a QML warning or error looks like in the program's output.
QML_PROBLEMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "qml-problems.txt")
# The output of every run of the program in this flow, scanned at its end.
APP_LOG = "app.log"


class Failure(AssertionError):
    """A step that did not do what a person would expect."""


def walk(accessible):
    """The accessible and everything below it, depth first."""
    yield accessible
    for index in range(accessible.childCount):
        try:
            child = accessible.getChildAtIndex(index)
        except Exception:  # a child that went away while we walked
            continue
        if child is not None:
            yield from walk(child)


def states(accessible):
    try:
        return accessible.getState()
    except Exception:
        return None


def is_showing(accessible):
    state = states(accessible)
    return state is not None and state.contains(pyatspi.STATE_SHOWING)


def is_selected(accessible):
    state = states(accessible)
    return state is not None and state.contains(pyatspi.STATE_SELECTED)


def role(accessible):
    try:
        return accessible.getRoleName()
    except Exception:
        return ""


def name(accessible):
    try:
        return accessible.name or ""
    except Exception:
        return ""


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def centre(accessible, scale=1.0):
    """The middle of a control in screen pixels; the tree speaks in the
    program's own (scaled) pixels."""
    box = extents(accessible)
    return round((box.x + box.width / 2) * scale), round((box.y + box.height / 2) * scale)


def xdotool(*arguments):
    subprocess.run(["xdotool", *[str(a) for a in arguments]], check=True)


class Profile:
    """A home of its own: settings, data and runtime folders, kept across launches."""

    def __init__(self, root):
        self.root = root
        self.config = os.path.join(root, "config")
        self.data = os.path.join(root, "data")
        self.runtime = os.path.join(root, "runtime")
        for folder in (self.config, self.data, self.runtime):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime, 0o700)

    @property
    def settings_file(self):
        return os.path.join(self.config, "corvella", "settings.json")

    def settings(self):
        with open(self.settings_file, encoding="utf-8") as stream:
            return json.load(stream)

    def environment(self, extra=None):
        env = dict(os.environ)
        env.update({
            "HOME": self.root,
            "XDG_CONFIG_HOME": self.config,
            "XDG_DATA_HOME": self.data,
            "XDG_RUNTIME_DIR": self.runtime,
            "LC_ALL": "en_US.UTF-8",
            "LANG": "en_US.UTF-8",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        env.update(extra or {})
        return env


class App:
    """One run of the program, and what a person can do with its window."""

    def __init__(self, program, profile, artifacts, arguments=(), env=None, name="Corvella", scale=1.0):
        self.profile = profile
        self.scale = scale
        self.artifacts = artifacts
        self.name = name
        self.shots = 0
        self.log = open(os.path.join(artifacts, APP_LOG), "a", encoding="utf-8")
        self.process = subprocess.Popen([program, *arguments], env=profile.environment(env),
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.root = self._wait_for_application()
        self._focus_window()

    # ---- finding ---------------------------------------------------------
    def _wait_for_application(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f"the program ended at start with status {self.process.returncode}")
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                application = desktop.getChildAtIndex(index)
                if application is not None and name(application) == self.name:
                    # Only this process: an earlier run may still be leaving.
                    try:
                        if application.get_process_id() != self.process.pid:
                            continue
                    except Exception:
                        pass
                    return application
            time.sleep(0.2)
        raise Failure(f"{self.name} never appeared on the accessibility bus")

    def _focus_window(self):
        """Gives the new window the input focus, as a window manager does:
        without one nothing on the bare X server is ever active."""
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                xdotool("windowfocus", "--sync", found[-1])
                return
            time.sleep(0.1)
        raise Failure("the program's window never showed")

    def all(self, role_name=None, pattern=None, showing=True):
        """Every accessible matching a role and a name (text or compiled regex)."""
        found = []
        for accessible in walk(self.root):
            if role_name is not None and role(accessible) != role_name:
                continue
            if pattern is not None:
                text = name(accessible)
                if isinstance(pattern, str) and text != pattern:
                    continue
                if not isinstance(pattern, str) and not pattern.search(text):
                    continue
            if showing and not is_showing(accessible):
                continue
            found.append(accessible)
        return found

    def find(self, role_name, pattern, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            found = self.all(role_name, pattern)
            if found:
                return found[0]
            if time.monotonic() > deadline:
                self.screenshot("missing")
                raise Failure(f"no {role_name} named {pattern!r} on screen")
            time.sleep(POLL)

    def wait_until(self, condition, what, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                self.screenshot("timeout")
                raise Failure(f"timed out waiting for {what}")
            time.sleep(POLL)

    def gone(self, role_name, pattern, timeout=DEFAULT_TIMEOUT):
        self.wait_until(lambda: not self.all(role_name, pattern), f"{role_name} {pattern!r} to go", timeout)

    def wait_still(self, timeout=DEFAULT_TIMEOUT):
        """Waits until the screen has come to rest: two grabs in a row alike,
        so no slide, fade or scroll is under way."""
        deadline = time.monotonic() + timeout
        previous = ImageGrab.grab().tobytes()
        while True:
            time.sleep(POLL)
            current = ImageGrab.grab().tobytes()
            if current == previous:
                return
            if time.monotonic() > deadline:
                self.screenshot("restless")
                raise Failure("the window never came to rest")
            previous = current

    # ---- acting ----------------------------------------------------------
    def click(self, accessible, button=1):
        """Clicks a control once the screen is at rest, as a person aims at
        what stands still; the caller waits for what the click does."""
        self.wait_still()
        x, y = centre(accessible, self.scale)
        xdotool("mousemove", x, y, "click", button)

    def press(self, role_name, pattern):
        self.click(self.find(role_name, pattern))

    def key(self, *keys):
        """Presses keys in order; the X server delivers them in that order,
        and the caller waits for what they do."""
        xdotool("key", *keys)

    def tab(self):
        """Presses Tab and waits until the keyboard has moved on from the
        control that had it."""
        before = self.focused()
        key = (role(before), name(before)) if before is not None else None
        self.key("Tab")
        self.wait_until(lambda: self.focused() is not None and (role(self.focused()), name(self.focused())) != key,
                        f"Tab to move the keyboard on from {key}")

    def type(self, text):
        # At a typist's pace.
        xdotool("type", "--delay", 40, text)

    def wheel(self, accessible, notches):
        """Turns the mouse wheel over a control, notch by notch at a hand's
        pace: positive notches go down/right."""
        x, y = centre(accessible, self.scale)
        xdotool("mousemove", x, y, "click", "--repeat", abs(notches), "--delay", 120, 5 if notches > 0 else 4)

    def focused(self):
        """The control with the keyboard. A control under an open popup can
        keep its focused state; the popup comes later in the tree and wins."""
        found = None
        for accessible in walk(self.root):
            state = states(accessible)
            if state is not None and state.contains(pyatspi.STATE_FOCUSED) and is_showing(accessible) and role(
                    accessible) not in ("frame", "layered pane", "filler", "application", "panel", "dialog"):
                found = accessible
        return found

    # ---- reading ---------------------------------------------------------
    def text_of(self, accessible):
        try:
            text = accessible.queryText()
            return text.getText(0, text.characterCount)
        except NotImplementedError:
            return name(accessible)

    def value_of(self, accessible):
        value = accessible.queryValue()
        return value.currentValue, value.minimumValue, value.maximumValue

    def screenshot(self, label):
        self.shots += 1
        path = os.path.join(self.artifacts, f"{self.shots:02d}-{label}.png")
        try:
            ImageGrab.grab().save(path)
        except Exception as error:  # a screenshot must never hide the real failure
            print(f"screenshot {label} failed: {error}")
        return path

    def pixel(self, x, y):
        return ImageGrab.grab().getpixel((x, y))

    # ---- ending ----------------------------------------------------------
    def quit(self):
        """Quits as a person does (Ctrl+Q) and waits for the process to end."""
        self.key("ctrl+q")
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.kill()
            raise Failure("Ctrl+Q did not end the program")
        self.log.close()
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()
        self.log.close()


def clipboard():
    """What the X clipboard holds, as a person pasting it would get it."""
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, text=True, timeout=5)
    return result.stdout


def cli_results(cli, *arguments):
    """The engine's answer for the same inputs, from corvella-cli --json."""
    output = subprocess.run([cli, "--locale", "en_US", "--json", *arguments], capture_output=True, text=True,
                            check=True).stdout
    return json.loads(output)


def qml_problems(output):
    """The lines of the program's output that are QML warnings or errors
    (tests/common/qml-problems.txt): each one is a fault."""
    with open(QML_PROBLEMS, encoding="utf-8") as stream:
        patterns = [re.compile(line.rstrip("\n")) for line in stream if line.strip() and not line.startswith("#")]
    if not patterns:
        raise Failure(f"no expressions in {QML_PROBLEMS}: the program's output went unchecked")
    return [line for line in output.splitlines() if any(pattern.search(line) for pattern in patterns)]


def options(description):
    """The command line every flow takes: the program, the command-line tool
    and where the screenshots go. The program's log starts empty."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--app", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--store-page", required=True, help="the store address the receipt ends with")
    parsed = parser.parse_args()
    os.makedirs(parsed.artifacts, exist_ok=True)
    open(os.path.join(parsed.artifacts, APP_LOG), "w").close()
    return parsed


def run_steps(steps, current_app):
    """Runs the steps in order and says how each went; on a failure keeps a
    screenshot and the trace. The program is ended in every case, and what
    it printed in every run of the flow must hold no QML warning or error.
    0 when all went well, 1 otherwise."""
    status = 0
    try:
        for step in steps:
            started = time.monotonic()
            step()
            print(f"ok   {step.__name__} ({time.monotonic() - started:.1f} s)", flush=True)
    except Exception:
        if current_app() is not None:
            current_app().screenshot("failed")
        traceback.print_exc()
        status = 1
    finally:
        if current_app() is not None:
            current_app().kill()
    if current_app() is not None:
        log = os.path.join(current_app().artifacts, APP_LOG)
        with open(log, encoding="utf-8", errors="replace") as stream:
            problems = qml_problems(stream.read())
        for problem in problems:
            print(f"FAIL the program printed a QML problem: {problem}")
        if problems:
            status = 1
    return status
