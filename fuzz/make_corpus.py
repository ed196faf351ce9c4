#!/usr/bin/env python3
"""Writes the seed corpus of the season-file fuzzers: small valid season files, laid out field by
field as the program writes them (107-byte header, 142-byte records, little-endian)."""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))


def name(text):
    raw = text.encode("cp1251")[:49]
    return raw + b"\0" * (50 - len(raw))


def header(team, division, count, shape, constants, anchors):
    out = name(team) + struct.pack("<iiB", division, count, shape)
    out += struct.pack("<3i", *constants)
    for price, coefficient in anchors:
        out += struct.pack("<id", price, coefficient)
    assert len(out) == 107
    return out


def record(opponent, own_rank, own, opp_rank, opp, league, lists, attendance, skip,
           reserved=b"\0\0\0\0", status=1, k5=1.0, opp_fan=8):
    out = name(opponent) + b"\0\0" + struct.pack("<i", own_rank) + struct.pack("<dd", own, 0.0)
    out += struct.pack("<i", opp_rank) + b"\0" * 4 + struct.pack("<ddd", opp, 0.0, league)
    out += struct.pack("<14b", *lists) + reserved + struct.pack("<b", status) + b"\0" * 5
    out += struct.pack("<diBB", k5, attendance, opp_fan & 0xFF, skip)
    assert len(out) == 142, len(out)
    return out


def lists(price=20, stadium=0, tactic=6):
    # LastHomeResult, LastResults x5, Weather, PriceIndex, Tournament, OpponentSuccess,
    # StadiumIndex, LastTactic, MarketingIndex, FanClubIndex
    return [1, 0, 1, 2, 1, 0, 0, price, 0, 3, stadium, tactic, 8, 8]


anchors = [(35, 0.7125), (35, 0.588), (35, 0.493)]
files = {
    "empty-season.kom": header("", 0, 0, 2, (0, 0, 0), anchors),
    "one-match.kom": header("Динамо", 1, 1, 2, (0, 0, 7), anchors)
    + record("Спартак", 5, 120.5, 12, 98.25, 101.0, lists(), 48000, 0),
    "three-matches-linear.kom": header("Зенит", 3, 3, 0, (-4, 2, 0), [(35, 0.7), (30, 0.6), (35, 0.5)])
    + record("Торпедо", 1, 150.0, 64, 80.0, 95.5, lists(10, 50, 0), 30000, 0)
    + record("Ротор", 30, 90.0, 2, 160.0, 95.5, lists(55, 90, 14), 9000, 1, b"\x01\x02\x03\x04")
    + record("", 10, 0.0, 10, 0.0, 0.0, lists(0, 0, 6), 0, 0, status=3, opp_fan=0),
    "odd-lists.kom": header("Без отбора", -1, 2, 1, (1, 1, 1), anchors)
    + record("Список", 64, 1.0, 1, 1.0, 1.0, [-1, 3, 3, -1, 9, 2, 5, 60, 30, 70, 100, 20, -1, 12], 120000, 0, status=-1)
    + record("Рекорд", 2, 1e308, 3, -1e308, 5e-324, lists(), -5, 1, k5=-0.0),
    # Refused: records of 0xFF bytes hold no terminated name and no number.
    "all-ones-records.kom": header("Сезон", 0, 3, 2, (0, 0, 0), anchors) + b"\xff" * (3 * 142),
}
folder = sys.argv[1] if len(sys.argv) > 1 else here
for target in ("fuzz_season_codec", "fuzz_season_load"):
    out = os.path.join(folder, "corpus", target)
    os.makedirs(out, exist_ok=True)
    for file_name, data in files.items():
        with open(os.path.join(out, file_name), "wb") as f:
            f.write(data)
