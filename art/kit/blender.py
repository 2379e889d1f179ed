"""The modelling steps that need Blender: fusing parts into one smooth skin, baking ambient
occlusion into vertex colours, and exporting a node tree as a glTF binary. Run inside
headless Blender (bpy and mathutils come with it)."""

from pathlib import Path

import bpy
import numpy as np
from mathutils.kdtree import KDTree

from kit import clips
from kit.color import OCCLUSION_TINT, SKIN_OCCLUSION_TINT
from kit.part import Part, merge, vertex_normals
from kit.surface import Surface

# Vertices that the bake finds fully buried (inside another part) read below this; they take
# their neighbours' occlusion instead, so a joint does not leave a black smudge.
BURIED = 0.03
# Decimated vertices average the dense normals of this many nearest dense vertices.
NORMAL_NEIGHBOURS = 10


def reset(bake_samples=128):
    """An empty scene rendering with Cycles on the CPU, without the denoiser this build lacks."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = bake_samples
    scene.cycles.use_denoising = False
    scene.world = bpy.data.worlds.new("World")
    return scene


def mesh_object(name, parts):
    """A smooth-shaded mesh object linked to the scene, made of parts."""
    merged = merge(parts)
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(merged.vertices.tolist(), [], merged.faces.tolist())
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def evaluated(obj):
    """The vertices and triangles of an object after its modifiers."""
    mesh = obj.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    mesh.calc_loop_triangles()
    vertices = np.zeros(len(mesh.vertices) * 3, "f")
    mesh.vertices.foreach_get("co", vertices)
    faces = np.zeros(len(mesh.loop_triangles) * 3, "i")
    mesh.loop_triangles.foreach_get("vertices", faces)
    return vertices.reshape(-1, 3).astype(float), faces.reshape(-1, 3)


def nearest_tree(points):
    tree = KDTree(len(points))
    for i, p in enumerate(points.tolist()):
        tree.insert(p, i)
    tree.balance()
    return tree


def fuse(parts, voxel, smoothing, triangles, surface=None, occlusion=1.0):
    """One closed skin over overlapping parts: voxel remesh (the union), smoothing, then
    decimation to about `triangles`. Normals come from the dense smoothed mesh, so the low one
    still shades round; each vertex takes the colour of the nearest source vertex."""
    obj = mesh_object("fuse", parts)
    obj.modifiers.new("union", "REMESH").voxel_size = voxel
    smooth = obj.modifiers.new("smooth", "SMOOTH")
    smooth.iterations = smoothing
    smooth.factor = 0.9
    dense_vertices, dense_faces = evaluated(obj)
    bpy.data.objects.remove(obj)
    dense = Part(dense_vertices, dense_faces, "ffffff")

    obj = mesh_object("decimate", [dense])
    obj.modifiers.new("decimate", "DECIMATE").ratio = min(1.0, triangles / len(dense.faces))
    vertices, faces = evaluated(obj)
    bpy.data.objects.remove(obj)

    dense_tree = nearest_tree(dense.vertices)
    dense_normals = vertex_normals(dense.vertices, dense.faces)
    normals = [
        dense_normals[[hit[1] for hit in dense_tree.find_n(v, NORMAL_NEIGHBOURS)]].sum(0)
        for v in vertices.tolist()
    ]
    source = merge(parts)
    source_tree = nearest_tree(source.vertices)
    colors = source.colors[[source_tree.find(v)[1] for v in vertices.tolist()]]
    return Part(vertices, faces, colors, surface or parts[0].surface, normals, occlusion)


def bake_occlusion(root, distance, strength=0.8):
    """Bakes ambient occlusion of the whole tree (as assembled) into its parts' vertex colours.
    Shade deepens toward plum (warm brown on skin), never toward grey. Parts whose occlusion
    weight is 0 neither darken nor cast."""
    pairs = [(part, placed) for part, placed in root.world_parts() if part.occlusion > 0]
    if not pairs:
        return
    obj = mesh_object("occlusion", [placed for _, placed in pairs])
    layer = obj.data.color_attributes.new("AO", "FLOAT_COLOR", "POINT")
    obj.data.color_attributes.active_color = layer
    bpy.context.scene.world.light_settings.distance = distance
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    bpy.ops.object.bake(type="AO", target="VERTEX_COLORS")
    values = np.zeros(len(obj.data.vertices) * 4, "f")
    layer.data.foreach_get("color", values)
    bpy.data.objects.remove(obj)

    occlusion = values[::4].astype(float)
    start = 0
    for part, _ in pairs:
        seen = occlusion[start : start + len(part.vertices)]
        start += len(part.vertices)
        light = unburied(seen, part.faces)
        darkness = np.clip((1 - light) * strength * part.occlusion, 0, 1)[:, None]
        tint = SKIN_OCCLUSION_TINT if part.surface == Surface.SKIN else OCCLUSION_TINT
        part.colors[:, :3] *= 1 - darkness * (1 - tint)


def unburied(light, faces):
    """Occlusion with buried vertices replaced by their visible neighbours' mean, and every
    vertex softened toward that mean."""
    visible = (light > BURIED).astype(float)
    total = np.zeros(len(light))
    weight = np.full(len(light), 1e-9)
    for k in range(3):
        np.add.at(total, faces[:, k], (light * visible)[faces].sum(1))
        np.add.at(weight, faces[:, k], visible[faces].sum(1))
    neighbours = total / weight
    return np.where(visible > 0, 0.4 * light + 0.6 * neighbours, 0.65 * neighbours)


def material(surface):
    """The one material of a surface kind, named by it, white (vertex colours carry the
    colour), culling back faces; glass blends."""
    found = bpy.data.materials.get(surface.value)
    if found:
        return found
    made = bpy.data.materials.new(surface.value)
    made.use_backface_culling = True
    made.diffuse_color = (1, 1, 1, 1)
    if surface == Surface.GLASS:
        made.blend_method = "BLEND"
    return made


def node_object(node):
    """The Blender object of one node: a mesh with one material per surface kind, or an empty."""
    if not node.parts:
        obj = bpy.data.objects.new(node.name, None)
        obj.empty_display_size = 0.05
        bpy.context.scene.collection.objects.link(obj)
        return obj
    kinds = sorted({part.surface for part in node.parts}, key=lambda s: s.value)
    groups = [merge([p for p in node.parts if p.surface == kind]) for kind in kinds]
    obj = mesh_object(node.name, groups)
    mesh = obj.data
    for kind in kinds:
        mesh.materials.append(material(kind))
    face_kind = np.concatenate([np.full(len(g.faces), i) for i, g in enumerate(groups)])
    mesh.polygons.foreach_set("material_index", face_kind.tolist())
    layer = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
    layer.data.foreach_set("color", np.concatenate([g.colors for g in groups]).ravel().tolist())
    mesh.color_attributes.active_color = layer
    mesh.color_attributes.render_color_index = 0
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = np.pi
    mesh.normals_split_custom_set_from_vertices(
        np.concatenate([g.normals for g in groups]).tolist()
    )
    return obj


def export(root, path):
    """Writes the node tree as glTF binary (+y up, vertex colours, custom normals), with the
    clips hung on its root."""
    names = [node.name for node, _ in root.walk()]
    repeated = sorted({name for name in names if names.count(name) > 1})
    if repeated:
        # Blender would quietly rename the second one, and the game would not find it.
        raise ValueError(f"node names used twice: {', '.join(repeated)}")
    objects = {}
    for node, _ in root.walk():
        obj = node_object(node)
        obj.location = node.location.tolist()
        obj.rotation_euler = np.radians(node.rotation).tolist()
        obj.scale = node.scale.tolist()
        objects[id(node)] = obj
    for node, _ in root.walk():
        for child in node.children:
            objects[id(child)].parent = objects[id(node)]
    bpy.ops.export_scene.gltf(
        filepath=str(path),
        export_format="GLB",
        export_yup=True,
        export_colors=True,
        export_normals=True,
        export_texcoords=False,
        export_materials="EXPORT",
        export_animations=False,
        export_extras=False,
    )
    if root.clips:
        clips.write(Path(path), root, root.clips)
