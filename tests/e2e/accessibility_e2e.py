"""The main window as a screen reader sees it over AT-SPI.

Run by accessibility_e2e.sh inside a D-Bus session of its own, with an X server. Starts the copy
of the program in WORK_DIR itself, after its event listeners are registered, so that the program
knows from its start what someone listens for. Every wait polls with a deadline.
Exit status: 0 when every check held, 1 otherwise.
"""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# get_action_name is deprecated in favour of a get_name that these bindings do not offer.
warnings.filterwarnings("ignore", category=DeprecationWarning)

Role = Atspi.Role
State = Atspi.StateType
TITLES = ("Solve 2nd or 3rd degree equation", "Oplossing 2e of 3e graads vergelijking")
INPUT_ERROR = "Incorrect: input must be numeric"
INPUT_ERROR_DUTCH = "Fout: invoer moet een getal zijn"
STARTUP_SECONDS = 60
EVENT_SECONDS = 30

# Names the window must carry in each language: (role, English, Dutch).
NAMES = [
    (Role.TEXT, "Coefficient a of a x^2 + b x + c", "Coëfficiënt a van a x^2 + b x + c"),
    (Role.TEXT, "Coefficient c of a x^2 + b x + c", "Coëfficiënt c van a x^2 + b x + c"),
    (Role.TEXT, "Coefficient d of a x^3 + b x^2 + c x + d",
     "Coëfficiënt d van a x^3 + b x^2 + c x + d"),
    (Role.TEXT, "Results", "Resultaten"),
    (Role.SPIN_BUTTON, "Precision", "Nauwkeurigheid"),
    (Role.PUSH_BUTTON, "Exit", "Afsluiten"),
    (Role.PUSH_BUTTON, "Font", "Lettertype"),
    (Role.PUSH_BUTTON, "About", "Info"),
    (Role.PUSH_BUTTON, "Clear", "Wissen"),
    (Role.RADIO_BUTTON, "Comma", "Komma"),
]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def wait_for(predicate, seconds, what):
    """Dispatches AT-SPI events until predicate() holds; a failed check after the deadline."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        try:
            if predicate():
                return True
        except GLib.Error:
            pass  # an object that is still being made; ask again
        time.sleep(0.05)
    return check(False, "timed out waiting for " + what)


events = []


def on_event(event):
    try:
        events.append((event.type, event.source.get_role(), event.source.get_name(),
                       event.any_data))
    except GLib.Error as error:
        events.append((event.type, None, None, str(error)))


listener = Atspi.EventListener.new(on_event)
listener.register("object:text-changed:insert")
listener.register("object:property-change:accessible-name")
listener.register("object:state-changed:showing")
listener.register("object:property-change:accessible-value")


def inserted_into(role, name):
    return [e for e in events
            if e[0] == "object:text-changed:insert" and e[1] == role and e[2] == name]


def announcements():
    """What the window's announcer said: a notification that shows, which Orca speaks."""
    return [e[2] for e in events
            if e[0].startswith("object:state-changed:showing") and e[1] == Role.NOTIFICATION]


def program_window(role, names):
    """The program's top-level window of that role (None: any) and one of those names."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != "Zandrix":
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and role in (None, window.get_role()) \
                    and window.get_name() in names:
                return window
    return None


def walk(root):
    """Every object under root, root included."""
    found = [root]
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child is not None:
            found.extend(walk(child))
    return found


def has(obj, state):
    return obj.get_state_set().contains(state)


def pressed(obj):
    return obj is not None and has(obj, State.PRESSED) and has(obj, State.CHECKED)


def describe(obj):
    return "%s %r (%r)" % (obj.get_role_name(), obj.get_name(), obj.get_description())


class Tree:
    """A fresh snapshot of the window's objects."""

    def __init__(self, frame, language):
        frame.clear_cache()
        self.objects = walk(frame)
        self.language = language

    def find(self, role, name, description=None):
        matches = [o for o in self.objects
                   if o.get_role() == role and o.get_name() == name
                   and (description is None or o.get_description() == description)]
        check(len(matches) == 1, "%s: %d objects of role %s named %r"
              % (self.language, len(matches), role.value_nick, name))
        return matches[0] if matches else None

    def check_names(self, column, at_least):
        """A name on every focusable object, of which there are at least that many."""
        focusable = [o for o in self.objects if has(o, State.FOCUSABLE)]
        check(len(focusable) >= at_least, "%s: only %d focusable objects"
              % (self.language, len(focusable)))
        for obj in focusable:
            check(obj.get_name().strip() != "",
                  "%s: focusable %s has no name" % (self.language, describe(obj)))
        if column is not None:
            for row in NAMES:
                self.find(row[0], row[column])


