"""PNG files that depend on nothing but their pixels: Blender stamps each render with the date
and its render times, ImageMagick with the file's dates, so the same picture made twice would
differ. Dropping those text chunks leaves the picture as it was."""

import struct
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Chunks that only tell about the file's making.
NOTES = {b"tEXt", b"zTXt", b"iTXt", b"tIME"}


def chunks(data):
    """(type, whole chunk bytes) in the file's order, after the signature."""
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        end = at + 12 + length
        yield data[at + 4:at + 8], data[at:end]
        at = end


def drop_notes(path):
    """Rewrites the PNG at `path` without its text and time chunks."""
    path = Path(path)
    data = path.read_bytes()
    if not data.startswith(SIGNATURE):
        raise ValueError(f"{path} is not a PNG file")
    kept = [whole for kind, whole in chunks(data) if kind not in NOTES]
    path.write_bytes(SIGNATURE + b"".join(kept))
