"""The app from the keyboard alone, at twice the text size, read by a screen reader.

A fresh profile at QT_SCALE_FACTOR=2 on a 1280 x 1024 screen: the window
must fit the screen, every screen's controls must carry a role and a name,
Tab must walk the calculator in the order of the screen with the focus
always drawn and always inside the window, and the whole way from the first
page to a theme chosen on the theme screen must work without the mouse.
"""

import re
import sys
import tempfile

import pyatspi
from PIL import ImageChops, ImageGrab

import driver
import expected
from driver import App, Failure, Profile

SCALE = 2
SCREEN = (1280, 1024)
CONTROL_ROLES = {"push button", "slider", "text", "list item", "check box", "toggle button", "combo box",
                 "spin button", "menu item", "radio button", "entry", "password text"}
# The calculator in the order a person reads it, as Tab must visit it (the
# field's own clear button shows only once something is typed): each result
# is a stop of its own, read out with its caption, before the buttons that
# round it.
TYPED = expected.results("typed-bill")
CALCULATOR_ORDER = ["Bill amount", "Clear amount", "Tip percentage", "Persons",
                    f"Tip: {TYPED['Tip']}", f"Total: {TYPED['Total']}", "Round total down", "Round total up",
                    f"Tip per person: {TYPED['Tip per person']}", f"Total per person: {TYPED['Total per person']}",
                    "Round share down", "Round share up", "Clear", "Menu", "Share receipt"]


