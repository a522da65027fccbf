"""What the calculator must show after each step of the flows, worked out by
hand: the oracle the window is checked against.

The flows run the app under en_US.UTF-8 (driver.Profile), so the currency
symbol is "$". Two kinds of result text appear:

- after typing, the slider, the strip and Clear: the symbol and the value
  with exactly two decimals and "." ("%.2f"), rounded from the exact double:
  a value that prints as ...5 but is stored just below it rounds down;
- after a rounding button: the en_US currency text of the value ($56.00).

The bill is 47.30 until Clear, then 86.4. Tip amounts are bill x tip / 100 in
double precision; totals are bill + tip amount; per person divides by the
persons. The rounding buttons work on the texts shown before the press, read
back as numbers:

- "Round total" up/down: a total with cents goes to the next/previous whole
  unit, a whole total moves by one; the tip amount is new total - bill, so
  the tip shown always makes up the total shown; the tip becomes
  round(new total / bill x 100) - 100 %; the shares are the new tip and the
  new total divided by the persons.
- "Round share" up/down: the share goes to the next/previous whole unit (or
  by one when whole); the total is share x persons; the tip amount is total
  - bill; the tip per person is that divided by the persons; the tip is
  round(total / bill x 100) - 100 %.
"""

CAPTIONS = ("Tip", "Total", "Tip per person", "Total per person")

# step: (tip label, tip, total, tip per person, total per person)
RESULTS = {
    # 47.30 at the first launch's 15 %, one person: 47.3 x 15 / 100 is stored
    # as 7.09499999999999975..., so it prints $7.09, not $7.10; the total
    # 47.3 + 7.0949999... = 54.3949999... prints $54.39.
    "typed-bill": ("Tip - 15%", "$7.09", "$54.39", "$7.09", "$54.39"),
    # Three steps of the slider: 18 %. 47.3 x 18 / 100 = 8.514 -> $8.51;
    # 47.3 + 8.514 = 55.814 -> $55.81.
    "tip-18": ("Tip - 18%", "$8.51", "$55.81", "$8.51", "$55.81"),
    # Three persons: 8.514 / 3 = 2.838 -> $2.84; 55.814 / 3 = 18.6047 -> $18.60.
    "three-persons": ("Tip - 18%", "$8.51", "$55.81", "$2.84", "$18.60"),
    # Round total up from $55.81 (cents): 56; tip 56 - 47.3 = 8.70;
    # 56 / 47.3 x 100 = 118.39 -> 118 - 100 = 18 %; 8.70 / 3 = 2.90;
    # 56 / 3 = 18.666... -> $18.67.
    "round-total-up": ("Tip - 18%", "$8.70", "$56.00", "$2.90", "$18.67"),
    # Round total down from $56.00 (whole): 55; tip 55 - 47.3 = 7.70;
    # 55 / 47.3 x 100 = 116.28 -> 16 %; 7.70 / 3 = 2.5667 -> $2.57;
    # 55 / 3 = 18.333... -> $18.33.
    "round-total-down": ("Tip - 16%", "$7.70", "$55.00", "$2.57", "$18.33"),
    # Round share up from $18.33: 19; total 19 x 3 = 57; tip 57 - 47.3 = 9.70;
    # 9.70 / 3 = 3.2333 -> $3.23; 57 / 47.3 x 100 = 120.51 -> 21 %.
    "round-share-up": ("Tip - 21%", "$9.70", "$57.00", "$3.23", "$19.00"),
    # Round share down from $19.00 (whole): 18; total 54; tip 54 - 47.3 = 6.70;
    # 6.70 / 3 = 2.2333 -> $2.23; 54 / 47.3 x 100 = 114.16 -> 14 %.
    "round-share-down": ("Tip - 14%", "$6.70", "$54.00", "$2.23", "$18.00"),
    # Clear: 15 %, one person, the symbol alone: every result is $0.00.
    "cleared": ("Tip - 15%", "$0.00", "$0.00", "$0.00", "$0.00"),
    # 86.4 at 15 %, one person: 86.4 x 15 / 100 = 12.96; 86.4 + 12.96 = 99.36.
    "bill-for-receipt": ("Tip - 15%", "$12.96", "$99.36", "$12.96", "$99.36"),
    # Ten persons: 12.96 / 10 = 1.296 -> $1.30; 99.36 / 10 = 9.936 -> $9.94.
    "ten-persons": ("Tip - 15%", "$12.96", "$99.36", "$1.30", "$9.94"),
    # A relaunch keeps the last slider choice (18 %, Clear does not store its
    # 15 %) and starts with nothing typed.
    "relaunched": ("Tip - 18%", "$0.00", "$0.00", "$0.00", "$0.00"),
}


def results(step):
    """The four result texts of a step, by caption."""
    return dict(zip(CAPTIONS, RESULTS[step][1:]))


def tip_label(step):
    return RESULTS[step][0]


def receipt(date, store_page):
    """The receipt of 86.4 at 15 % for one person: the bill as typed, the tip
    amount in its shortest form (12.96), the total and the share as shown.
    The date is en_US's medium date ("Mar 7, 2025")."""
    return (f"Receipt | {date:%b} {date.day}, {date.year}\n\n"
            "Subtotal: $86.4\n"
            "Tip - 15%: 12.96\n"
            "Total: $99.36\n"
            "People: 1.0\n"
            "You Pay: $99.36\n\n"
            f"Calculated using Corvella on the App Store:\n{store_page}")
