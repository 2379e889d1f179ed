"""Puts a character together for its file: the shared body (the UV-mapped head with nose,
ears and neck, the textures' one mesh), the face strips with a morph target a feeling, the
hands, one mesh an outfit, the blindfold on the head, and the named places the game hangs
props and effects on. Fusing and occlusion need Blender (kit.blender)."""

from dataclasses import dataclass, replace

import numpy as np

from kit import blender
from kit.node import Node as BakeNode
from kit.part import merge
from figure import gltf, hands, head as heads, weights
from figure.face import face_parts
from figure.feelings import FEELINGS, NEUTRAL
from figure.headwear import blindfold
from figure.outfit import shade_hair
from figure.piece import Fuse, Piece
from figure.skeleton import SIDES, Skeleton, arm_joints, hand_frame

HANDS_FUSE = Fuse(0.011, 6, 360)
# A figure as worn (head, face, hands, blindfold and one outfit) comes to about this many
# triangles: each outfit's fused pieces are decimated further when it would come to more.
FIGURE_TRIANGLES = 10000
# But never below this share of what a piece asks for, where the silhouette would show it: an
# outfit rich in crisp parts kept as they are (stripes, a tall hat) stays a little over.
LEAST_FUSED_SHARE = 0.65
OCCLUSION_DISTANCE = 0.35
# Where the hands' named places sit in the hand's own frame (at the size of the hand).
PALM = np.array([0, -0.06, 0.085])
HOLD = np.array([0, -0.17, 0.11])
SIDE_NAMES = {"L": "Left", "R": "Right"}


@dataclass
class Built:
    """A piece after fusing, weighted: its parts and their joints and weights."""

    parts: list
    joints: list
    weights: list


def realise(piece, skeleton):
    """Fuses a piece if it asks and weights its vertices by its rule."""
    parts = piece.parts
    if piece.fuse:
        f = piece.fuse
        parts = [blender.fuse(parts, f.voxel, f.smoothing, f.triangles)]
    if piece.shade:
        for p in parts:
            shade_hair(p, *piece.shade)
    for paint in piece.paint:
        for p in parts:
            paint(p)
    joints, weight_rows = [], []
    for p in parts:
        w = piece.rule(p.vertices, skeleton.build)
        j, v = weights.packed(w, skeleton.index, len(p.vertices))
        joints.append(j)
        weight_rows.append(v)
    return Built(parts, joints, weight_rows)


def primitives(built_list, uvs=None, texture=None, morphs=None):
    """One primitive per surface kind over built pieces; `uvs` and `morphs` run parallel to
    the parts (a list per part)."""
    parts, joints, wts, part_uvs, part_morphs = [], [], [], [], []
    for k, b in enumerate(built_list):
        for i, p in enumerate(b.parts):
            parts.append(p)
            joints.append(b.joints[i])
            wts.append(b.weights[i])
    for i in range(len(parts)):
        part_uvs.append(uvs[i] if uvs is not None else None)
        part_morphs.append(morphs[i] if morphs is not None else None)
    out = []
    for kind in sorted({p.surface for p in parts}, key=lambda s: s.value):
        chosen = [i for i, p in enumerate(parts) if p.surface == kind]
        merged = merge([parts[i] for i in chosen])
        prim = gltf.Primitive(merged.vertices, merged.normals, merged.colors, merged.faces,
                              kind.value, np.concatenate([joints[i] for i in chosen]),
                              np.concatenate([wts[i] for i in chosen]))
        if uvs is not None:
            prim.uvs = np.concatenate([part_uvs[i] for i in chosen])
            prim.texture = texture
        if morphs is not None:
            count = len(part_morphs[chosen[0]])
            prim.morphs = [np.concatenate([part_morphs[i][m] for i in chosen])
                           for m in range(count)]
        out.append(prim)
    return out


def body_pieces(character):
    shape = character.head
    grid, grid_uv = heads.skin_grid(shape)
    others = heads.place([heads.nose(shape)] + heads.ears(shape))
    placed_grid = heads.place([grid])[0]
    neck = heads.neck(shape)
    parts = [placed_grid] + others
    uvs = [grid_uv] + [np.tile(heads.PLAIN_SKIN_UV, (len(p.vertices), 1)) for p in others]
    uvs.append(np.tile(heads.PLAIN_SKIN_UV, (len(neck.vertices), 1)))
    return Piece(parts, weights.head), Piece([neck], weights.neck), uvs


def hand_pieces(character):
    out = []
    for side in SIDES:
        thumb_side = 1 if side == "R" else -1
        shapes = hands.hand_shapes(character.wearer.skin, thumb_side)
        out.append(Piece(hands.on_arm(shapes, character.build, side), weights.hand(side),
                         HANDS_FUSE))
    return out


def face_morphs(character):
    """The neutral strips and, per feeling, every strip vertex's offset from them."""
    base = heads.place(face_parts(character.head, character.face, NEUTRAL))
    offsets = [[] for _ in base]
    for name, shape in FEELINGS.items():
        looked = heads.place(face_parts(character.head, character.face, shape))
        for k, (a, b) in enumerate(zip(base, looked)):
            offsets[k].append(b.vertices - a.vertices)
    return base, offsets


