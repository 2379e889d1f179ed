"""Reads a character's file back and poses it as the game would: a clip sampled at a time
(keys played linearly), morph weights applied, vertices skinned by their joints. The pictures
are drawn from this, so what they show is what the file holds."""

from dataclasses import dataclass

import numpy as np

from figure import gltf
from figure.rotation import matrix_of, slerp

@dataclass
class Drawn:
    """One primitive posed, in modelling space."""

    node: str
    vertices: np.ndarray
    normals: np.ndarray
    colors: np.ndarray
    faces: np.ndarray
    surface: str
    uvs: np.ndarray | None
    texture: str | None


class Model:
    def __init__(self, path):
        self.path = path
        self.gltf, self.binary = gltf.read(path)
        g = self.gltf
        self.parent = {}
        for i, node in enumerate(g["nodes"]):
            for c in node.get("children", []):
                self.parent[c] = i
        self.names = {node.get("name"): i for i, node in enumerate(g["nodes"])}
        self.clips = {a["name"]: a for a in g.get("animations", [])}

    def accessor(self, k):
        return gltf.accessor(self.gltf, self.binary, k)

    def rest(self):
        trs = []
        for node in self.gltf["nodes"]:
            trs.append([np.array(node.get("translation", [0, 0, 0]), float),
                        np.array(node.get("rotation", [0, 0, 0, 1]), float),
                        np.array(node.get("scale", [1, 1, 1]), float)])
        return trs

    def sample(self, clip, time):
        """Node transforms and the morph weights of each mesh node at a time into a clip."""
        trs = self.rest()
        morph = {}
        if clip is None:
            return trs, morph
        animation = self.clips[clip]
        for channel in animation["channels"]:
            sampler = animation["samplers"][channel["sampler"]]
            times = self.accessor(sampler["input"])[:, 0]
            values = self.accessor(sampler["output"])
            target = channel["target"]
            count = len(times)
            values = values.reshape(count, -1)
            value = interpolate(times, values, time, target["path"] == "rotation")
            if target["path"] == "weights":
                morph[target["node"]] = value
            else:
                trs[target["node"]][["translation", "rotation", "scale"].index(
                    target["path"])] = value
        return trs, morph

    def world(self, trs):
        matrices = [None] * len(trs)

        def of(i):
            if matrices[i] is None:
                t, r, s = trs[i]
                m = np.eye(4)
                m[:3, :3] = matrix_of(r) @ np.diag(s)
                m[:3, 3] = t
                matrices[i] = (of(self.parent[i]) @ m) if i in self.parent else m
            return matrices[i]
        return [of(i) for i in range(len(trs))]

    def draw(self, clip=None, time=0.0, shown=None, weights=None):
        """Every primitive of the shown mesh nodes, posed. `weights` overrides morph weights
        by name."""
        g = self.gltf
        trs, morph = self.sample(clip, time)
        world = self.world(trs)
        skin = g["skins"][0]
        inverse = self.accessor(skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
        joint_matrices = np.array([world[j] @ inverse[k] for k, j in enumerate(skin["joints"])])
        out = []
        for i, node in enumerate(g["nodes"]):
            if "mesh" not in node or (shown is not None and node["name"] not in shown):
                continue
            mesh = g["meshes"][node["mesh"]]
            names = mesh.get("extras", {}).get("targetNames", [])
            w = np.array(morph.get(i, mesh.get("weights", [0.0] * len(names))), float)
            if weights:
                w = np.array([weights.get(n, wv) for n, wv in zip(names, w)])
            for prim in mesh["primitives"]:
                out.append(self.primitive(node, i, prim, w, joint_matrices, world))
        return out

    def primitive(self, node, i, prim, w, joint_matrices, world):
        a = prim["attributes"]
        v = self.accessor(a["POSITION"])
        n = self.accessor(a["NORMAL"])
        for k, target in enumerate(prim.get("targets", [])):
            if k < len(w) and w[k]:
                v = v + w[k] * self.accessor(target["POSITION"])
        if "JOINTS_0" in a:
            joints = self.accessor(a["JOINTS_0"]).astype(int)
            weights = self.accessor(a["WEIGHTS_0"])
            m = np.einsum("vk,vkij->vij", weights, joint_matrices[joints])
        else:
            m = np.repeat(world[i][None], len(v), axis=0)
        vh = np.einsum("vij,vj->vi", m[:, :3, :3], v) + m[:, :3, 3]
        nh = np.einsum("vij,vj->vi", m[:, :3, :3], n)
        nh /= np.maximum(np.linalg.norm(nh, axis=1, keepdims=True), 1e-9)
        faces = self.accessor(prim["indices"]).astype(int).reshape(-1, 3)
        material = self.gltf["materials"][prim["material"]]
        texture = None
        tex = material.get("pbrMetallicRoughness", {}).get("baseColorTexture")
        if tex:
            texture = self.gltf["images"][self.gltf["textures"][tex["index"]]["source"]]["uri"]
        uvs = self.accessor(a["TEXCOORD_0"]) if "TEXCOORD_0" in a else None
        colors = self.accessor(a["COLOR_0"])
        return Drawn(node["name"], vh @ gltf.TO_FILE, nh @ gltf.TO_FILE, colors, faces,
                     material["name"], uvs, texture)


def interpolate(times, values, t, rotation):
    if t <= times[0] or len(times) == 1:
        return values[0]
    if t >= times[-1]:
        return values[-1]
    k = np.searchsorted(times, t, side="right") - 1
    u = (t - times[k]) / (times[k + 1] - times[k])
    if rotation:
        return slerp(values[k], values[k + 1], u)
    return values[k] * (1 - u) + values[k + 1] * u
