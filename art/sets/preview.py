"""Pictures of a set from the game's cameras, for checking by eye that no edge, void or bare
plane shows at any screen shape. Runs inside headless Blender:

    blender -b --python-exit-code 1 -P art/sets/preview.py -- ASSETS_FOLDER OUT_FOLDER [NAME ...]

Each set's model is read back from ASSETS_FOLDER/models/sets/NAME.glb and drawn by Cycles with
the game's shading of each surface kind, from every pose the set's file lists, at a tall and a
wide portrait shape, with the props and plain stand-in figures the file asks for on its named
empties. Whatever the set fails to cover shows as loud magenta."""

import sys
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import icon  # noqa: E402
from kit.prop import View  # noqa: E402
from sets.make import SETS, subject  # noqa: E402
from sets.stage import blender_pose  # noqa: E402

VOID = (1.0, 0.0, 1.0)
SHAPES = {"9x16": (432, 768), "3x4": (480, 640)}
SAMPLES = 12


def stage_view(root_name):
    """Puts the set's stage frame on Blender's axes (the shading's light is set for a camera
    looking along +y) and returns the map from the set's placed frame to the stage."""
    root = bpy.data.objects[root_name]
    placed = np.array(root.matrix_world)
    root.matrix_world = Matrix.Identity(4)
    bpy.context.view_layer.update()
    return np.linalg.inv(placed)


def camera_for(pose, to_stage, shape):
    location, turn = blender_pose(pose)
    m = np.eye(4)
    m[:3, :3], m[:3, 3] = turn, location
    camera = bpy.data.objects.get("Camera")
    if camera is None:
        camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
        bpy.context.scene.collection.objects.link(camera)
    camera.matrix_world = Matrix((to_stage @ m).tolist())
    camera.data.sensor_fit = "VERTICAL"
    camera.data.angle = np.radians(pose.fov)
    camera.data.clip_start, camera.data.clip_end = 0.1, 100
    bpy.context.scene.camera = camera
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = SHAPES[shape]


def setup():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples = SAMPLES
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 0
    scene.world = bpy.data.worlds.new("Void")
    scene.world.color = VOID
    scene.view_settings.view_transform = "Standard"
    scene.render.image_settings.file_format = "PNG"
    scene.render.resolution_percentage = 100
    return scene


def dress(assets, props):
    """Sets props from the assets on the set's named empties, to judge scale and framing."""
    for spot, prop_id in props.items():
        before = set(bpy.context.scene.objects)
        icon.load(Path(assets) / "models" / "props" / f"{prop_id}.glb")
        anchor = bpy.data.objects[spot]
        for obj in set(bpy.context.scene.objects) - before:
            if obj.parent is None:
                obj.parent = anchor
                obj.matrix_parent_inverse = Matrix.Identity(4)


def stand_in(anchor_name, shirt, trousers):
    """A plain figure of the players' size (4.1 tall, hips at 1.8) on an anchor."""
    anchor = bpy.data.objects[anchor_name]
    pieces = [
        ("trousers", (0, 0, 0.95), (0.42, 0.3, 0.95), trousers),
        ("shirt", (0, 0, 2.3), (0.62, 0.38, 0.72), shirt),
        ("head", (0, 0, 3.55), (0.48, 0.45, 0.55), (1.0, 0.6, 0.38)),
    ]
    for label, at, radii, color in pieces:
        bpy.ops.mesh.primitive_uv_sphere_add(segments=24, ring_count=12, location=at)
        body = bpy.context.object
        body.name = f"{anchor_name}{label}"
        body.scale = radii
        body.parent = anchor
        made = bpy.data.materials.new(body.name)
        made.diffuse_color = (*color, 1)
        made.use_nodes = True
        made.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (*color, 1)
        body.data.materials.append(made)


def lights_for_stand_ins():
    sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = 3
    sun.rotation_euler = (np.radians(50), 0, np.radians(-30))
    bpy.context.scene.collection.objects.link(sun)


def void_pixels(path):
    """How many pixels of a picture show the void colour: any above 0 is a hole in the set."""
    picture = bpy.data.images.load(path)
    pixels = np.array(picture.pixels[:]).reshape(-1, 4)[:, :3]
    bpy.data.images.remove(picture)
    return int((np.abs(pixels - VOID).max(axis=1) < 0.1).sum())


def preview(assets, out, name):
    module = subject(name)
    scene = setup()
    objects = icon.load(Path(assets) / "models" / "sets" / f"{name}.glb")
    dress(assets, getattr(module, "PREVIEW_PROPS", {}))
    objects = [obj for obj in bpy.context.scene.objects if obj.type == "MESH"]
    icon.paint_toy(objects, View())
    for anchor_name, (shirt, trousers) in getattr(module, "PREVIEW_FIGURES", {}).items():
        stand_in(anchor_name, shirt, trousers)
    lights_for_stand_ins()
    to_stage = stage_view(module.build().name)
    for pose in module.CAMERAS:
        for shape in SHAPES:
            camera_for(pose, to_stage, shape)
            scene.render.filepath = str(Path(out) / f"{name}_{pose.name}_{shape}.png")
            bpy.ops.render.render(write_still=True)
            print(f"preview {scene.render.filepath}: {void_pixels(scene.render.filepath)} void")


def main(arguments):
    assets, out, *names = arguments
    for name in names or SETS:
        preview(assets, out, name)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1 :])
