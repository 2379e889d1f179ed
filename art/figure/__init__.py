"""Everything that makes the characters: the shared skeleton and its posing, the head with its
face strips and feelings, hair, clothes and hands, the skin weights, the clips and animator
graphs, and the writer of the rigged glTF files. Geometry is numpy; fusing, occlusion and
pictures run inside headless Blender through the modelling kit."""
