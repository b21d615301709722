"""Makes the benchmark's tree: 40 folders of 49 folders each, 2,000 in all, holding 25 empty
pictures apiece (50,000); the walk looks at names only."""

import os
import sys

root = sys.argv[1]
for top in range(40):
    album = os.path.join(root, f"album {top:02d}")
    for folder in [album] + [os.path.join(album, f"day {day:02d}") for day in range(49)]:
        os.makedirs(folder, exist_ok=True)
        for n in range(25):
            open(os.path.join(folder, f"photo {n:02d}.jpg"), "wb").close()
