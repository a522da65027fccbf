"""The calculator as Orca, the desktop's screen reader, speaks it.

Orca runs beside the app with a settings folder of its own and no speech
synthesiser: what it would say is read from its debug file, where every
utterance is a "SPEECH OUTPUT" line. A returning user walks the calculator
with Tab and the arrow keys, as a blind user does, and Orca must say the tip
slider's value in whole percents with the tip label's percentage, the
persons strip's value with its persons, each of the four results, and the
name of the dialogs met on the way (the share sheet, the side menu, a limit
picker). A second launch in Arabic must name the share sheet in Arabic.

Each expected utterance is waited for, in order, with a generous deadline:
nothing depends on how fast Orca or the app is.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

import driver
import expected
from driver import App, Failure, Profile

# Orca is slow to start and, writing everything it does to its debug file,
# slow to speak: a generous deadline for each utterance.
SPEECH_TIMEOUT = 45.0
# An utterance starts with "SPEECH OUTPUT: '" and may run over several lines
# (a dialog is read with its text); it ends with a quote and the voice used.
SPEECH_START = "SPEECH OUTPUT: '"
SPEECH_END = re.compile(r"'\s*(?:\{[^{}]*\})?\s*$")

# Loaded by Orca's python at start (it is first on PYTHONPATH): speech-
# dispatcher cannot be imported, so Orca starts without a synthesiser and
# waits on no audio; and the debug file Orca opens is written line by line,
# so an utterance can be read as soon as it is said.
SITECUSTOMIZE = '''\
import builtins
import os
import sys

sys.modules["speechd"] = None

_debug_file = os.environ.get("CORVELLA_ORCA_DEBUG_FILE")
_open = builtins.open


def _open_line_by_line(file, mode="r", buffering=-1, *arguments, **keywords):
    if _debug_file and file == _debug_file and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *arguments, **keywords)


builtins.open = _open_line_by_line
'''


class ScreenReader:
    """One run of Orca, and what it has said."""

    def __init__(self, root, artifacts):
        self.home = os.path.join(root, "orca-home")
        shim = os.path.join(root, "orca-python")
        preferences = os.path.join(self.home, "preferences")
        for folder in (self.home, shim, preferences):
            os.makedirs(folder, exist_ok=True)
        with open(os.path.join(shim, "sitecustomize.py"), "w", encoding="utf-8") as stream:
            stream.write(SITECUSTOMIZE)
        self.debug_file = os.path.join(artifacts, "orca-debug.out")
        # Another run's file would answer for this Orca before it has started.
        if os.path.exists(self.debug_file):
            os.remove(self.debug_file)
        self.log = open(os.path.join(artifacts, "orca.log"), "w", encoding="utf-8")
        env = dict(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "PYTHONPATH": shim,
            "CORVELLA_ORCA_DEBUG_FILE": self.debug_file,
            # Orca's own words ("slider", "dialog") in English, whatever the app speaks.
            "LANG": "en_US.UTF-8",
            "LC_ALL": "en_US.UTF-8",
            "LANGUAGE": "en",
        })
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", preferences, f"--debug-file={self.debug_file}"],
            env=env, stdout=self.log, stderr=subprocess.STDOUT)
        # What has been said and matched so far: each expectation reads on from there.
        self.heard = 0
        self.hear(r"Screen reader on", "Orca to start")
        # Orca speaks before it listens: an app whose window comes up while
        # Orca still registers for the desktop's events may never hear that
        # anyone listens, and stays silent to it.
        self.wait_for_debug_line("ORCA: Starting registry", "Orca to listen for events")

    def wait_for_debug_line(self, text, what, timeout=SPEECH_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            try:
                with open(self.debug_file, encoding="utf-8", errors="replace") as stream:
                    if text in stream.read():
                        return
            except FileNotFoundError:
                pass
            if self.process.poll() is not None:
                raise Failure(f"Orca ended with status {self.process.returncode} before {what}")
            if time.monotonic() > deadline:
                raise Failure(f"Orca never got to {what}")
            time.sleep(driver.POLL)

    def utterances(self):
        """Everything Orca has said so far, in order; one still being written is left out."""
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as stream:
                lines = stream.read().split("\n")[:-1]
        except FileNotFoundError:
            return []
        said, current = [], None
        for line in lines:
            if current is None:
                start = line.find(SPEECH_START)
                if start < 0:
                    continue
                current, line = [], line[start + len(SPEECH_START):]
            ended = SPEECH_END.search(line)
            current.append(line[:ended.start()] if ended else line)
            if ended:
                said.append("\n".join(current))
                current = None
        return said

    def hear(self, pattern, what, timeout=SPEECH_TIMEOUT):
        """Waits until Orca says something matching `pattern` (a regular
        expression, searched in each utterance) after what was heard last,
        and returns it."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            said = self.utterances()
            for index in range(self.heard, len(said)):
                if wanted.search(said[index]):
                    self.heard = index + 1
                    return said[index]
            if self.process.poll() is not None:
                raise Failure(f"Orca ended with status {self.process.returncode} before saying {what}")
            if time.monotonic() > deadline:
                raise Failure(f"Orca never said {what} ({pattern!r}); it said {said[self.heard:][-12:]}")
            time.sleep(driver.POLL)

    def skip_to_end(self):
        """What was said so far is no answer to what comes next."""
        self.heard = len(self.utterances())

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class ScreenReaderFlow:
    def __init__(self, options):
        self.options = options
        self.root = tempfile.mkdtemp(prefix="corvella-orca-")
        self.reader = None
        self.app = None

    def launch(self, name, env=None):
        """A returning user's calculator, with the keyboard in the amount field."""
        profile = Profile(os.path.join(self.root, name))
        os.makedirs(os.path.dirname(profile.settings_file), exist_ok=True)
        with open(profile.settings_file, "w", encoding="utf-8") as stream:
            json.dump({"isWelcom": {"bool": True}, "isIntro": {"bool": True}}, stream)
        self.reader.skip_to_end()
        self.app = App(self.options.app, profile, self.options.artifacts, env=env)
        return self.app

    def tab_to(self, name, limit=20):
        for _ in range(limit):
            focused = self.app.focused()
            if focused is not None and driver.name(focused) == name:
                return
            self.app.tab()
        raise Failure(f"Tab never reached {name!r}")

    # ---- the steps -------------------------------------------------------
    def start(self):
        self.reader = ScreenReader(self.root, self.options.artifacts)
        app = self.launch("english")
        app.wait_until(lambda: app.focused() is not None and driver.name(app.focused()) == "Bill amount",
                       "the amount field to have the keyboard")
        app.type("47.30")
        app.wait_until(lambda: app.text_of(app.find("text", "Bill amount")) == "$47.30", "the bill to read $47.30")

    def tip_slider(self):
        # In whole percents, with the percentage the tip label shows; each
        # step of an arrow key says its own number.
        reader = self.reader
        reader.skip_to_end()
        self.tab_to("Tip percentage")
        reader.hear(r"^Tip percentage slider 15\.$", "the tip slider at 15")
        reader.hear(r"^Tip - 15%\.?$", "the tip slider's percentage, as its label shows it")
        # One key at a time: Orca reads the value when it hears of a change,
        # so two quick steps may be spoken as one.
        for key, percent in (("Right", 16), ("Right", 17), ("Left", 16), ("Left", 15)):
            self.app.key(key)
            reader.hear(f"^{percent}$", f"{percent} after a step {key.lower()}")

    def persons(self):
        reader = self.reader
        self.app.tab()
        reader.hear(r"^Persons slider 1\.$", "the persons strip at 1")
        reader.hear(r"^1 person\.?$", "the persons strip's persons")

    def results(self):
        # Each result is a stop of its own, between the controls around it,
        # in the order of the screen.
        reader, shown = self.reader, expected.results("typed-bill")
        for caption in ("Tip", "Total"):
            self.app.tab()
            reader.hear("^" + re.escape(f"{caption}: {shown[caption]}") + " label",
                        f"the result {caption}: {shown[caption]}")
        self.tab_to("Tip per person: " + shown["Tip per person"])
        reader.hear("^" + re.escape("Tip per person: " + shown["Tip per person"]), "the tip per person")
        self.app.tab()
        reader.hear("^" + re.escape("Total per person: " + shown["Total per person"]), "the total per person")

    def open_share_sheet(self, share, copy, title):
        """Opens the share sheet from the keyboard and tabs into it: Orca
        must name the dialog the keyboard enters."""
        self.tab_to(share)
        self.app.key("Return")
        # The sheet holds the keyboard; Tab walks into its buttons.
        self.app.find("push button", copy)
        self.app.tab()
        self.reader.hear("^" + re.escape(title) + r" dialog\b", f"the share sheet's name, {title}")

    def share_sheet(self):
        self.open_share_sheet("Share receipt", "Copy", "Share")
        self.app.key("Escape")
        self.app.gone("push button", "Copy")

    def limit_picker(self):
        app = self.app
        self.tab_to("Menu")
        app.key("Return")
        self.reader.hear(r"^Menu dialog\b", "the side menu's name")
        app.wait_until(lambda: app.focused() is not None and driver.name(app.focused()) == "Theme",
                       "the menu's first row to have the keyboard")
        app.key("Down")
        app.wait_until(lambda: driver.name(app.focused()) == "Maximum Tip, 30%", "Down to reach Maximum Tip")
        app.key("Return")
        self.reader.hear(r"^Select Maximum Tip dialog\b", "the limit picker's name")
        app.key("Escape")
        app.gone("heading", "Select Maximum Tip")
        app.quit()
        self.app = None

    def arabic(self):
        app = self.launch("arabic", {"LANGUAGE": "ar", "LANG": "ar_EG.UTF-8", "LC_ALL": "ar_EG.UTF-8"})
        app.wait_until(lambda: app.focused() is not None and app.focused().getRoleName() == "text",
                       "the amount field to have the keyboard")
        # A receipt is shared once there is a bill.
        app.type("12")
        field = app.focused()
        app.wait_until(lambda: app.text_of(field).endswith("12"), "the bill to read 12")
        # "Share receipt", "Copy" and "Share" in Arabic.
        self.open_share_sheet("مشاركة الإيصال", "نسخ", "مشاركة")

    def run(self):
        try:
            return driver.run_steps((self.start, self.tip_slider, self.persons, self.results, self.share_sheet,
                                     self.limit_picker, self.arabic), lambda: self.app)
        finally:
            if self.reader is not None:
                self.reader.stop()


if __name__ == "__main__":
    sys.exit(ScreenReaderFlow(driver.options(__doc__)).run())
