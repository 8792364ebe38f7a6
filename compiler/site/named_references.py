"""named_references.py OUTPUT: writes HTML's named character references as the rows of a C++ table, sorted by name."""
import sys
from html.entities import html5

with open(sys.argv[1], "w", encoding="ascii") as output:
    for name, text in sorted(html5.items()):
        escapes = "".join(f"\\x{byte:02X}" for byte in text.encode())
        print(f'{{"{name}", "{escapes}"}},', file=output)
