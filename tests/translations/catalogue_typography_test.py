#!/usr/bin/env python3
"""The typography rules of scripts/catalogue_typography.py on bad and good
samples, one row per rule, and scripts/check-translations.py failing on a
catalogue that breaks one."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(__file__), "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)

import catalogue_typography  # noqa: E402

NBSP = "\u00a0"
NARROW = "\u202f"
FR_NAMES = ["Réglages Système", "Confidentialité et sécurité", "Ouvrir quand même"]

# (rule, language, source, bad translation, good translation)
CASES = [
    ("fr: a plain space before a colon", "fr", "Log: %1",
     "Journal : %1", f"Journal{NBSP}: %1"),
    ("fr: no space at all before a colon", "fr", "Log: %1",
     "Journal: %1", f"Journal{NARROW}: %1"),
    ("fr: before ; ? !", "fr", "Ready? Yes!",
     "Prêt ? Oui !", f"Prêt{NBSP}? Oui{NARROW}!"),
    ("fr: inside the guillemets", "fr", "Choose “Open”.",
     "Choisissez « Ouvrir ».", f"Choisissez «{NBSP}Ouvrir{NBSP}»."),
    ("fr: a colon inside an address or a time is no punctuation", "fr", "See https://x.org",
     None, "Voir https://x.org à 10:30"),
    ("de: English quotes", "de", "Choose “Open”.",
     "Wähle “Öffnen”.", "Wähle „Öffnen“."),
    ("de: straight quotes", "de", "Choose \"Open\".",
     "Wähle \"Öffnen\".", "Wähle „Öffnen“."),
    ("de: an opening quote left open", "de", "Choose “Open”.",
     "Wähle „Öffnen.", "Wähle „Öffnen“."),
    ("ja: an ASCII colon after Japanese", "ja", "Could not launch %1: %2.",
     "%1を起動できませんでした: %2。", "%1を起動できませんでした（%2）。"),
    ("ja: an ASCII exclamation mark before Japanese", "ja", "Done!",
     "Velmora 3000! 完了", "Velmora 3000の準備完了！"),
    ("ja: a colon between Latin words stays", "ja", "Run sudo: yes",
     None, "「sudo: yes」を実行"),
    ("ja: a space before 「", "ja", "Choose Check again.",
     "もう一度 「再確認」を選択", "もう一度「再確認」を選択"),
    ("ja: a space after 」", "ja", "Choose Check again.",
     f"「再確認」{NBSP}を選択", "「再確認」を選択"),
    ("every language: three dots for the ellipsis", "es", "Choose…",
     "Elegir...", "Elegir…"),
    ("every language: three dots the source has too", "it", "Run make ...",
     None, "Esegui make ..."),
    ("every language: a plain space before a unit", "pt_BR", "about 5 GB",
     "cerca de 5 GB", f"cerca de 5{NBSP}GB"),
    ("every language: a plain space before a counted unit", "it", "%n min left",
     "mancano %n min", f"mancano %n{NBSP}min"),
    ("every language: a plain space before minutes", "fr", "about 3 minutes",
     "environ 3 minutes", f"environ 3{NBSP}minutes"),
    ("a Mac's name broken at a plain space", "fr", "Go to System Settings → Privacy & Security.",
     "Allez dans Réglages Système → Confidentialité et sécurité.",
     f"Allez dans Réglages{NBSP}Système → Confidentialité{NBSP}et{NBSP}sécurité."),
]


class Rules(unittest.TestCase):
    def test_bad_and_good_samples(self):
        for rule, language, source, bad, good in CASES:
            with self.subTest(rule):
                if bad is not None:
                    self.assertTrue(catalogue_typography.problems(language, source, bad, FR_NAMES),
                                    f"{bad!r} passes")
                self.assertEqual(catalogue_typography.problems(language, source, good, FR_NAMES), [])

    def test_a_rule_of_one_language_is_not_applied_to_another(self):
        # A German sentence may quote in „…“ and write a colon as English does.
        self.assertEqual(catalogue_typography.problems("de", "Log: %1", "Protokoll: %1"), [])
        self.assertEqual(catalogue_typography.problems("es", "“Open”", "«Abrir»"), [])

    def test_system_names_from_a_glossary(self):
        glossary = ("| English | Français |\n| --- | --- |\n"
                    "| System Settings | Réglages Système (jamais « Préférences Système ») |\n"
                    "| Privacy & Security | Confidentialité et sécurité |\n"
                    "| Open Anyway | Ouvrir quand même |\n")
        names, missing = catalogue_typography.system_names(glossary)
        self.assertEqual(names, ["Réglages Système", "Confidentialité et sécurité",
                                 "Ouvrir quand même"])
        self.assertEqual(missing, ["Files and Folders"])


CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Checks</name>
    <message>
        <source>Log: %1</source>
        <translation>{}</translation>
    </message>
</context>
</TS>
"""

GLOSSARY = """| English | Français |
| --- | --- |
| System Settings | Réglages Système |
| Privacy & Security | Confidentialité et sécurité |
| Files and Folders | Fichiers et dossiers |
| Open Anyway | Ouvrir quand même |
"""


class Check(unittest.TestCase):
    """The catalogue check as CTest runs it, with an lupdate that finds the
    catalogue in step with the sources: typography alone decides."""

    def run_check(self, translation):
        with tempfile.TemporaryDirectory() as tree:
            os.makedirs(os.path.join(tree, "docs", "translations"))
            with open(os.path.join(tree, "docs", "translations", "glossary-fr.md"), "w",
                      encoding="utf-8") as file:
                file.write(GLOSSARY)
            catalogue = os.path.join(tree, "velmora_fr.ts")
            with open(catalogue, "w", encoding="utf-8") as file:
                file.write(CATALOGUE.format(translation))
            return subprocess.run(
                [sys.executable, os.path.join(SCRIPTS, "check-translations.py"), "true", tree,
                 catalogue, "--", "--"], capture_output=True, text=True)

    def test_fails_on_a_bad_catalogue(self):
        result = self.run_check("Journal : %1")
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("“:” needs a no-break space before it", result.stdout)

    def test_passes_a_good_one(self):
        result = self.run_check("Journal&#xa0;: %1")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
