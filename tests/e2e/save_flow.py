"""Saving a receipt as a text file, in a real window, as a new user would.

A returning profile whose desktop names ~/Papers its documents folder (XDG
user-dirs). The receipt is shared and saved three times: the proposed name
accepted with Return; a typed name that is taken, which must be replaced
only after the user says so; and into a read-only folder, which must say so
calmly and keep the dialog and the receipt. Every file is compared byte for
byte with the receipt corvella-cli writes for the same bill and date. Every
control is found by accessible role and name, every action is a real key or
click, and every control of the dialog must carry a role and a name.
"""

import datetime
import json
import os
import re
import sys
import tempfile

import driver
from driver import App, Failure, Profile

TODAY = datetime.date.today().isoformat()
BILL = "86.4"
EARLIER = "an earlier receipt\n"
CONTROL_ROLES = {"push button", "text", "list item", "list", "entry"}
# Root may write anywhere: the app runs without those rights, as a user does.
UNPRIVILEGED = ["setpriv", "--inh-caps=-dac_override,-dac_read_search,-fowner",
                "--bounding-set=-dac_override,-dac_read_search,-fowner"]


class SaveFlow:
    def __init__(self, options):
        self.options = options
        self.profile = Profile(tempfile.mkdtemp(prefix="corvella-save-"))
        self.papers = os.path.join(self.profile.root, "Papers")
        self.locked = os.path.join(self.papers, "Locked")
        self.app = None
        self.problems = []

    def prepare(self):
        """A user who has seen the calculator before, and a desktop whose documents folder is ~/Papers."""
        os.makedirs(os.path.dirname(self.profile.settings_file), exist_ok=True)
        with open(self.profile.settings_file, "w", encoding="utf-8") as stream:
            json.dump({"isWelcom": {"bool": True}, "isIntro": {"bool": True}}, stream)
        with open(os.path.join(self.profile.config, "user-dirs.dirs"), "w", encoding="utf-8") as stream:
            stream.write('XDG_DOCUMENTS_DIR="$HOME/Papers"\n')
        os.makedirs(self.locked)
        os.chmod(self.locked, 0o555)
        with open(os.path.join(self.papers, "Lunch.txt"), "w", encoding="utf-8") as stream:
            stream.write(EARLIER)
        program, arguments = self.options.app, []
        if os.geteuid() == 0:
            program, arguments = UNPRIVILEGED[0], UNPRIVILEGED[1:] + [self.options.app]
        self.app = App(program, self.profile, self.options.artifacts, arguments=arguments)

    # ---- helpers -----------------------------------------------------------
    def receipt(self):
        return driver.subprocess.run(
            [self.options.cli, "--locale", "en_US", "--receipt", "--date", TODAY, BILL],
            capture_output=True, text=True, check=True).stdout.rstrip("\n")

    def content(self, path):
        try:
            with open(path, encoding="utf-8", newline="") as stream:
                return stream.read()
        except FileNotFoundError:
            return None

    def name_field(self):
        return self.app.find("text", "File name")

    def open_save_dialog(self):
        app = self.app
        app.press("push button", "Share receipt")
        app.press("push button", "Save as text file…")
        field = self.name_field()
        app.wait_until(lambda: app.focused() is not None and driver.name(app.focused()) == "File name",
                       f"the name field to have the keyboard (focus on {driver.name(app.focused())!r})")
        return field

    def audit(self, step):
        """Every control of the dialog has a role and a name; every text says something."""
        for accessible in driver.walk(self.app.root):
            if not driver.is_showing(accessible):
                continue
            role, name = driver.role(accessible), driver.name(accessible)
            if role in CONTROL_ROLES and not name.strip():
                self.problems.append(f"{step}: a {role} without a name")
            if role in ("label", "heading") and not name.strip():
                self.problems.append(f"{step}: a {role} that says nothing")

    # ---- steps -------------------------------------------------------------
    def type_bill(self):
        app = self.app
        app.click(app.find("text", "Bill amount", timeout=15))
        app.type(BILL)
        app.wait_until(lambda: app.text_of(app.find("text", "Bill amount")) == "$" + BILL, "the bill to read $" + BILL)

    def accept_the_proposal(self):
        app = self.app
        field = self.open_save_dialog()
        proposal = f"Receipt {TODAY}.txt"
        app.wait_until(lambda: app.text_of(field) == proposal,
                       f"the proposal {proposal!r} (shows {app.text_of(field)!r})")
        app.find("label", "Saving in ~/Papers")
        app.find("push button", "Save")
        self.audit("save-dialog")
        app.screenshot("save-dialog")
        app.key("Return")
        path = os.path.join(self.papers, proposal)
        app.wait_until(lambda: self.content(path) == self.receipt(),
                       f"{path} to hold the receipt (holds {self.content(path)!r})")
        app.gone("text", "File name")
        app.gone("push button", "Copy")
        app.screenshot("saved")

    def replace_only_when_asked(self):
        app = self.app
        field = self.open_save_dialog()
        # The first name is taken now: the next free one is proposed.
        app.wait_until(lambda: app.text_of(field) == f"Receipt {TODAY} (2).txt",
                       f"the second proposal (shows {app.text_of(field)!r})")
        # Typing replaces the selected name and keeps ".txt".
        app.type("Lunch")
        app.wait_until(lambda: app.text_of(field) == "Lunch.txt", f"the typed name (shows {app.text_of(field)!r})")
        lunch = os.path.join(self.papers, "Lunch.txt")
        app.key("Return")
        app.find("push button", "Replace")
        self.audit("replace-question")
        app.screenshot("replace-question")
        # The keyboard starts on Cancel: a second Return changes nothing.
        app.key("Return")
        app.gone("push button", "Replace")
        if self.content(lunch) != EARLIER:
            raise Failure(f"Lunch.txt changed without the user's word: {self.content(lunch)!r}")
        app.key("Return")
        app.press("push button", "Replace")
        app.wait_until(lambda: self.content(lunch) == self.receipt(), f"Lunch.txt to hold the receipt")
        app.gone("text", "File name")

    def read_only_folder(self):
        app = self.app
        self.open_save_dialog()
        app.press("list item", "Locked")
        app.find("label", "Saving in ~/Papers/Locked")
        app.press("push button", "Save")
        problem = app.find(None, re.compile("read-only"))
        app.screenshot("read-only-folder")
        if driver.name(problem) != "This folder is read-only. Choose another one.":
            raise Failure(f"the problem reads {driver.name(problem)!r}")
        # Nothing lost: the dialog, its name and the receipt are all still there.
        if app.text_of(self.name_field()) != f"Receipt {TODAY} (2).txt":
            raise Failure(f"the name changed to {app.text_of(self.name_field())!r}")
        if os.listdir(self.locked):
            raise Failure(f"something was written into the read-only folder: {os.listdir(self.locked)}")
        app.press("push button", "Enclosing folder")
        app.find("label", "Saving in ~/Papers")
        app.gone(None, re.compile("read-only"))
        app.press("push button", "Save")
        path = os.path.join(self.papers, f"Receipt {TODAY} (2).txt")
        app.wait_until(lambda: self.content(path) == self.receipt(), f"{path} to hold the receipt")

    def escape_goes_back(self):
        app = self.app
        self.open_save_dialog()
        app.key("Escape")
        app.gone("text", "File name")
        app.find("push button", "Copy")
        app.key("Escape")
        app.gone("push button", "Copy")
        if self.problems:
            raise Failure("; ".join(self.problems))

    def run(self):
        steps = [self.type_bill, self.accept_the_proposal, self.replace_only_when_asked, self.read_only_folder,
                 self.escape_goes_back]
        try:
            self.prepare()
        except Exception:
            driver.traceback.print_exc()
            return 1
        return driver.run_steps(steps, lambda: self.app)


if __name__ == "__main__":
    sys.exit(SaveFlow(driver.options(__doc__)).run())
