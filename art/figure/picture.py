"""Pictures of posed characters, drawn by Cycles with the kit's toy material (the game's own
light over the vertex colours), the head's texture multiplied in: a shop card, or the cells of
a contact sheet. Runs inside headless Blender."""

import bpy
import numpy as np

from kit import png
from kit.icon import toy_material
from kit.surface import Surface

SAMPLES = 24


def textured(name, surface, image):
    """The toy material of a surface with an image multiplied into the vertex colours."""
    made = toy_material(name, surface)
    tree = made.node_tree
    paint = next(n for n in tree.nodes if n.type == "VERTEX_COLOR")
    picture = tree.nodes.new("ShaderNodeTexImage")
    picture.image = image
    picture.interpolation = "Linear"
    uv = tree.nodes.new("ShaderNodeUVMap")
    uv.uv_map = "UV"
    tree.links.new(uv.outputs["UV"], picture.inputs["Vector"])
    times = tree.nodes.new("ShaderNodeMixRGB")
    times.blend_type = "MULTIPLY"
    times.inputs["Fac"].default_value = 1.0
    users = [link.to_socket for link in tree.links if link.from_socket == paint.outputs["Color"]]
    tree.links.new(paint.outputs["Color"], times.inputs["Color1"])
    tree.links.new(picture.outputs["Color"], times.inputs["Color2"])
    for socket in users:
        tree.links.new(times.outputs["Color"], socket)
    return made


class Scene:
    """A Blender scene that pictures are drawn in, cleared between pictures."""

    def __init__(self, folder):
        self.folder = folder
        self.materials = {}
        self.images = {}

    def clear(self):
        for obj in list(bpy.data.objects):
            bpy.data.objects.remove(obj)
        for mesh in list(bpy.data.meshes):
            bpy.data.meshes.remove(mesh)

    def material(self, surface, texture, swap):
        key = (surface, texture and swap.get(texture, texture))
        if key not in self.materials:
            kind = Surface(surface)
            if texture:
                name = swap.get(texture, texture)
                if name not in self.images:
                    self.images[name] = bpy.data.images.load(str(self.folder / name))
                self.materials[key] = textured(f"Toy{surface}{name}", kind, self.images[name])
            else:
                self.materials[key] = toy_material(f"Toy{surface}", kind)
        return self.materials[key]

    def add(self, drawn, offset=(0, 0, 0), turn=0.0, swap=None):
        """Adds posed primitives, turned about z by `turn` degrees and moved by offset."""
        swap = swap or {}
        a = np.radians(turn)
        rot = np.array([[np.cos(a), -np.sin(a), 0], [np.sin(a), np.cos(a), 0], [0, 0, 1]])
        for d in drawn:
            mesh = bpy.data.meshes.new(d.node)
            verts = d.vertices @ rot.T + offset
            mesh.from_pydata(verts.tolist(), [], d.faces.tolist())
            mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
            layer = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
            layer.data.foreach_set("color", np.asarray(d.colors, np.float32).ravel())
            mesh.use_auto_smooth = True
            mesh.auto_smooth_angle = np.pi
            mesh.normals_split_custom_set_from_vertices((d.normals @ rot.T).tolist())
            if d.uvs is not None:
                uv = mesh.uv_layers.new(name="UV")
                loops = np.zeros(len(mesh.loops), dtype=int)
                mesh.loops.foreach_get("vertex_index", loops)
                flipped = np.c_[d.uvs[:, 0], 1 - d.uvs[:, 1]]
                uv.data.foreach_set("uv", flipped[loops].ravel())
            mesh.materials.append(self.material(d.surface, d.texture, swap))
            obj = bpy.data.objects.new(d.node, mesh)
            bpy.context.scene.collection.objects.link(obj)

    def render(self, path, centre, height, size, background=None, yaw=0.0, pitch=8.0,
               ortho=True, samples=SAMPLES):
        """Draws what was added, looking along +y at `centre` (turned by yaw, tipped down by
        pitch), `height` units of it filling the picture's height."""
        scene = bpy.context.scene
        cam = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
        scene.collection.objects.link(cam)
        w, h = size
        if ortho:
            cam.data.type = "ORTHO"
            cam.data.ortho_scale = height * max(1.0, w / h)
        else:
            cam.data.lens_unit = "FOV"
            cam.data.angle = 2 * np.arctan(height / 2 / 12.0) * max(1.0, w / h)
        cam.data.clip_end = 200
        p, y = np.radians(pitch), np.radians(yaw)
        back = np.array([np.sin(y) * np.cos(p), -np.cos(y) * np.cos(p), np.sin(p)]) * 12.0
        cam.location = (np.asarray(centre) + back).tolist()
        cam.rotation_euler = (np.pi / 2 - p, 0, y)
        scene.camera = cam
        scene.render.engine = "CYCLES"
        scene.cycles.samples = samples
        scene.cycles.use_denoising = False
        scene.cycles.max_bounces = 0
        scene.render.film_transparent = background is None
        if background is not None:
            scene.world.use_nodes = True
            bg = scene.world.node_tree.nodes["Background"]
            bg.inputs[0].default_value = (*background, 1.0)
            bg.inputs[1].default_value = 1.0
        scene.render.resolution_x, scene.render.resolution_y = w, h
        scene.render.resolution_percentage = 100
        scene.view_settings.view_transform = "Standard"
        scene.view_settings.look = "None"
        scene.render.image_settings.file_format = "PNG"
        scene.render.image_settings.color_mode = "RGBA"
        scene.render.image_settings.color_depth = "8"
        scene.render.filepath = str(path)
        bpy.ops.render.render(write_still=True)
        png.drop_notes(path)
        bpy.data.objects.remove(cam)
