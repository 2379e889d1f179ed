"""Writes and reads the characters' glTF binaries. The model is built in the modelling space
(z up, the figure facing -y); the file is +y up with the figure facing +z, as glTF has it, and
the game keeps a front a front as it loads, so it sees the figure facing +z, its forward. A rig is written with every joint
at rest unrotated, so a clip's rotations are the joints' own.

The writer takes plain records (joints, meshes with skin weights, UVs and morph targets,
named nodes hung on joints, clips) and packs vertex colours and weights as normalized
integers, morph targets as sparse offsets and keys thinned to what linear playback needs."""

import json
import struct
from dataclasses import dataclass, field

import numpy as np

from figure.rotation import matrix_of, quaternion

# Modelling space to file space: a half turn about z, then z up to y up.
TO_FILE = np.array([[1.0, 0, 0], [0, 0, 1.0], [0, -1.0, 0]])

FLOAT, SHORT, UNSIGNED_BYTE, UNSIGNED_SHORT, UNSIGNED_INT = 5126, 5122, 5121, 5123, 5125
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
# How far thinned keys may stray from the sampled motion.
TOLERANCE = {"rotation": 0.0012, "translation": 0.0015, "scale": 0.002, "weights": 0.006}


@dataclass
class Primitive:
    vertices: np.ndarray
    normals: np.ndarray
    colors: np.ndarray
    faces: np.ndarray
    surface: str
    joints: np.ndarray | None = None  # (n, 4) joint indices into the skin
    weights: np.ndarray | None = None  # (n, 4)
    uvs: np.ndarray | None = None
    texture: str | None = None  # an image file beside the model
    morphs: list = field(default_factory=list)  # one (n, 3) offset array a morph target


@dataclass
class Mesh:
    name: str
    primitives: list
    morph_names: list = field(default_factory=list)
    skinned: bool = True


@dataclass
class Node:
    """A named node: a joint, a place on one (a hand's trigger), or a rigid mesh on one."""

    name: str
    parent: str | None
    translation: np.ndarray
    rotation: np.ndarray = field(default_factory=lambda: np.eye(3))
    scale: float = 1.0
    mesh: Mesh | None = None
    joint: bool = False


@dataclass
class Channel:
    node: str
    path: str  # translation, rotation, scale or weights
    times: np.ndarray
    values: np.ndarray  # modelling space: positions, 3x3 rotations, scales or weights


@dataclass
class Clip:
    name: str
    channels: list


class Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []
        self.shared = {}

    def times(self, values):
        """A keys' times accessor, shared by every channel keyed at the same times."""
        key = np.asarray(values, np.float32).tobytes()
        if key not in self.shared:
            self.shared[key] = self.accessor(values, "SCALAR", bounds=True)
        return self.shared[key]

    def view(self, raw, target=None, stride=None):
        while len(self.data) % 4:
            self.data.append(0)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(raw)}
        if target:
            view["target"] = target
        if stride:
            view["byteStride"] = stride
        self.data += raw
        self.views.append(view)
        return len(self.views) - 1

    def accessor(self, values, kind, component=FLOAT, normalized=False, target=None,
                 bounds=False):
        values = np.asarray(values)
        width = WIDTHS[kind]
        flat = values.reshape(-1, width)
        raw = encode(flat, component, normalized)
        stride = None
        if target == ARRAY_BUFFER and len(raw) // max(len(flat), 1) % 4:
            flat_bytes = raw
            size = len(flat_bytes) // len(flat)
            padded = (size + 3) // 4 * 4
            rows = np.frombuffer(flat_bytes, np.uint8).reshape(len(flat), size)
            raw = np.pad(rows, ((0, 0), (0, padded - size))).tobytes()
            stride = padded
        entry = {"bufferView": self.view(raw, target, stride), "componentType": component,
                 "count": len(flat), "type": kind}
        if normalized:
            entry["normalized"] = True
        if bounds:
            entry["min"] = flat.min(axis=0).astype(float).tolist()
            entry["max"] = flat.max(axis=0).astype(float).tolist()
        self.accessors.append(entry)
        return len(self.accessors) - 1

    def sparse(self, count, indices, values):
        """A VEC3 float accessor of `count` zeros but for `values` at `indices`."""
        entry = {"componentType": FLOAT, "count": count, "type": "VEC3",
                 "min": (values.min(axis=0) if len(values) else np.zeros(3)).tolist(),
                 "max": (values.max(axis=0) if len(values) else np.zeros(3)).tolist()}
        if len(indices):
            entry["sparse"] = {
                "count": len(indices),
                "indices": {"bufferView": self.view(np.asarray(indices, np.uint16).tobytes()),
                            "componentType": UNSIGNED_SHORT},
                "values": {"bufferView": self.view(np.asarray(values, np.float32).tobytes())},
            }
        self.accessors.append(entry)
        return len(self.accessors) - 1


