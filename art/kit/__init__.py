"""The modelling kit every art script builds on.

Geometry is plain numpy (colour, curves, parts, shapes, nodes) and runs anywhere; the steps
that need Blender (fusing, baking occlusion, exporting, rendering icons) live in blender.py and
icon.py and run inside a headless Blender."""
