#!/usr/bin/env python3
"""Convert the operator's storico.txt into the program's text archive Archivio.Txt.

storico.txt: one line per date and wheel, tab separated:
    YYYY/MM/DD  WHEEL  n1 n2 n3 n4 n5
Archivio.Txt: two header lines, one 185-character line per draw, three footer
lines; Windows-1252, CR LF.  A wheel not drawn on a date is written as zeros.

usage: storico_to_archivio.py storico.txt Archivio.Txt [version-text]
"""
import sys
from collections import OrderedDict

WHEELS = ["BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"]
BAR = "|" + "|".join(["-" * 14] * 11) + "|"
NAMES = "|" + "|".join(n.ljust(14) for n in [
    "BARI", "CAGLIARI", "FIRENZE", "GENOVA", "MILANO", "NAPOLI",
    "PALERMO", "ROMA", "TORINO", "VENEZIA", "NAZIONALE"]) + "|"


def main():
    src, dst = sys.argv[1], sys.argv[2]
    version = sys.argv[3] if len(sys.argv) > 3 else "Karvel versione 1.00"
    draws = OrderedDict()
    with open(src, encoding="ascii") as f:
        for lineno, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            parts = line.split("\t")
            if len(parts) != 7 or parts[1] not in WHEELS:
                sys.exit(f"{src}:{lineno}: malformed line")
            y, m, d = parts[0].split("/")
            nums = [int(x) for x in parts[2:]]
            if len(set(nums)) != 5 or not all(1 <= n <= 90 for n in nums):
                sys.exit(f"{src}:{lineno}: bad numbers")
            key = (int(y), int(m), int(d))
            wheels = draws.setdefault(key, {})
            if parts[1] in wheels:
                sys.exit(f"{src}:{lineno}: wheel repeated on a date")
            wheels[parts[1]] = nums
    keys = list(draws)
    if keys != sorted(keys):
        sys.exit("dates are not in order")

    lines = ["Data      N\xb0Es N\xb0Es" + BAR, "estrazioneStor.Anno" + NAMES]
    prev_year, in_year = None, 0
    for storico, key in enumerate(keys, 1):
        y, m, d = key
        in_year = in_year + 1 if y == prev_year else 1
        prev_year = y
        if storico > 9999 or in_year > 999:
            sys.exit("field overflow")
        text = f"{d:02d}/{m:02d}/{y:04d}" + f" {storico:>4d}" + f" {in_year:>3d}" + "|"
        for w in WHEELS:
            nums = draws[key].get(w, [0] * 5)
            text += " ".join(f"{n:>2d}" for n in nums) + "|"
        assert len(text) == 185, text
        lines.append(text)
    lines.append("Data      N\xb0Es N\xb0Es" + NAMES)
    lines.append("estrazioneStor.anno" + BAR)
    lines.append(f"{version} {keys[-1][0]:04d}")
    with open(dst, "wb") as out:
        for line in lines:
            out.write(line.ljust(185).encode("cp1252") + b"\r\n")
    print(f"{len(keys)} draws written to {dst}")


if __name__ == "__main__":
    main()