def encode(values, component, normalized):
    if component == FLOAT:
        return np.asarray(values, np.float32).tobytes()
    if component == SHORT:
        return np.round(np.clip(values, -1, 1) * 32767).astype(np.int16).tobytes()
    if component == UNSIGNED_SHORT:
        scale = 65535 if normalized else 1
        return np.round(np.clip(values, 0, 65535 / scale) * scale).astype(np.uint16).tobytes()
    if component == UNSIGNED_BYTE:
        scale = 255 if normalized else 1
        return np.round(np.clip(values, 0, 255 / scale) * scale).astype(np.uint8).tobytes()
    return np.asarray(values, np.uint32).tobytes()


def to_file(points):
    return np.asarray(points, dtype=float) @ TO_FILE.T


def rotation_to_file(matrix):
    return quaternion(TO_FILE @ matrix @ TO_FILE.T)


def thinned(times, values, tolerance):
    """The keys that linear playback needs to stay within `tolerance` of every sample."""
    n = len(times)
    if n <= 2:
        return np.arange(n)
    flat = values.reshape(n, -1)
    if np.abs(flat - flat[0]).max() <= tolerance:
        return np.array([0])
    keep = {0, n - 1}
    stack = [(0, n - 1)]
    while stack:
        a, b = stack.pop()
        if b - a < 2:
            continue
        t = (times[a + 1:b] - times[a]) / (times[b] - times[a])
        line = flat[a] + (flat[b] - flat[a]) * t[:, None]
        error = np.abs(flat[a + 1:b] - line).max(axis=1)
        worst = int(np.argmax(error))
        if error[worst] > tolerance:
            middle = a + 1 + worst
            keep.add(middle)
            stack += [(a, middle), (middle, b)]
    return np.array(sorted(keep))


def channel_values(channel):
    if channel.path == "rotation":
        quats = np.array([rotation_to_file(m) for m in channel.values])
        for k in range(1, len(quats)):
            if np.dot(quats[k], quats[k - 1]) < 0:
                quats[k] = -quats[k]
        return quats, "VEC4"
    if channel.path == "translation":
        return to_file(channel.values), "VEC3"
    if channel.path == "scale":
        s = np.asarray(channel.values, dtype=float).reshape(-1, 1)
        return np.repeat(s, 3, axis=1), "VEC3"
    return np.asarray(channel.values, dtype=float), "SCALAR"


