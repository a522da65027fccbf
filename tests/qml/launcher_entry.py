#!/usr/bin/python3
"""Reads the app's launcher entry as a GLib-based desktop shell does.

    launcher_entry.py REPOSITORY APP_ID

XDG_DATA_HOME and XDG_DATA_DIRS (and PATH, for an entry whose program is
named without a folder) are the caller's: they say which entries the shell
sees. In each language the app speaks, the entry must give its name, its
generic name, comment and keywords in that language (a search for the
language's word for a tip finds it), its window class, and the three quick
actions in order, each named as the language's catalogue names it. Exits 1
on the first language that reads wrong.
"""
import os
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET

# The quick actions the app offers, with their English texts.
ACTIONS = [("theme", "Change Theme"), ("bugs", "\u26a0\ufe0f Bugs or any issues?"),
           ("remove", "\U0001f627 Don't remove our app!")]
# What a user searching the launcher for the app types in each language.
SEARCHES = {"en": "tip", "de": "Trinkgeld", "fr": "pourboire", "es": "propina", "ar": "بقشيش"}
LOCALES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8", "fr": "fr_FR.UTF-8", "es": "es_ES.UTF-8", "ar": "ar_EG.UTF-8"}


def source_entry(repo, language):
    """The launcher texts of `language` as they stand in the entry's source."""
    suffix = "" if language == "en" else f"[{language}]"
    texts = {}
    for line in (repo / "src/app/desktop/corvella.desktop.in").read_text().splitlines():
        key, _, value = line.partition("=")
        for wanted in ("GenericName", "Comment"):
            if key == wanted + suffix:
                texts[wanted] = value
    return texts


def action_names(repo, language):
    """The quick actions' names in `language`, from its catalogue."""
    if language == "en":
        return [title for _, title in ACTIONS]
    tree = ET.parse(repo / f"translations/corvella_{language}.ts")
    for context in tree.iter("context"):
        if context.findtext("name") == "QuickActions":
            found = {m.findtext("source"): m.findtext("translation") for m in context.iter("message")}
            return [found[title] for _, title in ACTIONS]
    raise SystemExit(f"no QuickActions in the {language} catalogue")


def read_one(repo, app_id, language):
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio

    desktop_id = app_id + ".desktop"
    info = Gio.DesktopAppInfo.new(desktop_id)
    if info is None:
        return f"no entry {desktop_id} (or its program is missing)"
    faults = []
    expected = source_entry(repo, language)
    got = {"GenericName": info.get_generic_name(), "Comment": info.get_description()}
    for key, value in expected.items():
        if got[key] != value:
            faults.append(f"{key} reads {got[key]!r}, not {value!r}")
    if info.get_name() != "Corvella":
        faults.append(f"the name reads {info.get_name()!r}")
    if info.get_startup_wm_class() != "corvella":
        faults.append(f"StartupWMClass is {info.get_startup_wm_class()!r}")
    if not info.should_show():
        faults.append("the entry is hidden")
    word = SEARCHES[language]
    if not any(desktop_id in group for group in Gio.DesktopAppInfo.search(word)):
        faults.append(f"a search for {word!r} does not find it (keywords {info.get_keywords()})")
    actions = info.list_actions()
    if actions != [kind for kind, _ in ACTIONS]:
        faults.append(f"the actions are {actions}")
    else:
        names = [info.get_action_name(kind) for kind in actions]
        if names != action_names(repo, language):
            faults.append(f"the actions are named {names}, not {action_names(repo, language)}")
    shown = f"{info.get_filename()}: {info.get_description()!r}, actions {[info.get_action_name(a) for a in actions]}"
    return "; ".join(faults) if faults else "ok " + shown


def main():
    repo = pathlib.Path(sys.argv[1])
    app_id = sys.argv[2]
    if len(sys.argv) > 3:
        print(read_one(repo, app_id, sys.argv[3]))
        return 0
    failed = False
    for language, locale in LOCALES.items():
        # GLib reads the user's languages once a process.
        environment = dict(os.environ, LANGUAGE=language, LANG=locale, LC_ALL=locale)
        said = subprocess.run([sys.executable, __file__, str(repo), app_id, language], env=environment,
                              capture_output=True, text=True)
        verdict = (said.stdout + said.stderr).strip()
        print(f"{language}: {verdict}")
        failed |= said.returncode != 0 or not verdict.startswith("ok ")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
