"""The typography of each language, as its glossary (docs/translations/) writes
it, held as rules a translation can be checked against.

`problems(language, source, translation, names)` names what a translation
breaks; `system_names(glossary)` reads from a glossary the Mac's names that
must never break across lines. check-translations.py applies both to every
message of every catalogue.
"""
import re

# Spaces that never break a line: the no-break space and the narrow one.
NO_BREAK = "\u00a0\u202f"

# Units after a figure; a plain space before one lets a line break between them.
UNITS = (r"(?:GB|MB|KB|TB|Go|Mo|Ko|To|Min\.|min|minutes?|Minuten?|minut[io]|minutos?"
         r"|seconds?|secondes?|Sekunden?|second[io]|segundos?)")
FIGURE_THEN_SPACE_THEN_UNIT = re.compile(r"(?:\d|%n|%[1-9]) " + UNITS + r"(?![\w])")

# French: a no-break space before the high marks, and inside the guillemets.
FRENCH_HIGH_MARKS = ":;?!"

# The Mac's names of a glossary's "Mac terms" table (by their English name)
# that a sentence may name: each stays on one line.
SYSTEM_NAME_KEYS = ("System Settings", "Privacy & Security", "Files and Folders", "Open Anyway")


def is_japanese(char):
    """Kana, kanji and the full-width punctuation of Japanese text."""
    code = ord(char)
    return (0x3000 <= code <= 0x30FF or 0x3400 <= code <= 0x4DBF or 0x4E00 <= code <= 0x9FFF
            or 0xFF00 <= code <= 0xFFEF)


def neighbour(text, index, step):
    """The first character from `index` in direction `step` that is not a space, or ""."""
    index += step
    while 0 <= index < len(text) and text[index] in " " + NO_BREAK + "\u3000":
        index += step
    return text[index] if 0 <= index < len(text) else ""


def french(translation):
    found = []
    for index, char in enumerate(translation):
        before = translation[index - 1] if index > 0 else ""
        after = translation[index + 1] if index + 1 < len(translation) else ""
        if char in FRENCH_HIGH_MARKS:
            # A mark between two letters or figures is no punctuation of the
            # sentence: an address, a time, a path.
            if before and not before.isspace() and after and not after.isspace():
                continue
            if before not in NO_BREAK:
                found.append(f"“{char}” needs a no-break space before it")
        elif char == "»" and before not in NO_BREAK:
            found.append("“»” needs a no-break space before it")
        elif char == "«" and after not in NO_BREAK:
            found.append("“«” needs a no-break space after it")
    return found


def german(translation):
    found = []
    if '"' in translation or "”" in translation:
        found.append("quotes are „…“, not \"…\" or “…”")
    elif translation.count("„") != translation.count("“"):
        found.append("each „ is closed by “")
    return found


def japanese(translation):
    found = []
    for index, char in enumerate(translation):
        if char in ":!" and (is_japanese(neighbour(translation, index, -1))
                             or is_japanese(neighbour(translation, index, 1))):
            full_width = "：" if char == ":" else "！"
            found.append(f"an ASCII “{char}” in Japanese text: write “{full_width}”")
        elif char in "「」":
            before = translation[index - 1] if index > 0 else ""
            after = translation[index + 1] if index + 1 < len(translation) else ""
            if (before and before in " " + NO_BREAK + "\u3000") or (
                    after and after in " " + NO_BREAK + "\u3000"):
                found.append(f"a space beside “{char}”")
    return found


LANGUAGE_RULES = {"fr": french, "de": german, "ja": japanese}


def problems(language, source, translation, names=()):
    """What `translation` (of `source`, into `language`: a catalogue code such
    as "fr" or "pt_BR") breaks of its language's typography; `names` are the
    Mac's names that must stay on one line."""
    found = []
    if "..." in translation and "..." not in source:
        found.append("“...” is written as the one character “…”")
    for match in FIGURE_THEN_SPACE_THEN_UNIT.finditer(translation):
        found.append(f"“{match.group(0)}” needs a no-break space before its unit")
    for name in names:
        words = name.split()
        pattern = r"[ \u00a0\u202f\n]+".join(re.escape(word) for word in words)
        for match in re.finditer(pattern, translation):
            if any(char in " \n" for char in match.group(0)):
                found.append(f"“{name}” may break across lines: join its words with no-break spaces")
    rule = LANGUAGE_RULES.get(language.split("_")[0])
    if rule:
        found += rule(translation)
    return found


def system_names(glossary_text):
    """The Mac's names of SYSTEM_NAME_KEYS as a glossary's tables give them,
    those of more than one word (a single word never breaks); and the keys
    the glossary lacks."""
    rows = {}
    for line in glossary_text.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) >= 2 and cells[0] in SYSTEM_NAME_KEYS:
            # A remark follows the name in parentheses: "Réglages Système (jamais …)".
            rows[cells[0]] = re.sub(r"\s*\(.*$", "", cells[1]).strip()
    names = [name for key, name in rows.items() if len(name.split()) > 1]
    missing = [key for key in SYSTEM_NAME_KEYS if key not in rows]
    return names, missing