def write(path, root_name, nodes, clips, extras=None):
    """Writes a .glb of one character: `nodes` in parents-first order (joints among them),
    skinned meshes on the joints' skin, and the clips."""
    buffer = Buffer()
    gltf = {"asset": {"version": "2.0", "generator": "figure"}, "scene": 0,
            "scenes": [{"nodes": [0]}], "nodes": [],
            "meshes": [], "materials": [], "accessors": buffer.accessors,
            "bufferViews": buffer.views, "buffers": [{}]}
    index = {}
    gltf["nodes"].append({"name": root_name, "children": []})
    joints = [n for n in nodes if n.joint]
    skinned = []
    for node in nodes:
        entry = {"name": node.name}
        t = to_file(node.translation)
        if np.abs(t).max() > 0:
            entry["translation"] = t.tolist()
        if not np.allclose(node.rotation, np.eye(3)):
            entry["rotation"] = rotation_to_file(node.rotation).tolist()
        if node.scale != 1.0:
            entry["scale"] = [float(node.scale)] * 3
        index[node.name] = len(gltf["nodes"])
        gltf["nodes"].append(entry)
        parent = gltf["nodes"][index[node.parent]] if node.parent else gltf["nodes"][0]
        parent.setdefault("children", []).append(index[node.name])
        if node.mesh:
            entry["mesh"] = write_mesh(gltf, buffer, node.mesh)
            if node.mesh.skinned:
                skinned.append(entry)
    world = {}
    for node in joints:
        world[node.name] = node.translation + (world[node.parent] if node.parent in world else 0)
    inverse = []
    for node in joints:
        m = np.eye(4)
        m[:3, 3] = -to_file(world[node.name])
        inverse.append(m.T.ravel())
    gltf["skins"] = [{"joints": [index[n.name] for n in joints], "skeleton": index[joints[0].name],
                      "inverseBindMatrices": buffer.accessor(np.array(inverse), "MAT4")}]
    for entry in skinned:
        entry["skin"] = 0
    rests = {n.name: n.translation for n in nodes}
    gltf["animations"] = [write_clip(buffer, index, clip, rests) for clip in clips]
    if extras:
        gltf["extras"] = extras
    gltf["buffers"][0]["byteLength"] = len(buffer.data)
    pack(path, gltf, bytes(buffer.data))


def material(gltf, surface, texture):
    for k, m in enumerate(gltf["materials"]):
        has = m.get("pbrMetallicRoughness", {}).get("baseColorTexture")
        uri = gltf["images"][gltf["textures"][has["index"]]["source"]]["uri"] if has else None
        if m["name"] == surface and uri == texture:
            return k
    entry = {"name": surface, "pbrMetallicRoughness": {"metallicFactor": 0.0,
                                                       "roughnessFactor": 0.8}}
    if surface == "Glass":
        entry["alphaMode"] = "BLEND"
    if texture:
        gltf.setdefault("images", []).append({"uri": texture})
        gltf.setdefault("samplers", [{"magFilter": 9729, "minFilter": 9987}])
        gltf.setdefault("textures", []).append({"source": len(gltf["images"]) - 1, "sampler": 0})
        entry["pbrMetallicRoughness"]["baseColorTexture"] = {"index": len(gltf["textures"]) - 1}
    gltf["materials"].append(entry)
    return len(gltf["materials"]) - 1


def write_mesh(gltf, buffer, mesh):
    primitives = []
    for p in mesh.primitives:
        attributes = {
            "POSITION": buffer.accessor(to_file(p.vertices), "VEC3", target=ARRAY_BUFFER,
                                        bounds=True),
            "NORMAL": buffer.accessor(to_file(p.normals), "VEC3", target=ARRAY_BUFFER),
            "COLOR_0": buffer.accessor(np.clip(p.colors, 0, 1), "VEC4", UNSIGNED_SHORT, True,
                                       ARRAY_BUFFER),
        }
        if p.uvs is not None:
            uv = np.c_[p.uvs[:, 0], 1 - p.uvs[:, 1]]
            attributes["TEXCOORD_0"] = buffer.accessor(uv, "VEC2", target=ARRAY_BUFFER)
        if p.joints is not None:
            attributes["JOINTS_0"] = buffer.accessor(p.joints, "VEC4", UNSIGNED_BYTE,
                                                     target=ARRAY_BUFFER)
            attributes["WEIGHTS_0"] = buffer.accessor(quantized_weights(p.weights), "VEC4",
                                                      UNSIGNED_BYTE, True, ARRAY_BUFFER)
        big = len(p.vertices) > 65535
        faces = buffer.accessor(p.faces.ravel(), "SCALAR", UNSIGNED_INT if big else UNSIGNED_SHORT,
                                target=ELEMENT_ARRAY_BUFFER)
        entry = {"attributes": attributes, "indices": faces,
                 "material": material(gltf, p.surface, p.texture)}
        if p.morphs:
            targets = []
            for offsets in p.morphs:
                offsets = to_file(offsets)
                moved = np.nonzero(np.abs(offsets).max(axis=1) > 1e-6)[0]
                targets.append({"POSITION": buffer.sparse(len(offsets), moved, offsets[moved])})
            entry["targets"] = targets
        primitives.append(entry)
    entry = {"name": mesh.name, "primitives": primitives}
    if mesh.morph_names:
        entry["extras"] = {"targetNames": list(mesh.morph_names)}
        entry["weights"] = [0.0] * len(mesh.morph_names)
    gltf["meshes"].append(entry)
    return len(gltf["meshes"]) - 1


