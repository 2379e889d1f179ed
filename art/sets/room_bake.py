"""Occlusion for a room whose nodes take turns on show: the bare room, and the levels of each
item, only one of which stands at a time. Baked all together, the levels of one item would
shade (and bury) each other where they overlap; so each node is baked on its own, and the
furniture with the plainest shell of walls and floor beside it, so that it still darkens where
it meets the wall and the floor. The shell's own floor takes no contact shade: which furniture
stands on it is the player's choice."""

from kit.node import Node
from sets.home_rooms import level_name

BARE = "Bare"


def bake_levels_apart(root, distance):
    """Bakes occlusion into every node that carries parts under the room's root, one node at a
    time (inside Blender)."""
    from kit import blender

    nodes = {node.name: node for node in root.children}
    shell = nodes[level_name(0, 1)]
    for node in root.children:
        if not node.parts:
            continue
        group = Node(root.name, location=root.location, rotation=root.rotation, scale=root.scale)
        group.add(node)
        if node is not shell and not node.name.startswith(("Item0_", BARE)):
            # A copy, so the shell takes no second coat of shade.
            caster = Node(shell.name, [part.copy() for part in shell.parts], shell.location)
            group.add(caster)
        blender.bake_occlusion(group, distance)