def act(obj, action):
    for i in range(Atspi.Action.get_n_actions(obj)):
        if Atspi.Action.get_action_name(obj, i) == action:
            return Atspi.Action.do_action(obj, i)
    return check(False, "%s has no %s action" % (describe(obj), action))


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False)


def check_english_start(tree):
    spin = tree.find(Role.SPIN_BUTTON, "Precision")
    if spin is not None:
        value = (Atspi.Value.get_current_value(spin), Atspi.Value.get_minimum_value(spin),
                 Atspi.Value.get_maximum_value(spin))
        check(value == (4, 2, 18), "precision value, minimum, maximum: %r" % (value,))
        check("2 to 18" in spin.get_description(), "precision: %s" % describe(spin))
    dot = tree.find(Role.RADIO_BUTTON, "Dot")
    comma = tree.find(Role.RADIO_BUTTON, "Comma")
    check(dot is not None and has(dot, State.CHECKED), "Dot checked")
    check(comma is not None and not has(comma, State.CHECKED), "Comma not checked")
    check(pressed(tree.find(Role.PUSH_BUTTON, "Hints")), "Hints pressed while hints are on")
    check(pressed(tree.find(Role.PUSH_BUTTON, "English")), "English pressed")
    check(not pressed(tree.find(Role.PUSH_BUTTON, "Nederlands")), "Nederlands not pressed")


def focus_main_window():
    """Gives the main window the keyboard, as there is no window manager to do it."""
    for title in TITLES:
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                                capture_output=True, text=True).stdout.split()
        if window:
            xdotool("windowfocus", "--sync", window[0])
            return True
    return check(False, "no X window titled %r" % (TITLES,))


def solve_and_fail_from_the_keyboard(tree):
    """1, -3, 2 and Enter, then "x" for c and Enter: one block, then one input error."""
    if not focus_main_window():
        return
    field = tree.find(Role.TEXT, NAMES[0][1])
    if field is None:
        return
    Atspi.Component.grab_focus(field)
    wait_for(lambda: has(field, State.FOCUSED), EVENT_SECONDS, "the a field focused")
    events.clear()
    for keys in (["type", "1"], ["key", "Tab"], ["type", "--", "-3"], ["key", "Tab"],
                 ["type", "2"], ["key", "Return"]):
        xdotool(*keys)
    wait_for(lambda: inserted_into(Role.TEXT, "Results"), EVENT_SECONDS,
             "the block inserted into the output pane")
    # The error's announcement comes after everything the solve sent.
    for keys in (["key", "ctrl+a"], ["type", "x"], ["key", "Return"]):
        xdotool(*keys)
    wait_for(lambda: inserted_into(Role.STATUS_BAR, INPUT_ERROR), EVENT_SECONDS,
             "the input error announced")

    block = ["x^2 - 3 x + 2 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1"]
    inserted = inserted_into(Role.TEXT, "Results")
    if check(len(inserted) == 1, "%d insertions for one solved block: %r"
             % (len(inserted), inserted)):
        lines = inserted[0][3].replace("\u2029", "\n").split("\n")
        check(lines == block + [""], "the inserted block: %r" % inserted[0][3])
    check(announcements() == ["\n".join(block), INPUT_ERROR],
          "announced: %r" % announcements())


def check_font_dialog_in_dutch(tree):
    button = tree.find(Role.PUSH_BUTTON, "Lettertype")
    if button is None:
        return
    act(button, "Press")
    found = []

    def dialog_shown():
        dialog = program_window(Role.DIALOG, ["Lettertype"])
        found[:] = [dialog] if dialog is not None and has(dialog, State.SHOWING) else []
        return bool(found)

    if not wait_for(dialog_shown, EVENT_SECONDS, "the font dialog"):
        return
    dialog = Tree(found[0], "Dutch font dialog")
    dialog.check_names(None, 10)
    for name in ("Toepassen", "Annuleren"):
        dialog.find(Role.PUSH_BUTTON, name)
    dialog.find(Role.TEXT, "Grootte")
    dialog.find(Role.CHECK_BOX, "Onderstrepen")
    cancel = dialog.find(Role.PUSH_BUTTON, "Annuleren")
    if cancel is not None:
        act(cancel, "Press")
        wait_for(lambda: not has(found[0], State.SHOWING), EVENT_SECONDS, "the font dialog closed")


