"""Colours as the art scripts write them (sRGB hex, like the palette) and as models store them
(linear RGBA: what glTF vertex colours hold and the renderer shades)."""

import numpy as np

# The renderer encodes its output with this plain power curve, so colours are decoded with it.
GAMMA = 2.2

# Deep occlusion pulls a colour toward these (linear) hues instead of toward grey: plum on
# most things, a warm red-brown on skin.
OCCLUSION_TINT = np.array([0.42, 0.27, 0.36])
SKIN_OCCLUSION_TINT = np.array([0.66, 0.33, 0.27])


def linear(color):
    """Linear RGBA from "rrggbb" or "rrggbbaa" hex (a leading # is allowed), or from an
    RGBA/RGB sequence that is already linear."""
    if isinstance(color, str):
        digits = color.lstrip("#")
        if len(digits) not in (6, 8):
            raise ValueError(f"colour {color!r} is not rrggbb or rrggbbaa")
        channels = [int(digits[i : i + 2], 16) / 255 for i in range(0, len(digits), 2)]
        rgb = [c**GAMMA for c in channels[:3]]
        alpha = channels[3] if len(channels) == 4 else 1.0
        return np.array(rgb + [alpha])
    values = np.asarray(color, dtype=float)
    return values if len(values) == 4 else np.append(values, 1.0)


def hex_of(color):
    """The "#rrggbb" hex of a colour given as hex or linear RGB(A)."""
    rgb = np.clip(linear(color)[:3], 0, 1) ** (1 / GAMMA)
    return "#" + "".join(f"{round(c * 255):02x}" for c in rgb)


def mix(a, b, t):
    """Linear blend of two colours, t = 0 gives a."""
    return linear(a) * (1 - t) + linear(b) * t
