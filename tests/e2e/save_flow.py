"""Saving a receipt as a text file, in a real window, as a new user would.

A returning profile whose desktop names ~/Papers its documents folder (XDG
user-dirs). The receipt is shared and saved three times: the proposed name
accepted with Return; a typed name that is taken, which must be replaced
only after the user says so; and into a read-only folder, which must say so
calmly and keep the dialog and the receipt. Every file is compared byte for
byte with the receipt worked out by hand (expected.py) for the bill and the
day it was saved on (before or after a midnight the save may span). Every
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
import expected
from driver import App, Failure, Profile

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
    def saved(self, path, since):
        """Whether `path` holds the receipt of 86.4 at 15 % for one person,
        dated the day the save began (`since`) or the day it is now: a save
        just before midnight may land on either."""
        days = {since, datetime.date.today()}
        return self.content(path) in {expected.receipt(day, self.options.store_page) for day in days}

    def wait_saved(self, path, since):
        app = self.app
        app.wait_until(lambda: self.saved(path, since), f"{path} to hold the receipt (holds {self.content(path)!r})")

    def proposals(self, since):
        """The names the dialog may propose when it opened between `since`
        and now: "Receipt <day>.txt" for a day, or with " (2)" while that
        name is taken in the folder."""
        names = set()
        for day in {since, datetime.date.today()}:
            name = f"Receipt {day.isoformat()}.txt"
            if os.path.exists(os.path.join(self.papers, name)):
                name = f"Receipt {day.isoformat()} (2).txt"
            names.add(name)
        return names

    def proposal(self, field, since):
        """Waits for the proposed name and gives it."""
        app = self.app
        app.wait_until(lambda: app.text_of(field) in self.proposals(since),
                       f"one of {sorted(self.proposals(since))} proposed (shows {app.text_of(field)!r})")
        return app.text_of(field)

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
        since = datetime.date.today()
        field = self.open_save_dialog()
        proposal = self.proposal(field, since)
        app.find("label", "Saving in ~/Papers")
        app.find("push button", "Save")
        self.audit("save-dialog")
        app.screenshot("save-dialog")
        since = datetime.date.today()
        app.key("Return")
        self.wait_saved(os.path.join(self.papers, proposal), since)
        app.gone("text", "File name")
        app.gone("push button", "Copy")
        app.screenshot("saved")

    def replace_only_when_asked(self):
        app = self.app
        since = datetime.date.today()
        field = self.open_save_dialog()
        # The first name is taken now: the next free one is proposed.
        self.proposal(field, since)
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
        since = datetime.date.today()
        app.press("push button", "Replace")
        self.wait_saved(lunch, since)
        app.gone("text", "File name")

    def read_only_folder(self):
        app = self.app
        since = datetime.date.today()
        proposal = self.proposal(self.open_save_dialog(), since)
        app.press("list item", "Locked")
        app.find("label", "Saving in ~/Papers/Locked")
        app.press("push button", "Save")
        problem = app.find(None, re.compile("read-only"))
        app.screenshot("read-only-folder")
        if driver.name(problem) != "This folder is read-only. Choose another one.":
            raise Failure(f"the problem reads {driver.name(problem)!r}")
        # Nothing lost: the dialog, its name and the receipt are all still there.
        if app.text_of(self.name_field()) != proposal:
            raise Failure(f"the name changed from {proposal!r} to {app.text_of(self.name_field())!r}")
        if os.listdir(self.locked):
            raise Failure(f"something was written into the read-only folder: {os.listdir(self.locked)}")
        app.press("push button", "Enclosing folder")
        app.find("label", "Saving in ~/Papers")
        app.gone(None, re.compile("read-only"))
        since = datetime.date.today()
        app.press("push button", "Save")
        self.wait_saved(os.path.join(self.papers, proposal), since)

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
