"""A model as a tree of named nodes. A node may carry parts (its mesh, in its own space) and a
place in its parent (offset, Euler degrees, scale). Named nodes are what a game moves: a lid,
a cover, a liquid whose height is its scale."""

import numpy as np

from kit.part import rotation_matrix, triangle_count


class Node:
    def __init__(self, name, parts=(), location=(0, 0, 0), rotation=(0, 0, 0), scale=1.0):
        self.name = name
        self.parts = list(parts)
        self.location = np.asarray(location, dtype=float)
        self.rotation = np.asarray(rotation, dtype=float)
        self.scale = np.broadcast_to(np.asarray(scale, dtype=float), 3).copy()
        self.children = []
        # The clips of the model, on its root (kit.clips): how a game may move its nodes.
        self.clips = []

    def add(self, child):
        """Hangs a child under this node and returns it."""
        self.children.append(child)
        return child

    def matrix(self):
        """The 4x4 transform from this node's space to its parent's."""
        m = np.eye(4)
        m[:3, :3] = rotation_matrix(self.rotation) @ np.diag(self.scale)
        m[:3, 3] = self.location
        return m

    def walk(self, parent=np.eye(4)):
        """Yields (node, node-to-root 4x4) for this node and all below it, parents first."""
        world = parent @ self.matrix()
        yield self, world
        for child in self.children:
            yield from child.walk(world)

    def find(self, name):
        for node, _ in self.walk():
            if node.name == name:
                return node
        raise KeyError(name)

    def triangle_count(self):
        return sum(triangle_count(node.parts) for node, _ in self.walk())

    def world_parts(self):
        """(part, a copy of it placed in root space) for every part of the tree."""
        for node, world in self.walk():
            for part in node.parts:
                yield part, part.transformed(world[:3, :3], world[:3, 3])
