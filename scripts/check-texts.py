#!/usr/bin/env python3
"""Fails when a text the user sees is written into the code instead of taken from the catalogues.

Every caption, tooltip, window title, accessible name, message and menu item comes from
Localizations (and so from the French and German catalogues). This scans the sources under src/
for the calls that put a text on screen and reports each one that is given a string literal
holding words. Object names (plain "Name" literals of the list-window helpers) are not texts;
the allow-list below holds the few literals that are the same in every language.

Usage: check-texts.py [source folder]   (default: the src/ folder beside this script)
Exit status 1 and one line per finding when a literal bypasses the catalogues.
"""
import os
import re
import sys

# Calls that show their arguments to the user (methods of Qt widgets and of our own helpers).
CALLS = [
    'setText', 'setToolTip', 'setWindowTitle', 'setWindowIconText', 'setAccessibleName',
    'setAccessibleDescription', 'setPlaceholderText', 'setStatusTip', 'setWhatsThis', 'setTitle',
    'setLabelText', 'setTabText', 'setTabToolTip', 'addTab', 'insertTab', 'addAction', 'addMenu',
    'insertItem', 'addItem', 'addItems', 'setItemText', 'setHorizontalHeaderLabels', 'setHeaderLabels',
    'setSpecialValueText', 'setSuffix', 'setPrefix', 'showMessage', 'setInformativeText',
    'setDetailedText', 'setButtonText', 'setOption', 'vxDialogBox', 'information', 'warning',
    'critical', 'question', 'about', 'getExistingDirectory', 'getOpenFileName', 'getSaveFileName',
    'getText', 'getItem', 'newLabel', 'newButton', 'newBevel', 'QLabel', 'QPushButton', 'QCheckBox',
    'QRadioButton', 'QGroupBox', 'QAction', 'QMenu', 'QTableWidgetItem', 'QListWidgetItem',
    'QMessageBox', 'showText', 'notify', 'setMessage', 'label',
]
CALL_RE = re.compile(r'(?<![\w.])(?:[\w:]*::)?(?:\w+(?:\.|->))*(' + '|'.join(CALLS) + r')\s*\(')

# Literals that are the same in every language: the program's name, key names in shortcuts, and
# placeholders that the code replaces before the window shows.
ALLOWED = [
    re.compile(r'^&?Tocsinet\s*$'),  # with its mnemonic in the Window menu
    re.compile(r'^(Cmd|Ctrl|Alt|Shift|Meta)\+'),
]

# A literal with words: two letters in a row.
WORDS = re.compile(r'[^\W\d_]{2}')
# A literal that converts into a text: Qt's string macros and classes.
QT_LITERAL = re.compile(r'(?:QStringLiteral|QLatin1String|QLatin1StringView|QString(?:::fromUtf8|::fromLatin1|::fromLocal8Bit)?|tr|u)\s*\(?\s*"((?:[^"\\]|\\.)*)"')
PLAIN_LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
IDENTIFIER = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')

# Arguments that hold an object name, by call and argument count: the menu bar's own helpers
# (addMenu(name, caption), addItem(menu, name, caption, ...), addSubmenu and addSeparator).
NAME_ARGUMENTS = {
    'addMenu': lambda count: {0} if count >= 2 else set(),
    'addItem': lambda count: {1} if count >= 3 else set(),
    'addSubmenu': lambda count: {1} if count >= 3 else set(),
    'newLabel': lambda count: {1},
    'newButton': lambda count: {1},
    'newBevel': lambda count: {1},
}


def literal_end(text, i):
    """The index just past the string or character literal that starts at i."""
    quote, j, n = text[i], i + 1, len(text)
    while j < n and text[j] != quote:
        j += 2 if text[j] == '\\' else 1
    return j + 1


def strip_comments(text):
    """Blanks out comments (keeping line numbers and string literals)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = literal_end(text, i)
            out.append(text[i:j])
            i = j
        elif text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def arguments(text, start):
    """The argument text of the call whose opening parenthesis is at start."""
    depth, i, n = 0, start, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            i = literal_end(text, i)
            continue
        if c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
        i += 1
    return text[start + 1:]


def split_arguments(args):
    """The top-level arguments of an argument text."""
    parts, depth, start, i, n = [], 0, 0, 0, len(args)
    while i < n:
        c = args[i]
        if c == '"' or c == "'":
            i = literal_end(args, i)
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c == ',' and depth == 0:
            parts.append(args[start:i])
            start = i + 1
        i += 1
    parts.append(args[start:])
    return parts


def allowed(literal):
    return not WORDS.search(literal) or any(a.search(literal) for a in ALLOWED)


def findings(path):
    with open(path, encoding='utf-8') as f:
        text = strip_comments(f.read())
    found = []
    for call in CALL_RE.finditer(text):
        parts = split_arguments(arguments(text, call.end() - 1))
        names = NAME_ARGUMENTS.get(call.group(1), lambda count: set())(len(parts))
        args = ','.join(part for index, part in enumerate(parts) if index not in names)
        line = text.count('\n', 0, call.start()) + 1
        converted = set()
        for m in QT_LITERAL.finditer(args):
            converted.add(m.start(1))
            if not allowed(m.group(1)):
                found.append((line, call.group(1), m.group(1)))
        for m in PLAIN_LITERAL.finditer(args):
            if m.start(1) in converted:
                continue
            # A bare name is an object name ("PushButtonOk"), not a text.
            if IDENTIFIER.match(m.group(1)) or allowed(m.group(1)):
                continue
            found.append((line, call.group(1), m.group(1)))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    bad = 0
    for folder, _, files in sorted(os.walk(root)):
        for name in sorted(files):
            # The scripting interface answers script authors, in English.
            if not name.endswith('.cpp') or name == 'ScriptEvents.cpp':
                continue
            path = os.path.join(folder, name)
            for line, call, literal in findings(path):
                print(f'{os.path.relpath(path, root)}:{line}: {call}() shows "{literal}", which is not in the catalogues')
                bad += 1
    if bad:
        print(f'{bad} text(s) bypass the catalogues (src/foundations/Localizations.cpp)')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
