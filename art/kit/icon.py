"""Card pictures: a model read back from its glTF file and drawn by Cycles with a material that
copies the game's light (soft wrap light, hue-keeping shade, rim, gloss) over the baked vertex
colours, on a transparent background, seen a little from above. Runs inside headless Blender."""

import struct
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix

from kit.color import linear
from kit.part import rotation_matrix, unit
from kit.surface import RESPONSE, Surface

SIZE = 256
SAMPLES = 32
# Blank border around the model, as a share of the picture.
MARGIN = 0.06

# The light of the cards: key from the upper left and in front, rim from the upper right and
# behind; the camera looks along +y.
LIGHT = unit([-0.45, -0.68, 0.62])
RIM = unit([0.75, 0.2, 0.6])
# The renderer's constants (linear).
GROUND_AMBIENT = (0.68, 0.54, 0.53)
SKY_AMBIENT = (0.74, 0.71, 0.76)
LIGHT_COLOR = (0.42, 0.41, 0.33)
RIM_WARMTH = (0.30, 0.26, 0.22)
HIGHLIGHT_COLOR = (1.0, 0.95, 0.85)
SHADOW_HUE = 0.28
# Glass below this alpha turns opaque at grazing angles and under its highlight.
GLASS_CLEAR = 0.9


class Graph:
    """Builds a node tree from expressions: each call returns an output socket; arguments are
    sockets or constants."""

    def __init__(self, tree):
        self.tree = tree
        self.nodes = tree.nodes
        self.nodes.clear()

    def node(self, kind, inputs=(), output=0, **settings):
        made = self.nodes.new(kind)
        for name, value in settings.items():
            setattr(made, name, value)
        for slot, value in enumerate(inputs):
            self.feed(made.inputs[slot], value)
        return made.outputs[output]

    def feed(self, socket, value):
        if isinstance(value, bpy.types.NodeSocket):
            self.tree.links.new(value, socket)
        elif np.ndim(value) and len(socket.default_value) == 4 and len(value) == 3:
            socket.default_value = (*value, 1.0)
        else:
            socket.default_value = value

    def math(self, operation, a, b=0.0):
        return self.node("ShaderNodeMath", (a, b), operation=operation)

    def vector(self, operation, a, b=(0, 0, 0), output=0):
        return self.node("ShaderNodeVectorMath", (a, b), output, operation=operation)

    def dot(self, a, b):
        return self.vector("DOT_PRODUCT", a, b, output="Value")

    def scale(self, a, factor):
        made = self.nodes.new("ShaderNodeVectorMath")
        made.operation = "SCALE"
        self.feed(made.inputs[0], a)
        self.feed(made.inputs["Scale"], factor)
        return made.outputs[0]

    def smoothstep(self, x, low, high):
        return self.node(
            "ShaderNodeMapRange",
            (x, low, high, 0.0, 1.0),
            "Result",
            interpolation_type="SMOOTHSTEP",
        )

    def mix(self, factor, a, b):
        return self.node("ShaderNodeMixRGB", (factor, a, b), blend_type="MIX")


def toy_material(name, surface):
    """The game's shading of one surface kind, as an emission over the vertex colours."""
    gloss, rim, unlit = RESPONSE[surface]
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    g = Graph(made.node_tree)
    paint = g.nodes.new("ShaderNodeVertexColor")
    paint.layer_name = "Col"
    albedo, alpha = paint.outputs["Color"], paint.outputs["Alpha"]
    geometry = g.nodes.new("ShaderNodeNewGeometry")
    normal, to_eye = geometry.outputs["Normal"], geometry.outputs["Incoming"]

    diffuse = g.smoothstep(g.dot(normal, LIGHT.tolist()), -0.3, 0.95)
    up = g.node("ShaderNodeSeparateXYZ", (normal,), 2)
    sky_share = g.math("ADD", g.math("MULTIPLY", up, 0.5), 0.5)
    ambient = g.mix(sky_share, GROUND_AMBIENT, SKY_AMBIENT)
    color = g.vector("MULTIPLY", albedo, g.vector("ADD", ambient, g.scale(LIGHT_COLOR, diffuse)))

    # Shade keeps the surface's hue instead of greying.
    channels = g.nodes.new("ShaderNodeSeparateColor")
    g.feed(channels.inputs[0], albedo)
    brightest = g.math(
        "MAXIMUM",
        g.math("MAXIMUM", channels.outputs[0], channels.outputs[1]),
        g.math("MAXIMUM", channels.outputs[2], 0.01),
    )
    hue = g.vector(
        "ADD", g.scale(albedo, g.math("DIVIDE", SHADOW_HUE, brightest)), [1 - SHADOW_HUE] * 3
    )
    color = g.vector("MULTIPLY", color, g.mix(g.math("SUBTRACT", 1.0, diffuse), (1, 1, 1), hue))

    edge = g.math("SUBTRACT", 1.0, g.math("ABSOLUTE", g.dot(normal, to_eye)))
    rim_side = g.smoothstep(g.dot(normal, RIM.tolist()), -0.3, 0.8)
    rim_amount = g.math("MULTIPLY", g.math("MULTIPLY", g.math("POWER", edge, 3.0), rim_side), rim)
    rim_color = g.vector("ADD", g.scale(albedo, 0.6), RIM_WARMTH)
    color = g.vector("ADD", color, g.scale(rim_color, rim_amount))

    half = g.vector("NORMALIZE", g.vector("ADD", LIGHT.tolist(), to_eye))
    facing = g.math("MAXIMUM", g.dot(normal, half), 0.0)
    highlight = g.math("MULTIPLY", g.math("POWER", facing, 12 + 70 * gloss), 0.6 * gloss)
    sheen = g.mix(0.6 * (1 - gloss), HIGHLIGHT_COLOR, g.node("ShaderNodeGamma", (albedo, 0.5)))
    color = g.vector("ADD", color, g.scale(sheen, highlight))
    color = g.mix(unlit, color, albedo)

    if gloss > 0.99:
        clearer = g.math(
            "MINIMUM",
            g.math(
                "ADD",
                alpha,
                g.math("ADD", g.math("MULTIPLY", g.math("POWER", edge, 2.0), 0.7), highlight),
            ),
            1.0,
        )
        alpha = g.mix(g.math("LESS_THAN", alpha, GLASS_CLEAR), alpha, clearer)
    # The game culls back faces: so does the card.
    alpha = g.math("MULTIPLY", alpha, g.math("SUBTRACT", 1.0, geometry.outputs["Backfacing"]))

    glow = g.node("ShaderNodeEmission", (color, 1.0))
    clear = g.node("ShaderNodeBsdfTransparent", ((1, 1, 1, 1),))
    shader = g.node("ShaderNodeMixShader", (alpha, clear, glow))
    out = g.nodes.new("ShaderNodeOutputMaterial")
    g.tree.links.new(shader, out.inputs["Surface"])
    return made