class KeyboardFlow:
    def __init__(self, options):
        self.options = options
        self.profile = Profile(tempfile.mkdtemp(prefix="corvella-keys-"))
        self.app = None
        self.problems = []

    # ---- what every screen must offer ----------------------------------
    def window_box(self):
        frame = self.app.find("frame", re.compile(".*"))
        return driver.extents(frame)

    def audit(self, screen):
        """Every control on screen has a role and a name; every text has its text."""
        for accessible in driver.walk(self.app.root):
            if not driver.is_showing(accessible):
                continue
            role, name = driver.role(accessible), driver.name(accessible)
            if role in CONTROL_ROLES and not name.strip():
                self.problems.append(f"{screen}: a {role} without a name")
            if role in ("label", "heading") and not name.strip():
                self.problems.append(f"{screen}: a {role} that says nothing")
            state = driver.states(accessible)
            if role == "unknown" and state is not None and state.contains(pyatspi.STATE_FOCUSABLE):
                self.problems.append(f"{screen}: a focusable element without a role")
        self.app.screenshot(screen)

    def fits_screen(self):
        box = self.window_box()
        right, bottom = (box.x + box.width) * SCALE, (box.y + box.height) * SCALE
        if box.x < 0 or box.y < 0 or right > SCREEN[0] or bottom > SCREEN[1]:
            raise Failure(f"the window ({box.width} x {box.height} at scale {SCALE}) does not fit the screen")

    def crop(self, accessible):
        box = driver.extents(accessible)
        margin = 4
        left, top = (box.x - margin) * SCALE, (box.y - margin) * SCALE
        return ImageGrab.grab().crop((left, top, (box.x + box.width + margin) * SCALE,
                                      (box.y + box.height + margin) * SCALE))

    def focus_is_shown(self, accessible, focused_look):
        """Whether the control looked different with the focus than without it."""
        unfocused = self.crop(accessible)
        difference = ImageChops.difference(focused_look.convert("RGB"), unfocused.convert("RGB"))
        return difference.getbbox() is not None

    def inside_window(self, accessible):
        box, window = driver.extents(accessible), self.window_box()
        return (box.x >= window.x and box.y >= window.y and box.x + box.width <= window.x + window.width
                and box.y + box.height <= window.y + window.height)

    def tab_to(self, name, limit=15):
        for _ in range(limit):
            focused = self.app.focused()
            if focused is not None and driver.name(focused) == name:
                return focused
            self.app.tab()
        raise Failure(f"Tab never reached {name!r}")

    # ---- the way through -------------------------------------------------
    def onboarding(self):
        # Quickly: offline, the first launch leaves the pages for the
        # calculator five seconds after it started.
        app = self.app
        self.fits_screen()
        self.audit("onboarding")
        self.tab_to("Next")
        for title in ("Round off to the nearest dollar", "Personalize app to your taste", "Support us to grow\u00a0"):
            app.key("Return")
            app.find("label", title)
        app.find("push button", "Get Started")
        self.audit("onboarding-last")
        app.key("Return")
        app.find("text", "Bill amount", timeout=15)
        app.find("push button", "Not Now")
        self.tab_to("Not Now")
        app.key("Return")
        app.gone("push button", "Not Now")

    def calculator_in_reading_order(self):
        app = self.app
        self.fits_screen()
        app.wait_until(lambda: app.focused() is not None and driver.name(app.focused()) == "Bill amount",
                       "the amount field to have the keyboard")
        app.type("47.30")
        self.audit("calculator")
        visited = []
        for _ in range(len(CALCULATOR_ORDER)):
            focused = app.focused()
            name = driver.name(focused) if focused is not None else "(nothing)"
            visited.append(name)
            if focused is not None:
                app.wait_still()  # the focus ring fades in; a scroll settles
                if not self.inside_window(focused):
                    self.problems.append(f"calculator: {name!r} has the focus outside the window")
                look = self.crop(focused)
                app.tab()
                app.wait_still()
                if name != "Bill amount" and not self.focus_is_shown(focused, look):
                    self.problems.append(f"calculator: the focus on {name!r} is not drawn")
            else:
                app.tab()
        if visited != CALCULATOR_ORDER:
            self.problems.append(f"calculator: Tab visits {visited}, not {CALCULATOR_ORDER}")

    def calculate_from_keys(self):
        app = self.app
        self.tab_to("Tip percentage")
        app.key("Right", "Right", "Right")
        self.tab_to("Persons")
        app.key("Right", "Right")
        self.tab_to("Round total up")
        app.key("space")
        # The results may lie below the window's edge: a screen reader reads
        # them all the same. A wrong one is noted and the way goes on.
        wanted = [f"{caption}: {value}" for caption, value in expected.results("round-total-up").items()]
        wanted.append(expected.tip_label("round-total-up"))
        try:
            app.wait_until(lambda: all(app.all("label", want, showing=False) for want in wanted),
                           f"{wanted} from the keys alone")
        except Failure as failure:
            shown = [driver.name(label) for label in app.all("label", re.compile(r"^(Tip|Total)"), showing=False)]
            self.problems.append(f"calculator: {failure} (shown: {shown})")
        self.tab_to("Clear")
        app.key("Return")
        app.wait_until(lambda: app.all("label", "Total per person: $0.00", showing=False), "Clear from the keys")

    def theme_from_keys(self):
        app = self.app
        self.tab_to("Menu")
        app.key("Return")
        app.find("push button", "Close menu")
        self.audit("menu")
        app.wait_until(lambda: app.focused() is not None and driver.name(app.focused()) == "Theme",
                       "the menu's first row to have the keyboard")
        app.key("Down")
        app.wait_until(lambda: driver.name(app.focused()) == "Maximum Tip, 30%", "Down to reach Maximum Tip")
        app.key("Return")
        app.find("heading", "Select Maximum Tip")
        self.audit("tip-picker")
        app.key("Escape")
        app.gone("heading", "Select Maximum Tip")
        app.key("Up", "Return")
        app.find("list item", "Ocean Blue")
        self.fits_screen()
        self.audit("theme-screen")
        app.key("Right", "Return")
        app.wait_until(lambda: driver.is_selected(app.find("list item", "Ocean Blue")),
                       "Enter to choose the swatch the arrow reached")
        app.key("Escape")
        app.gone("list item", "Ocean Blue")
        app.find("push button", "Menu")
        self.audit("calculator-ocean-blue")

    def run(self):
        self.app = App(self.options.app, self.profile, self.options.artifacts, env={"QT_SCALE_FACTOR": str(SCALE)},
                       scale=SCALE)
        status = driver.run_steps((self.onboarding, self.calculator_in_reading_order, self.calculate_from_keys,
                                   self.theme_from_keys), lambda: self.app)
        for problem in self.problems:
            print("FAIL", problem)
        return 1 if self.problems else status


if __name__ == "__main__":
    sys.exit(KeyboardFlow(driver.options(__doc__)).run())
