"""Clips on a prop: its named nodes moved over time (a blender's blades spinning, a cup filling),
written into the model's glTF binary as animations the game's animator plays by name.

A clip is sampled from a pose: a function of time that says, for each node it moves, how far
the node is from its rest place (`Move`: an offset in its parent's space, a turn in its own
axes after its rest rotation, a scale factor). Poses are written in the modelling frame (z up,
the front facing -y) and turned into the file's frame (+y up, the front facing +z) as the
exporter turns the nodes themselves. Plain numpy: it runs without Blender."""

import json
import struct
from dataclasses import dataclass, field

import numpy as np

from kit.part import rotation_matrix

# Keys a second: enough for a shiver of ten or so shakes a second and for blades turning a
# third of a turn a frame without the shorter way between keys running them backwards.
RATE = 60
# Modelling frame to file frame: z up becomes y up, the front (-y) becomes +z.
TO_FILE = np.array([[1.0, 0, 0], [0, 0, 1.0], [0, -1.0, 0]])
# How far thinned keys may stray from the sampled motion, by path.
TOLERANCE = {"translation": 0.0005, "rotation": 0.0005, "scale": 0.001}
# How closely a node's rest in the written file must match the tree's (the exporter writes
# 32-bit floats).
REST_TOLERANCE = 1e-4

FLOAT = 5126
GLB_MAGIC, GLB_JSON, GLB_BIN = b"glTF", 0x4E4F534A, 0x004E4942


@dataclass
class Move:
    """A node's place at one moment, relative to its rest."""

    offset: tuple = (0.0, 0.0, 0.0)  # added to its rest location, in its parent's space
    turn: tuple = (0.0, 0.0, 0.0)  # Euler degrees in its own axes, after its rest rotation
    scale: tuple = (1.0, 1.0, 1.0)  # times its rest scale


@dataclass
class Clip:
    """A named clip: `pose(t)` gives a Move for each node it moves, for t from 0 to `length`
    seconds."""

    name: str
    length: float
    pose: object
    rate: int = RATE
    times: np.ndarray = field(init=False)

    def __post_init__(self):
        keys = max(2, int(round(self.length * self.rate)) + 1)
        self.times = np.linspace(0.0, self.length, keys)


def still(name, length=1.0, **moves):
    """A clip that holds one pose, named node by node."""
    return Clip(name, length, lambda t: moves)


def pivoted(pivot, turn):
    """The Move of a node with no rest rotation turning by `turn` about a point of its own
    space (its origin being the point it would otherwise turn about)."""
    pivot = np.asarray(pivot, dtype=float)
    return np.asarray(pivot - rotation_matrix(turn) @ pivot)


def ease(t):
    """Smooth 0 to 1 over t in [0, 1], flat at both ends; clamped outside."""
    t = np.clip(t, 0.0, 1.0)
    return t * t * (3 - 2 * t)


def ramp(t, start, end):
    """0 before `start`, 1 after `end`, eased between."""
    return ease((t - start) / (end - start))


def keyed(t, keys):
    """The value at time t of a curve through (time, value) keys, eased in and out of each
    key as an animator's flat keys are; the end keys hold before and after."""
    times = [time for time, _ in keys]
    if t <= times[0]:
        return keys[0][1]
    if t >= times[-1]:
        return keys[-1][1]
    k = int(np.searchsorted(times, t, side="right")) - 1
    (start, a), (end, b) = keys[k], keys[k + 1]
    return a + (b - a) * ease((t - start) / (end - start))


def quaternion(m):
    """The unit quaternion (x, y, z, w) of a rotation matrix."""
    trace = np.trace(m)
    if trace > 0:
        s = 2 * np.sqrt(trace + 1)
        q = [(m[2, 1] - m[1, 2]) / s, (m[0, 2] - m[2, 0]) / s, (m[1, 0] - m[0, 1]) / s, s / 4]
    else:
        i = int(np.argmax(np.diag(m)))
        j, k = (i + 1) % 3, (i + 2) % 3
        s = 2 * np.sqrt(1 + m[i, i] - m[j, j] - m[k, k])
        q = [0.0] * 4
        q[i] = s / 4
        q[j] = (m[j, i] + m[i, j]) / s
        q[k] = (m[k, i] + m[i, k]) / s
        q[3] = (m[k, j] - m[j, k]) / s
    q = np.array(q)
    return q / np.linalg.norm(q)


def file_place(node, move):
    """A node's translation, rotation (x, y, z, w) and scale in the file's frame."""
    location = node.location + np.asarray(move.offset, dtype=float)
    rotation = rotation_matrix(node.rotation) @ rotation_matrix(move.turn)
    scale = node.scale * np.asarray(move.scale, dtype=float)
    return (
        TO_FILE @ location,
        quaternion(TO_FILE @ rotation @ TO_FILE.T),
        np.abs(TO_FILE) @ scale,
    )


def thinned(times, values, tolerance):
    """The keys that linear playback needs: each key dropped whose value the line between the
    kept ones around it gives within `tolerance`. Returns the kept keys' indices."""
    kept = [0]
    while kept[-1] < len(times) - 1:
        start, end = kept[-1], kept[-1] + 1
        while end + 1 < len(times):
            share = (times[start + 1 : end + 2] - times[start]) / (times[end + 1] - times[start])
            line = values[start] + share[:, None] * (values[end + 1] - values[start])
            if np.abs(line - values[start + 1 : end + 2]).max() > tolerance:
                break
            end += 1
        kept.append(end)
    return kept