def check_graph_window_in_dutch():
    """Ctrl+G opens the graph of the last solved block: a picture described by its roots."""
    if not focus_main_window():
        return
    xdotool("key", "ctrl+g")
    found = []

    def graph_shown():
        graph = program_window(None, ["Grafiek"])
        found[:] = [graph] if graph is not None and has(graph, State.SHOWING) else []
        return bool(found)

    if not wait_for(graph_shown, EVENT_SECONDS, "the graph window"):
        return
    graph = Tree(found[0], "Dutch graph window")
    graph.check_names(None, 4)
    picture = graph.find(Role.IMAGE, "Grafiek van de vergelijking")
    if picture is not None:
        check(has(picture, State.FOCUSABLE), "the graph takes the focus")
        check(picture.get_description() == "x^2 - 3 x + 2 = 0. Twee verschillende reele "
              "wortels. Wortels: x1 = 2; x2 = 1", "graph: %s" % describe(picture))
    graph.find(Role.PUSH_BUTTON, "Afbeelding opslaan...")
    graph.find(Role.PUSH_BUTTON, "Kopieer", "Kopieer de grafiek naar het klembord (Ctrl+C)")
    close = graph.find(Role.PUSH_BUTTON, "Sluiten")
    if close is not None:
        act(close, "Press")
        wait_for(lambda: not has(found[0], State.SHOWING), EVENT_SECONDS, "the graph closed")


def run(program):
    found = []

    def frame_shown():
        frame = program_window(Role.FRAME, TITLES)
        found[:] = [frame] if frame is not None and has(frame, State.SHOWING) else []
        return bool(found)

    if not wait_for(frame_shown, STARTUP_SECONDS, "the window in the accessible tree"):
        check(program.poll() is None, "Zandrix ended with status %s" % program.poll())
        return
    frame = found[0]

    tree = Tree(frame, "English")
    tree.check_names(1, 20)
    check_english_start(tree)
    status = tree.find(Role.STATUS_BAR, "", "Status line of the 2nd degree tab")
    solve_and_fail_from_the_keyboard(tree)

    # Dutch through the flag's own action; the names follow.
    dutch = tree.find(Role.PUSH_BUTTON, "Nederlands")
    if dutch is not None:
        act(dutch, "Press")
        wait_for(lambda: any(e[0] == "object:property-change:accessible-name"
                             and e[2] == NAMES[0][2] for e in events),
                 EVENT_SECONDS, "the Dutch name of the a field")
    # By now a second announcement of the one input error would have arrived.
    errors = inserted_into(Role.STATUS_BAR, INPUT_ERROR)
    check(len(errors) == 1, "%d announcements of one input error" % len(errors))
    # The error shown follows the language.
    if status is not None:
        text = Atspi.Text.get_text(status, 0, -1)
        check(text == INPUT_ERROR_DUTCH, "the status line reads %r" % text)

    tree = Tree(frame, "Dutch")
    tree.check_names(2, 20)
    punt = tree.find(Role.RADIO_BUTTON, "Punt")
    check(punt is not None and has(punt, State.CHECKED), "Punt checked")
    check(pressed(tree.find(Role.PUSH_BUTTON, "Nederlands")), "Nederlands pressed")
    check(not pressed(tree.find(Role.PUSH_BUTTON, "English")), "English not pressed")

    check_font_dialog_in_dutch(tree)
    check_graph_window_in_dutch()

    # The precision stepped through its own action tells its new value.
    spin = tree.find(Role.SPIN_BUTTON, "Nauwkeurigheid")
    if spin is not None:
        events.clear()
        act(spin, "Increase")
        wait_for(lambda: any(e[0] == "object:property-change:accessible-value"
                             and e[1] == Role.SPIN_BUTTON for e in events),
                 EVENT_SECONDS, "the precision's new value")
        check(Atspi.Value.get_current_value(spin) == 5,
              "precision after a step up: %r" % Atspi.Value.get_current_value(spin))


def main():
    work = os.environ["WORK_DIR"]
    with open(os.path.join(work, "app.log"), "w") as log:
        program = subprocess.Popen(["./Zandrix"], cwd=work, stdout=log, stderr=subprocess.STDOUT)
        try:
            run(program)
        finally:
            if program.poll() is None:
                focus_main_window()
                xdotool("key", "alt+x")
                try:
                    program.wait(20)
                except subprocess.TimeoutExpired:
                    check(False, "Alt+X did not close the window")
                    program.kill()
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("PASS: names, roles and states in English and Dutch, font dialog and graph included; "
          "each block and error announced once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