def load(path):
    """Reads a model; returns its mesh objects. The glTF reader still asks numpy for the
    alias numpy.bool, which numpy has dropped."""
    np.bool = bool
    bpy.ops.import_scene.gltf(filepath=str(path))
    return [obj for obj in bpy.context.scene.objects if obj.type == "MESH"]


def paint_toy(objects, view):
    toys = {}
    for obj in objects:
        for slot in obj.material_slots:
            kind = Surface(slot.material.name.split(".")[0])
            if kind not in toys:
                toys[kind] = toy_material("Toy" + kind.value, kind)
            slot.material = toys[kind]
        if obj.name in view.tints:
            tint = linear(view.tints[obj.name])
            for value in obj.data.color_attributes["Col"].data:
                value.color = [c * t for c, t in zip(value.color, tint)]


def world_vertices(objects):
    points = []
    for obj in objects:
        mesh = obj.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
        local = np.zeros(len(mesh.vertices) * 3, "f")
        mesh.vertices.foreach_get("co", local)
        m = np.array(obj.matrix_world)
        points.append(local.reshape(-1, 3) @ m[:3, :3].T + m[:3, 3])
    return np.concatenate(points)


def frame(objects, view):
    """Turns the model for its card and places an orthographic camera that fits it."""
    turn = bpy.data.objects.new("Turn", None)
    bpy.context.scene.collection.objects.link(turn)
    for obj in bpy.context.scene.objects:
        if obj.parent is None and obj is not turn:
            obj.parent = turn
    # Yaw about the vertical first, then tip the top toward the camera.
    m = np.eye(4)
    m[:3, :3] = rotation_matrix([view.pitch, 0, 0]) @ rotation_matrix([0, view.roll, view.yaw])
    turn.matrix_world = Matrix(m.tolist())
    bpy.context.view_layer.update()
    points = world_vertices(objects)
    low, high = points.min(axis=0), points.max(axis=0)
    camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    bpy.context.scene.collection.objects.link(camera)
    camera.data.type = "ORTHO"
    camera.data.ortho_scale = max(high[0] - low[0], high[2] - low[2]) / (1 - 2 * MARGIN) / view.zoom
    camera.data.clip_end = 100
    camera.location = ((low[0] + high[0]) / 2, low[1] - 10, (low[2] + high[2]) / 2)
    camera.rotation_euler = (np.pi / 2, 0, 0)
    bpy.context.scene.camera = camera


def render(model_path, picture_path, view):
    """Renders one model to a square transparent PNG."""
    objects = load(model_path)
    for obj in objects:
        if obj.name in view.hidden:
            obj.hide_render = True
    shown = [obj for obj in objects if not obj.hide_render]
    paint_toy(shown, view)
    frame(shown, view)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples = SAMPLES
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 0
    scene.render.film_transparent = True
    scene.render.resolution_x = scene.render.resolution_y = SIZE
    scene.render.resolution_percentage = 100
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.render.image_settings.color_depth = "8"
    scene.render.filepath = str(picture_path)
    bpy.ops.render.render(write_still=True)
    without_notes(picture_path)


# PNG chunks that carry notes (render times, dates), not pixels.
NOTE_CHUNKS = {b"tEXt", b"zTXt", b"iTXt", b"tIME"}


def without_notes(path):
    """Drops the render's notes from a PNG, so the same model always gives the same bytes."""
    data = Path(path).read_bytes()
    kept, at = [data[:8]], 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        chunk = data[at : at + 12 + length]
        if kind not in NOTE_CHUNKS:
            kept.append(chunk)
        at += len(chunk)
    Path(path).write_bytes(b"".join(kept))
