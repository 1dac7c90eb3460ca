"""Map files and rule-set data written into a game run's working folder, and the
title page as the runs wait for it."""

import os
import struct
import zlib

PLAINS, FORT = 1, 9


def title_ready(shot):
    """The title page is up: the welcome panel's double frame ends at y 449,
    below the panel's edge at 448."""
    return shot.pixel(464, 449) == (255, 255, 255) and shot.pixel(464, 447) == (255, 255, 255)


def map_text(width, height, units=(), flags=(), forts=(), name="Test Map", author="e2e",
             description="A test map."):
    """A current-version map of plains on rule set classic: units are
    (x, y, class, faction), flags (x, y, owner), forts (x, y) cells whose
    second layer is a fort."""
    placed = {(x, y): (c, f) for x, y, c, f in units}
    owner = {(x, y): o for x, y, o in flags}
    lines = ["Korvanthelmire Map File", "ver. 0.5.0", "classic", name, author, description,
             str(width), str(height)]
    for x in range(width):
        for y in range(height):
            overlay = FORT if (x, y) in forts else 0
            c, f = placed.get((x, y), (0, 0))
            lines += [str(PLAINS), "0", str(overlay), "0", "0", "0", "0", "0",
                      str(c), str(f), str(owner.get((x, y), -1))]
    return "\n".join(lines) + "\n"


# Two classes whose blows always land (negative agility: every hit chance is
# 100 or more), so a battle's course does not depend on the dice. The archer
# strikes from two cells away and cannot be answered by the brute, whose band is 1.
DUEL_CLASSES = """CLASS 1 Archer {
  handle archer
  sprite archer
  type foot
  ATTACK {
    range = 2 = 2
  }
  BASE_STATS {
    hp 20
    str 12
    con 0
    agl -80
    luk 0
    mov 5
  }
  SKILLS {
    type archery 2
  }
  ITEMS {
    active short_bow
    inactive herb
  }
}
CLASS 2 Brute {
  handle brute
  sprite knight
  type foot
  ATTACK {
    range = 1 = 1
  }
  BASE_STATS {
    hp 30
    str 50
    con 0
    agl -80
    luk 0
    mov 5
  }
  SKILLS {
    type swordplay 2
  }
  ITEMS {
    active iron_sword
  }
}
"""

# A sturdy unit that survives a brute's blow and strikes back.
GUARD_CLASS = """CLASS 3 Guard {
  handle guard
  sprite soldier
  type foot
  ATTACK {
    range = 1 = 1
  }
  BASE_STATS {
    hp 99
    str 5
    con 0
    agl -80
    luk 0
    mov 5
  }
}
"""

DUEL_CLASS_FILE = "shared/rulesets/classic/data/class.data"


def plain_png(width, height, colour=(255, 0, 255)):
    """A PNG file of one colour: small, whatever the size it declares (56 KB
    for 4096 by 4096)."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    rows = (b"\0" + bytes(colour) * width) * height
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# The colour a unit's sheet that cannot be read stands in with: magenta a step
# off the mask colour, which drawing leaves out.
STAND_IN = (247, 0, 247)


def over_budget_files(source, classes=150, size=1024):
    """Files that make rule set classic one over the image budget, for a game
    run's copy of the working folder (source): so many classes more (numbered
    from 9), each with a sheet of its own of size by size pixels (4 MB each in
    memory at 1024, 600 MB for 150: far past the 256 MB that a rule set's images
    may hold)."""
    with open(os.path.join(source, DUEL_CLASS_FILE), "rb") as f:
        text = f.read().decode("latin-1")
    sheet = plain_png(size, size, (200, 60, 60))
    files = {}
    for n in range(9, 9 + classes):
        text += "CLASS %d Extra%d {\n  sprite extra_%d\n  type foot\n}\n" % (n, n, n)
        files["shared/rulesets/classic/images/units/extra_%d.png" % n] = sheet
    files[DUEL_CLASS_FILE] = text
    return files