def moved_nodes(clips):
    """The names of the nodes any of the clips moves."""
    return sorted({name for clip in clips for t in clip.times for name in clip.pose(t)})


def tracks(clip, nodes, names):
    """The clip's keys for the named nodes (those it leaves alone held at rest):
    {(node name, path): (times, (n, width) values)}, thinned. Quaternions keep to one
    hemisphere from key to key, so playback takes the short way."""
    poses = [clip.pose(t) for t in clip.times]
    out = {}
    for name in names:
        places = [file_place(nodes[name], pose.get(name, Move())) for pose in poses]
        for slot, path in enumerate(("translation", "rotation", "scale")):
            values = np.array([place[slot] for place in places])
            if path == "rotation":
                for k in range(1, len(values)):
                    if values[k] @ values[k - 1] < 0:
                        values[k] = -values[k]
            kept = thinned(clip.times, values, TOLERANCE[path])
            out[(name, path)] = (clip.times[kept], values[kept])
    return out


class Writer:
    """Appends float accessors to a glTF document and its binary chunk."""

    def __init__(self, document, binary):
        self.document = document
        self.binary = bytearray(binary)
        self.written = {}

    def floats(self, values, kind, bounds=False):
        """The accessor of these values, written once however often they are asked for."""
        values = np.ascontiguousarray(values, dtype="<f4")
        key = (kind, bounds, values.tobytes())
        if key in self.written:
            return self.written[key]
        while len(self.binary) % 4:
            self.binary.append(0)
        views = self.document.setdefault("bufferViews", [])
        views.append(
            {"buffer": 0, "byteOffset": len(self.binary), "byteLength": int(values.nbytes)}
        )
        self.binary += values.tobytes()
        entry = {
            "bufferView": len(views) - 1,
            "componentType": FLOAT,
            "count": int(len(values)),
            "type": kind,
        }
        if bounds:
            entry["min"] = [float(values.min())]
            entry["max"] = [float(values.max())]
        accessors = self.document.setdefault("accessors", [])
        accessors.append(entry)
        self.written[key] = len(accessors) - 1
        return self.written[key]


def check_rests(document, index, nodes):
    """Stops when a node's rest as the exporter wrote it differs from the tree's: the clips
    would then be turned into the file's frame the wrong way."""
    for name, node in nodes.items():
        written = document["nodes"][index[name]]
        expected = file_place(node, Move())
        found = (
            np.asarray(written.get("translation", (0, 0, 0))),
            np.asarray(written.get("rotation", (0, 0, 0, 1))),
            np.asarray(written.get("scale", (1, 1, 1))),
        )
        rotation_gap = 1 - abs(float(found[1] @ expected[1]))
        if (
            np.abs(found[0] - expected[0]).max() > REST_TOLERANCE
            or rotation_gap > REST_TOLERANCE
            or np.abs(found[2] - expected[2]).max() > REST_TOLERANCE
        ):
            raise ValueError(f"{name}: the file's rest differs from the model's")


def read_glb(data):
    magic, version, _ = struct.unpack_from("<4sII", data)
    if magic != GLB_MAGIC or version != 2:
        raise ValueError("not glTF 2.0 binary")
    json_length, _ = struct.unpack_from("<II", data, 12)
    document = json.loads(data[20 : 20 + json_length])
    binary_at = 20 + json_length
    binary_length, _ = struct.unpack_from("<II", data, binary_at)
    return document, data[binary_at + 8 : binary_at + 8 + binary_length]


def glb_bytes(document, binary):
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary = bytes(binary) + b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    return b"".join(
        [
            struct.pack("<4sII", GLB_MAGIC, 2, total),
            struct.pack("<II", len(text), GLB_JSON),
            text,
            struct.pack("<II", len(binary), GLB_BIN),
            binary,
        ]
    )


def write(path, root, clips):
    """Adds the clips to the model file at `path`, exported from the tree `root`."""
    document, binary = read_glb(path.read_bytes())
    index = {node.get("name"): i for i, node in enumerate(document["nodes"])}
    nodes = {node.name: node for node, _ in root.walk()}
    # Every clip keys every node that any of them moves, so a cross-fade between two clips
    # never leaves a node where the one before put it.
    moved = moved_nodes(clips)
    check_rests(document, index, {name: nodes[name] for name in moved})
    writer = Writer(document, binary)
    animations = []
    for clip in clips:
        samplers, channels = [], []
        for (name, path_name), (times, values) in tracks(clip, nodes, moved).items():
            kind = "VEC4" if path_name == "rotation" else "VEC3"
            output = writer.floats(values, kind)
            times = writer.floats(times, "SCALAR", bounds=True)
            samplers.append({"input": times, "output": output, "interpolation": "LINEAR"})
            target = {"node": index[name], "path": path_name}
            channels.append({"sampler": len(samplers) - 1, "target": target})
        animations.append({"name": clip.name, "channels": channels, "samplers": samplers})
    document["animations"] = animations
    document["buffers"][0]["byteLength"] = len(writer.binary)
    path.write_bytes(glb_bytes(document, writer.binary))
