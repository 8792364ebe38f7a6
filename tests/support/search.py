#!/usr/bin/python3
"""search.py FILE.chm WORD...: prints, a line for each word, the pages in which PyCHM finds it.

A word that starts with "title:" is looked for in titles only.
"""
import sys

from chm.chm import CHMFile

help_file = CHMFile()
if not help_file.LoadCHM(sys.argv[1]):
    sys.exit("PyCHM cannot open the file.")
for query in sys.argv[2:]:
    word = query.removeprefix("title:")
    _, pages = help_file.Search(word.encode(), wholewords=True, titleonly=word != query)
    print(*sorted(url.decode("cp1252") for url in pages.values()))