def file_frame(columns_in_file):
    """A node rotation (modelling space) whose axes in the file are the given columns."""
    return gltf.TO_FILE.T @ columns_in_file @ gltf.TO_FILE


def places(skeleton):
    """The named places: hand triggers and holding points, the mouth, the top of the head
    and the ears. A hand's trigger has +y along the knuckles toward the thumb's side and -x
    out of the palm, so a cup held in its space stands upright beside the palm."""
    out = []
    build = skeleton.build
    for side in SIDES:
        _, _, wrist, fingers, palm = arm_joints(build, side)
        frame = hand_frame(fingers, palm, side)
        thumb_side = 1 if side == "R" else -1
        x = gltf.TO_FILE @ frame[:, 1]
        y = gltf.TO_FILE @ (thumb_side * frame[:, 0])
        rotation = file_frame(np.c_[x, y, np.cross(x, y)])
        bone = f"Hand.{side}"
        for name, point in ((f"Hand{SIDE_NAMES[side]}", PALM), (f"Hold{SIDE_NAMES[side]}", HOLD)):
            at = wrist + frame @ point * build.hand
            out.append(gltf.Node(name, bone, at - skeleton.head(bone), rotation))
    head_joint = skeleton.head("Head")
    for name, local in (("Mouth", (0, -0.52, -0.27)), ("HeadTop", (0, 0.05, 0.72)),
                        ("EarLeft", (0.56, -0.04, -0.11)), ("EarRight", (-0.56, -0.04, -0.11))):
        at = heads.place_point(local)
        out.append(gltf.Node(name, "Head", at - head_joint))
    return out


def within_budget(pieces, budget):
    """The pieces with their fused triangle counts scaled down alike, so that with the parts
    kept as they are they come to about `budget` triangles; unchanged when they fit."""
    kept = sum(len(p.faces) for piece in pieces if not piece.fuse for p in piece.parts)
    fused = sum(piece.fuse.triangles for piece in pieces if piece.fuse)
    if not fused or kept + fused <= budget:
        return pieces
    share = max(LEAST_FUSED_SHARE, (budget - kept) / fused)
    return [replace(piece, fuse=replace(piece.fuse, triangles=round(piece.fuse.triangles * share)))
            if piece.fuse else piece for piece in pieces]


def bake(parts):
    root = BakeNode("bake", parts)
    blender.bake_occlusion(root, OCCLUSION_DISTANCE)


def assemble(character):
    """Every node of a character's file, parents first, and its skeleton."""
    skeleton = Skeleton(character.build)
    body, neck, body_uvs = body_pieces(character)
    body_built = [realise(body, skeleton), realise(neck, skeleton)]
    hands_built = [realise(p, skeleton) for p in hand_pieces(character)]
    strips, offsets = face_morphs(character)
    face_built = realise(Piece(strips, weights.head), skeleton)
    blindfold_shapes = heads.place(blindfold(character.head)) if character.blindfold else []
    shared_triangles = sum(len(p.faces) for b in body_built + hands_built + [face_built]
                           for p in b.parts) + sum(len(p.faces) for p in blindfold_shapes)
    outfit_budget = FIGURE_TRIANGLES - shared_triangles
    outfits = [(o, [realise(p, skeleton) for p in
                    within_budget(o.make(character.wearer, character.head), outfit_budget)])
               for o in character.outfits]

    shared = [p for b in body_built + hands_built for p in b.parts]
    for k, (_, built) in enumerate(outfits):
        own = [p for b in built for p in b.parts]
        if k == 0:
            bake(shared + own)
        else:
            copies = [p.copy() for p in shared]
            bake(copies + own)

    nodes = [gltf.Node(b.name, b.parent, skeleton.offsets[skeleton.index[b.name]], joint=True)
             for b in skeleton.bones]
    nodes += places(skeleton)
    texture = f"{character.name}_head.png"
    nodes.append(gltf.Node("Body", None, np.zeros(3), mesh=gltf.Mesh(
        "Body", primitives(body_built, body_uvs, texture))))
    nodes.append(gltf.Node("Face", None, np.zeros(3), mesh=gltf.Mesh(
        "Face", primitives([face_built], morphs=offsets), list(FEELINGS))))
    nodes.append(gltf.Node("Hands", None, np.zeros(3), mesh=gltf.Mesh(
        "Hands", primitives(hands_built))))
    for outfit, built in outfits:
        name = f"Outfit_{outfit.id}"
        nodes.append(gltf.Node(name, None, np.zeros(3), mesh=gltf.Mesh(name, primitives(built))))
    if blindfold_shapes:
        shapes = blindfold_shapes
        head_joint = skeleton.head("Head")
        for p in shapes:
            p.vertices = p.vertices - head_joint
        merged = {}
        for p in shapes:
            merged.setdefault(p.surface, []).append(p)
        prims = []
        for kind, group in sorted(merged.items(), key=lambda kv: kv[0].value):
            m = merge(group)
            prims.append(gltf.Primitive(m.vertices, m.normals, m.colors, m.faces, kind.value))
        nodes.append(gltf.Node("Blindfold", "Head", np.zeros(3),
                               mesh=gltf.Mesh("Blindfold", prims, skinned=False)))
    counts = {n.name: sum(len(p.faces) for p in n.mesh.primitives) for n in nodes if n.mesh}
    return skeleton, nodes, counts
