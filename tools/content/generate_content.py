#!/usr/bin/env python3
"""Builds the game's tables and texts: generate_content.py SOURCE_DIR OUTPUT_DIR."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kelvand_content.generate import build, write  # noqa: E402
from kelvand_content.model import ContentError  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print("usage: generate_content.py SOURCE_DIR OUTPUT_DIR", file=sys.stderr)
        return 2
    try:
        write(build(argv[1]), argv[2])
    except ContentError as error:
        print(f"content: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