def quantized_weights(weights):
    """Weights in 255ths that still sum to exactly one."""
    w = np.round(np.asarray(weights) * 255).astype(int)
    w[:, 0] += 255 - w.sum(axis=1)
    return w / 255.0


def at_rest(channel, rows, rest):
    """Whether a channel never leaves its node's rest value (the game then keeps the rest)."""
    if channel.path == "rotation":
        return np.abs(np.abs(rows[:, 3]) - 1).max() < TOLERANCE["rotation"] / 2
    if channel.path == "translation" and rest is not None:
        return np.abs(rows - to_file(rest)).max() < TOLERANCE["translation"] / 2
    return False


def write_clip(buffer, index, clip, rests=None):
    samplers, channels = [], []
    for channel in clip.channels:
        values, kind = channel_values(channel)
        rows = values.reshape(len(channel.times), -1)
        if at_rest(channel, rows, (rests or {}).get(channel.node)):
            continue
        keep = thinned(channel.times, rows, TOLERANCE[channel.path])
        times = channel.times[keep]
        if len(keep) == 1:
            times = np.array([0.0])
        if channel.path == "rotation":
            output = buffer.accessor(rows[keep], kind, SHORT, True)
        elif channel.path == "weights":
            output = buffer.accessor(np.clip(rows[keep], 0, 1), kind, UNSIGNED_BYTE, True)
        else:
            output = buffer.accessor(rows[keep], kind)
        samplers.append({"input": buffer.times(times), "output": output,
                         "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1,
                         "target": {"node": index[channel.node], "path": channel.path}})
    return {"name": clip.name, "samplers": samplers, "channels": channels}


def pack(path, gltf, binary):
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    with open(path, "wb") as out:
        out.write(struct.pack("<III", 0x46546C67, 2, total))
        out.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        out.write(struct.pack("<II", len(binary), 0x004E4942) + binary)


# ---------------------------------------------------------------- reading back


def read(path):
    """The JSON and the binary chunk of a .glb."""
    data = open(path, "rb").read()
    length = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + length])
    binary = data[20 + length + 8:]
    return gltf, binary


COMPONENTS = {FLOAT: (np.float32, 1), SHORT: (np.int16, 32767), UNSIGNED_BYTE: (np.uint8, 255),
              UNSIGNED_SHORT: (np.uint16, 65535), UNSIGNED_INT: (np.uint32, 1)}


def accessor(gltf, binary, k):
    a = gltf["accessors"][k]
    width = WIDTHS[a["type"]]
    dtype, scale = COMPONENTS[a["componentType"]]
    out = np.zeros((a["count"], width))
    if "bufferView" in a:
        view = gltf["bufferViews"][a["bufferView"]]
        size = np.dtype(dtype).itemsize * width
        stride = view.get("byteStride", size)
        start = view.get("byteOffset", 0) + a.get("byteOffset", 0)
        rows = np.frombuffer(binary, np.uint8, a["count"] * stride - (stride - size), start)
        rows = np.lib.stride_tricks.as_strided(rows, (a["count"], size), (stride, 1))
        out = np.frombuffer(rows.copy().tobytes(), dtype).reshape(-1, width).astype(float)
        if a.get("normalized"):
            out = out / scale
    if "sparse" in a:
        s = a["sparse"]
        iv, vv = gltf["bufferViews"][s["indices"]["bufferView"]], gltf["bufferViews"][
            s["values"]["bufferView"]]
        idtype = COMPONENTS[s["indices"]["componentType"]][0]
        indices = np.frombuffer(binary, idtype, s["count"], iv.get("byteOffset", 0))
        values = np.frombuffer(binary, dtype, s["count"] * width, vv.get("byteOffset", 0))
        out[indices] = values.reshape(-1, width)
    return out


def from_file_rotation(q):
    return TO_FILE.T @ matrix_of(q) @ TO_FILE
