"""The feelings: each a FaceShape, exported as a morph target of the face by its name. The
neutral look is the mesh itself (a light smile); the names are what clips and the game ask
for. Looks are told as changes from the neutral one."""

from dataclasses import replace

from figure.face import FaceShape

NEUTRAL = FaceShape()


def look(eye=None, left=None, right=None, **mouth):
    """A FaceShape from changes: `eye` to both eyes, `left`/`right` to one (as the viewer
    sees them), the rest to the mouth, tears, flush and blush."""
    return replace(NEUTRAL, eye=replace(NEUTRAL.eye, **(eye or {})), viewer_left=left or {},
                   viewer_right=right or {}, **mouth)


CLOSED = dict(top=-0.015, bottom=0.015)
HAPPY_CLOSED = dict(top=0.06, bottom=-0.06)

FEELINGS = {
    # Eyes shut, everything else as it is: laid over any look to blink.
    "Blink": look(eye=CLOSED),
    "Laugh": look(eye=dict(HAPPY_CLOSED, brow_height=0.025, brow_tilt=0.015),
                  mouth_width=0.19, smile=0.06, mouth_top=0.012, mouth_bottom=0.14, teeth=0.042,
                  tongue=1, blush=1),
    "Sad": look(eye=dict(lid=0.088, lid_tilt=-0.04, brow_tilt=0.05, brow_arch=-0.008,
                         gaze_z=-0.012, iris=1.08),
                smile=-0.055, mouth_width=0.095, mouth_bottom=0.008, tears=1),
    "Disgusted": look(eye=dict(lid=0.035, bottom=0.07, lid_tilt=0.012, brow_tilt=-0.03,
                               brow_height=-0.03, brow_arch=0.005, gaze_x=-0.03),
                      right=dict(lid=0.075, brow_height=0.03, brow_tilt=0.02, brow_arch=0.035),
                      smile=-0.055, mouth_width=0.145, mouth_top=0.03, mouth_bottom=0.045,
                      skew=0.022, teeth=0.024, tongue_out=1, flush=1),
    "Spicy": look(eye=dict(top=0.145, bottom=0.125, iris=0.62, brow_height=0.045,
                           brow_tilt=0.035),
                  mouth_width=0.15, smile=-0.02, mouth_top=0.06, mouth_bottom=0.115, teeth=0.03,
                  tongue=1, tongue_out=1, tears=1),
    "Sour": look(eye=dict(top=0, bottom=0, squint=True, brow_height=-0.025, brow_tilt=-0.035,
                          brow_arch=-0.005),
                 mouth_width=0.04, smile=0, mouth_top=0.016, mouth_bottom=0.016, pucker=1,
                 blush=1),
    "Surprised": look(eye=dict(top=0.15, bottom=0.13, iris=0.86, brow_height=0.065,
                               brow_tilt=0.0, brow_arch=0.03),
                      mouth_width=0.075, smile=0.0, mouth_top=0.05, mouth_bottom=0.1,
                      tongue=0.6),
    "Angry": look(eye=dict(lid=0.055, lid_tilt=0.035, bottom=0.085, brow_height=-0.035,
                           brow_tilt=-0.06, brow_arch=-0.01),
                  mouth_width=0.115, smile=-0.05, mouth_top=0.012, mouth_bottom=0.04,
                  teeth=0.03),
    "Kiss": look(eye=dict(HAPPY_CLOSED, top=0.05, bottom=-0.05, brow_height=0.02),
                 mouth_width=0.035, smile=0, mouth_top=0.014, mouth_bottom=0.014, pucker=1,
                 blush=1),
    "Sleep": look(eye=dict(CLOSED, top=-0.02, bottom=0.02, brow_height=-0.01,
                           brow_tilt=-0.008),
                  mouth_width=0.07, smile=0.01, mouth_top=0.004, mouth_bottom=0.025,
                  blush=0.6),
    # One raised brow, a sidelong look and a crooked grin.
    "Mischief": look(eye=dict(lid=0.07, bottom=0.07, lid_tilt=-0.004, gaze_x=-0.032,
                              gaze_z=-0.008, brow_tilt=-0.008, brow_height=-0.025,
                              brow_arch=0.018),
                     right=dict(lid=1, bottom=0.08, brow_height=0.05, brow_tilt=0.008,
                                brow_arch=0.04),
                     mouth_width=0.195, smile=0.07, mouth_bottom=0.11, teeth=0.052, tongue=0.8,
                     skew=0.026),
    "Cry": look(eye=dict(top=0, bottom=0, squint=True, brow_height=0.02, brow_tilt=0.07,
                         brow_arch=-0.012),
                mouth_width=0.16, smile=-0.06, mouth_top=0.03, mouth_bottom=0.13, teeth=0.03,
                tongue=1, tears=1.7),
    # Speaking: laid over the look in time with a voice line.
    "Talk": look(mouth_width=0.12, smile=0.035, mouth_top=0.012, mouth_bottom=0.075, teeth=0.03,
                 tongue=0.8),
    "LookLeft": look(eye=dict(gaze_x=0.04)),  # toward the figure's own left
    "LookRight": look(eye=dict(gaze_x=-0.04)),
    # The neutral smile opened to a grin: pleased, without closing the eyes.
    "Smile": look(mouth_width=0.15, smile=0.055, mouth_bottom=0.108, teeth=0.036, tongue=1,
                  eye=dict(brow_height=0.03, brow_tilt=0.016, bottom=0.08), blush=0.5),
}

# The twelve feelings the contact sheet shows, in its order.
SHOWN = ["Blink", "Laugh", "Sad", "Disgusted", "Spicy", "Sour", "Surprised", "Angry", "Kiss",
         "Sleep", "Mischief", "Cry"]
