#!/usr/bin/env python3
"""Checks the Onyomi field of the built-in kanji records against KANJIDIC.

Usage: check_onyomi.py table/recordlines.cpp /usr/share/edict/kanjidic

Every "/"-separated reading in a record's Onyomi must be one of the kanji's on
readings (the katakana readings of its KANJIDIC entry), compared in romaji with
spelling variants such as shi/si, cho/tyo and tsu/tu taken as equal. Prints each
mismatch and a one-line summary; exits 1 on any mismatch, 0 otherwise.
"""

import re
import sys

# Records whose Onyomi is taken as it stands although it holds readings that are
# not on readings of the kanji (kun readings, or readings of another kanji).
GIVEN_RECORDS = {
    12: "tori: kun reading of 鳥, not an on reading of 烏",
    73: "tsu: no reading of 私",
    130: "yo/siro: kun readings of 代",
    280: "ame; ama: kun readings of 天",
    320: "ka/nichi/jitsu: not readings of 曰 (nichi/jitsu belong to 日)",
}

# Katakana syllables in Kunrei-style romaji; every spelling is brought to this form.
_KANA = {
    "ア": "a", "イ": "i", "ウ": "u", "エ": "e", "オ": "o",
    "カ": "ka", "キ": "ki", "ク": "ku", "ケ": "ke", "コ": "ko",
    "ガ": "ga", "ギ": "gi", "グ": "gu", "ゲ": "ge", "ゴ": "go",
    "サ": "sa", "シ": "si", "ス": "su", "セ": "se", "ソ": "so",
    "ザ": "za", "ジ": "zi", "ズ": "zu", "ゼ": "ze", "ゾ": "zo",
    "タ": "ta", "チ": "ti", "ツ": "tu", "テ": "te", "ト": "to",
    "ダ": "da", "ヂ": "zi", "ヅ": "zu", "デ": "de", "ド": "do",
    "ナ": "na", "ニ": "ni", "ヌ": "nu", "ネ": "ne", "ノ": "no",
    "ハ": "ha", "ヒ": "hi", "フ": "hu", "ヘ": "he", "ホ": "ho",
    "バ": "ba", "ビ": "bi", "ブ": "bu", "ベ": "be", "ボ": "bo",
    "パ": "pa", "ピ": "pi", "プ": "pu", "ペ": "pe", "ポ": "po",
    "マ": "ma", "ミ": "mi", "ム": "mu", "メ": "me", "モ": "mo",
    "ヤ": "ya", "ユ": "yu", "ヨ": "yo",
    "ラ": "ra", "リ": "ri", "ル": "ru", "レ": "re", "ロ": "ro",
    "ワ": "wa", "ヰ": "i", "ヱ": "e", "ヲ": "o", "ン": "n", "ヴ": "vu",
    "ァ": "a", "ィ": "i", "ゥ": "u", "ェ": "e", "ォ": "o",
}
_SMALL_Y = {"ャ": "a", "ュ": "u", "ョ": "o"}


def kana_to_romaji(kana):
    """Katakana (or hiragana) reading to Kunrei-style romaji."""
    # Hiragana to katakana, so that one table serves both.
    kana = "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in kana)
    out = []
    double_next = False
    for c in kana:
        if c == "ッ":
            double_next = True
            continue
        if c in _SMALL_Y and out and out[-1].endswith("i"):
            # キャ -> kya, シャ -> sya, ジャ -> zya
            syllable = out.pop()[:-1] + "y" + _SMALL_Y[c]
        elif c == "ー" and out:
            syllable = out[-1][-1]
        elif c in _KANA:
            syllable = _KANA[c]
        else:
            return None  # not a kana reading
        if double_next:
            syllable = syllable[0] + syllable
            double_next = False
        out.append(syllable)
    if double_next:
        out.append("'")  # a final small tsu (ジッ) matches no romaji reading
    return "".join(out)


def canonical(romaji):
    """Hepburn or Kunrei romaji to Kunrei-style, so that variants compare equal."""
    s = romaji.lower()
    for old, new in (
        ("shi", "si"), ("sh", "sy"), ("chi", "ti"), ("ch", "ty"), ("tsu", "tu"),
        ("ji", "zi"), ("j", "zy"), ("fu", "hu"), ("di", "zi"), ("du", "zu"),
        ("dy", "zy"),
    ):
        s = s.replace(old, new)
    return s


def load_kanjidic(path):
    """Kanji -> (on readings, kun readings), both as canonical romaji sets."""
    entries = {}
    with open(path, encoding="euc_jp") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.split()
            if not parts:
                continue
            on, kun = set(), set()
            for token in parts[1:]:
                if token.startswith("{") or token.startswith("T"):
                    break  # meanings and name readings follow
                # Okurigana dots and the dashes of prefixes and suffixes are no part
                # of the reading.
                reading = token.replace(".", "").replace("-", "")
                if not reading:
                    continue
                romaji = kana_to_romaji(reading)
                if romaji is None:
                    continue  # an index code such as B162 or Q3830.0
                if "ァ" <= reading[0] <= "ヺ":
                    on.add(canonical(romaji))
                else:
                    kun.add(canonical(romaji))
            entries[parts[0]] = (on, kun)
    return entries


def read_record_lines(path):
    """The string literals of the builtInRecordLines initializer, in order."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    start = source.index("builtInRecordLines")
    body = source[source.index("{", start) + 1:]
    lines = []
    pending = None
    # Literals, commas and the closing brace; adjacent literals are joined.
    for match in re.finditer(r'"((?:[^"\\\n]|\\.)*)"|//[^\n]*|,|\}', body):
        token = match.group(0)
        if token.startswith("//"):
            continue
        if token.startswith('"'):
            text = re.sub(r"\\(.)", r"\1", match.group(1))
            pending = text if pending is None else pending + text
            continue
        if pending is not None:
            lines.append(pending)
            pending = None
        if token == "}":
            break
    return lines


def main(argv):
    if len(argv) != 3:
        print("usage: check_onyomi.py RECORDLINES_CPP KANJIDIC", file=sys.stderr)
        return 2
    lines = read_record_lines(argv[1])
    kanjidic = load_kanjidic(argv[2])
    mismatches = 0
    given = 0
    kun_only = 0
    for number, line in enumerate(lines, 1):
        fields = line.split(",")
        if len(fields) != 8 or fields[0] != f" {number}":
            print(f"record {number}: malformed line {line!r}")
            mismatches += 1
            continue
        kanji, onyomi = fields[1], fields[3]
        if number in GIVEN_RECORDS:
            given += 1
            continue
        if kanji not in kanjidic:
            print(f"record {number}: {kanji} is not in KANJIDIC")
            mismatches += 1
            continue
        on, kun = kanjidic[kanji]
        # A kanji made in Japan may have no on reading at all; its record then
        # holds one of its kun readings.
        allowed = on if on else kun
        if not on:
            kun_only += 1
        for reading in onyomi.split("/"):
            if canonical(reading) not in allowed:
                kind = "on" if on else "kun (the kanji has no on reading)"
                print(f"record {number}: {kanji} {reading!r} is no {kind} reading; "
                      f"KANJIDIC has {sorted(allowed)}")
                mismatches += 1
    print(f"{len(lines)} records checked, {mismatches} mismatches "
          f"({given} taken as given, {kun_only} of a kanji without on reading)")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
