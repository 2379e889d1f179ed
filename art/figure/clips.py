"""The clips of a character, sampled on its rig and turned into the file's channels."""

import numpy as np

from figure import gltf
from figure.motion import Sampler, standing


def channels(skeleton, times, frames):
    out = []
    for name in skeleton.names:
        rotations = np.array([f["local"][name] for f in frames])
        out.append(gltf.Channel(name, "rotation", times, rotations))
    root = skeleton.offsets[skeleton.index["Root"]]
    hips = skeleton.offsets[skeleton.index["Hips"]]
    out.append(gltf.Channel("Root", "translation", times,
                            np.array([root + f["root"] for f in frames])))
    out.append(gltf.Channel("Hips", "translation", times,
                            np.array([hips + f["hips"] for f in frames])))
    out.append(gltf.Channel("Face", "weights", times, np.array([f["face"] for f in frames])))
    return out


def clip(skeleton, sampler, plan, blindfold):
    times, frames = sampler.frames(plan)
    chans = channels(skeleton, times, frames)
    if blindfold:
        chans.append(gltf.Channel("Blindfold", "scale", times,
                                  np.array([max(1e-3, f["blind"]) for f in frames])))
    return gltf.Clip(plan.name, chans)


def clips_for(character, skeleton):
    from figure.acting import repertoire
    sampler = Sampler(skeleton, standing(skeleton))
    return [clip(skeleton, sampler, plan, character.blindfold)
            for plan in repertoire(character.kind)]
