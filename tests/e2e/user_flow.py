"""A new user's first launch to a returning user's relaunch, in a real window.

Everything is found by accessible role and name and done with real mouse and
key events; the results are read from the accessibility tree, as a screen
reader reads them, and compared with the results worked out by hand in
expected.py (corvella-cli, given the same inputs, must agree with them too).
A screenshot of every step is kept in the artifacts folder.
"""

import datetime
import re
import sys
import tempfile

import driver
import expected
from driver import App, Failure, Profile

# corvella-cli's names for the four results.
CLI_KEYS = dict(zip(expected.CAPTIONS, ("tipAmount", "totalBill", "tipPerson", "totalPerson")))
ONBOARDING_TITLES = [
    "No more stressful bill-splitting",
    "Round off to the nearest dollar",
    "Personalize app to your taste",
    "Support us to grow\u00a0",
]


class Flow:
    def __init__(self, options):
        self.options = options
        self.profile = Profile(tempfile.mkdtemp(prefix="corvella-e2e-"))
        self.app = None
        # The events the user has given so far, as corvella-cli arguments.
        self.events = []
        # Results that differed from the hand-worked ones.
        self.problems = []

    def launch(self):
        self.app = App(self.options.app, self.profile, self.options.artifacts)
        return self.app

    # ---- reading the calculator ------------------------------------------
    def results(self):
        """The four results as a screen reader announces them: "Caption: value"."""
        found = {}
        for caption in expected.CAPTIONS:
            label = self.app.find("label", re.compile("^" + re.escape(caption) + ": "))
            found[caption] = driver.name(label).split(": ", 1)[1]
        return found

    def tip_label(self):
        return driver.name(self.app.find("label", re.compile(r"^Tip - -?\d+%$")))

    def amount(self):
        return self.app.text_of(self.app.find("text", "Bill amount"))

    def expect(self, step):
        """Checks that the window shows the hand-worked results of `step` and
        that corvella-cli, given the same inputs, answers the same. A wrong
        result is noted and the flow goes on: the steps after it still tell."""
        want, label = expected.results(step), expected.tip_label(step)
        try:
            self.app.wait_until(lambda: self.results() == want and self.tip_label() == label,
                                f"{step}: {label!r}, {want}")
        except Failure as failure:
            self.problems.append(f"{failure} (shown: {self.tip_label()!r}, {self.results()})")
        self.app.screenshot(step)
        if self.events:
            cli = driver.cli_results(self.options.cli, *self.events)
            answered = {caption: cli[key] for caption, key in CLI_KEYS.items()}
            if answered != want or cli["tipLabel"] != label:
                self.problems.append(f"{step}: corvella-cli {' '.join(self.events)} answers {cli['tipLabel']!r}, "
                                     f"{answered}")

    # ---- steps -----------------------------------------------------------
    def onboarding(self):
        app = self.app
        for page, title in enumerate(ONBOARDING_TITLES):
            app.find("label", title)
            app.screenshot(f"onboarding-{page + 1}")
            app.press("push button", "Next" if page < 3 else "Get Started")
        app.find("text", "Bill amount", timeout=15)
        # Finishing the pages asks for a review: a person answers "Not Now".
        app.press("push button", "Not Now")
        app.gone("push button", "Not Now")
        app.screenshot("calculator")

    def type_bill(self):
        app = self.app
        app.click(app.find("text", "Bill amount"))
        app.type("47.30")
        app.wait_until(lambda: self.amount() == "$47.30", f"the bill to read $47.30 (shows {self.amount()!r})")
        self.events.append("47.30")
        self.expect("typed-bill")

    def tip_by_keyboard(self):
        app = self.app
        app.find("slider", "Tip percentage")
        # Tab from the amount field reaches the slider: the order follows the screen.
        for _ in range(6):
            if app.focused() is not None and driver.name(app.focused()) == "Tip percentage":
                break
            app.tab()
        if driver.name(app.focused()) != "Tip percentage":
            raise Failure(f"Tab never reached the tip slider (focus on {driver.name(app.focused())!r})")
        app.key("Right", "Right", "Right")
        app.wait_until(lambda: self.tip_label() == "Tip - 18%", f"18 % after three steps (shows {self.tip_label()})")
        self.events += ["--slider", "0.185"]
        self.expect("tip-18")

    def persons_by_strip(self):
        app = self.app
        strip = app.find("slider", "Persons")
        app.wheel(strip, 2)
        self.events += ["--persons", "3"]
        self.expect("three-persons")

    def rounding(self):
        for button, event in (("Round total up", ["--round-bill", "up"]),
                              ("Round total down", ["--round-bill", "down"]),
                              ("Round share up", ["--round-share", "up"]),
                              ("Round share down", ["--round-share", "down"])):
            self.app.press("push button", button)
            self.events += event
            self.expect(button.lower().replace(" ", "-"))

    def clear(self):
        app = self.app
        app.press("push button", "Clear")
        app.wait_until(lambda: self.amount() == "$", "Clear to empty the bill")
        self.events = []
        self.expect("cleared")

    def receipt_to_clipboard(self):
        app = self.app
        app.type("86.4")
        self.events = ["86.4"]
        self.expect("bill-for-receipt")
        app.press("push button", "Share receipt")
        app.press("push button", "Copy")
        want = expected.receipt(datetime.date.today(), self.options.store_page)
        app.wait_until(lambda: driver.clipboard() == want,
                       f"the receipt {want!r} on the clipboard (holds {driver.clipboard()!r})")
        app.screenshot("receipt-copied")

    # ---- the theme and the menu --------------------------------------------
    def open_menu(self):
        self.app.press("push button", "Menu")
        self.app.find("push button", "Close menu")

    def close_menu(self):
        self.app.key("Escape")
        self.app.gone("push button", "Close menu")
        # As a person would, let the panel finish sliding away before the next click.
        self.app.wait_still()

    def background_is_themed(self, x, y):
        """Whether the screen at (x, y) shows the Ocean Blue gradient, not the plain grey."""
        red, green, blue = self.app.pixel(x, y)[:3]
        return blue > 120 and red < 110

    def theme(self):
        app = self.app
        self.open_menu()
        app.press("push button", "Theme")
        ocean = app.find("list item", "Ocean Blue")
        app.screenshot("theme-screen")
        app.click(ocean)
        app.wait_until(lambda: driver.is_selected(app.find("list item", "Ocean Blue")), "Ocean Blue to be selected")
        app.wait_until(lambda: self.background_is_themed(380, 600), "the theme screen to take the theme")
        app.screenshot("ocean-blue-chosen")
        app.press("push button", "Back")
        app.gone("list item", "Ocean Blue")
        app.find("text", "Bill amount")
        app.wait_until(lambda: self.background_is_themed(380, 600), "the calculator to take the theme")
        app.screenshot("home-ocean-blue")
        self.open_menu()
        app.wait_until(lambda: self.background_is_themed(200, 830), "the menu to take the theme")
        app.screenshot("menu-ocean-blue")
        self.close_menu()

    def maximum_split(self):
        app = self.app
        self.open_menu()
        app.press("push button", "Maximum Split, 30")
        app.find("heading", "Select Maximum Split")
        app.screenshot("split-picker")
        app.type("10")
        app.wait_until(lambda: driver.is_selected(app.find("list item", "10")), "typing 10 to reach 10")
        app.press("push button", "Select")
        app.find("push button", "Maximum Split, 10")
        # As a person would, let the picker finish fading out: until it has
        # gone it keeps the keyboard, and an Escape would reach it, not the menu.
        app.gone("heading", "Select Maximum Split")
        app.wait_still()
        self.close_menu()
        strip = app.find("slider", "Persons")
        app.wheel(strip, 15)
        app.wait_until(lambda: app.value_of(app.find("slider", "Persons"))[:3:2] == (10, 10),
                       f"the strip to end at 10 persons (reads {app.value_of(app.find('slider', 'Persons'))})")
        self.events = ["86.4", "--persons", "10"]
        self.expect("ten-persons")

    def relaunch(self):
        code = self.app.quit()
        if code != 0:
            raise Failure(f"quitting ended with status {code}")
        app = self.launch()
        # A returning user goes straight to the calculator, with the tip kept.
        app.find("text", "Bill amount", timeout=15)
        if app.all("label", ONBOARDING_TITLES[0]):
            raise Failure("the onboarding showed again for a returning user")
        app.wait_until(lambda: self.tip_label() == "Tip - 18%", f"the kept tip (shows {self.tip_label()})")
        app.wait_until(lambda: self.background_is_themed(380, 600), "the kept theme")
        app.wait_until(lambda: app.value_of(app.find("slider", "Persons"))[2] == 10, "the kept maximum split")
        self.events = []
        self.expect("relaunched")

    def run(self):
        steps = [self.onboarding, self.type_bill, self.tip_by_keyboard, self.persons_by_strip, self.rounding,
                 self.clear, self.receipt_to_clipboard, self.theme, self.maximum_split, self.relaunch]
        self.launch()
        status = driver.run_steps(steps, lambda: self.app)
        for problem in self.problems:
            print("FAIL", problem)
        return 1 if self.problems else status


if __name__ == "__main__":
    sys.exit(Flow(driver.options(__doc__)).run())
