#!/usr/bin/env python3
"""Converts the catalogues (translations/ardentide_LANG.ts) into the page's JSON, one file per
language: {context: {English source: translation}}, finished translations only (a text without
one stays English, as in the programs). Also writes languages.json, the languages the programs
offer in their order ([{"code", "name"}], from src/lang/language.h), English first.

usage: ts_to_json.py OUTPUT_DIR
"""
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent


def catalogue(path):
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if translation.text:
                texts.setdefault(name, {})[source] = translation.text
    return texts


def languages():
    header = (ROOT / "src" / "lang" / "language.h").read_text(encoding="utf-8")
    table = header[header.index("kLanguages{{"):]
    table = table[: table.index("}};")]
    found = re.findall(r'\{"([a-z]+)", "([^"]*)"\}', table)
    return [{"code": code, "name": name.encode("ascii").decode("unicode_escape")}
            for code, name in found]


def main():
    output = pathlib.Path(sys.argv[1])
    output.mkdir(parents=True, exist_ok=True)
    offered = languages()
    for language in offered:
        if language["code"] == "en":
            continue
        path = ROOT / "translations" / f"ardentide_{language['code']}.ts"
        texts = catalogue(path)
        (output / f"{language['code']}.json").write_text(
            json.dumps(texts, ensure_ascii=False, sort_keys=True, indent=0) + "\n",
            encoding="utf-8")
    (output / "languages.json").write_text(
        json.dumps(offered, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
