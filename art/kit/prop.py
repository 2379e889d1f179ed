"""What the game knows about a prop besides its shape: its catalogue entry (kind, good or bad,
quality, food effect, juice colour, where its model and card picture live) and how its card
shows it. Each subject file under art/props/ declares one Prop and a build() of its model."""

import re
from dataclasses import dataclass, field

from kit.color import hex_of

# A prop is good exactly when its quality is at or above this.
QUALITY_THRESHOLD = 50
KINDS = ("fruit", "drink", "gift", "cake", "blender", "cup", "tray", "topping")
# The food effects the game shows on a prop.
EFFECTS = ("None", "Hot", "Smell", "Delicious", "Spicy", "Sour")
# Hard props are thrown into the blender; juicy ones stay where they are.
TYPES = ("Hard", "Juice")


@dataclass
class View:
    """How a prop is shown on its card: turned by `yaw` about the vertical, then tipped toward
    the camera by `pitch` (degrees); `tints` colours named nodes (a white liquid shown with a
    juice), `hidden` leaves named nodes out; `zoom` above 1 fills more of the card."""

    yaw: float = 0.0
    pitch: float = 12.0
    roll: float = 0.0
    tints: dict = field(default_factory=dict)
    hidden: tuple = ()
    zoom: float = 1.0


@dataclass
class Prop:
    id: str
    name: str
    kind: str
    good: bool
    quality: int
    juice: str
    effect: str = "None"
    type: str = "Hard"
    view: View = field(default_factory=View)
    # How far occlusion looks for cover, in model units (a fraction of the prop's size).
    occlusion_distance: float = 0.08

    def __post_init__(self):
        problems = []
        if not re.fullmatch(r"[a-z][a-z0-9_]*", self.id):
            problems.append("id must be snake_case")
        if self.kind not in KINDS:
            problems.append(f"kind {self.kind!r} is not one of {KINDS}")
        if self.effect not in EFFECTS:
            problems.append(f"effect {self.effect!r} is not one of {EFFECTS}")
        if self.type not in TYPES:
            problems.append(f"type {self.type!r} is not one of {TYPES}")
        if self.good != (self.quality >= QUALITY_THRESHOLD):
            problems.append(f"quality {self.quality} disagrees with good={self.good}")
        if not re.fullmatch(r"#[0-9a-f]{6}", self.juice):
            problems.append(f"juice {self.juice!r} is not #rrggbb")
        if problems:
            raise ValueError(f"prop {self.id}: " + "; ".join(problems))

    @property
    def model_path(self):
        return f"models/props/{self.id}.glb"

    @property
    def icon_path(self):
        return f"icons/{self.id}.png"

    def entry(self):
        """The prop's record in the catalogue the game reads."""
        return {
            "id": self.id,
            "name": self.name,
            "kind": self.kind,
            "goodOrBad": "good" if self.good else "bad",
            "quality": self.quality,
            "type": self.type,
            "effect": self.effect,
            "juice": hex_of(self.juice),
            "model": self.model_path,
            "icon": self.icon_path,
        }
