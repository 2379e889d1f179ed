"""The acting's vocabulary: places and shapes of the arms, told for the left side (+x
outward; the right plays the mirror), and the stage the minigames set: a table top in front,
a cup on it, a partner to one side. Chest space is the chest joint's; head space the head's
pivot at the top of the neck (the face is 0.5 in front of it, the mouth 0.13 above it)."""

from figure.motion import Arm, Foot

# The stage, in the character's own space (its root at the floor, facing -y).
TABLE = 2.0
CUP = (0.3, -0.95, TABLE)  # on the right-hand side, told as for the left (mirrored)
MOUTH = (0, -0.55, 0.13)  # head space

DOWN = Arm(at=(0.5, -0.02, -0.72), fingers=(0.1, -0.1, -1), palm=(-1, 0.1, 0), grip=0.3)
LOOSE = Arm(at=(0.46, 0.05, -0.7), fingers=(0.05, 0.2, -1), palm=(-1, 0, 0), grip=0.35)
HIP = Arm(at=(0.44, -0.02, -0.5), fingers=(-0.5, -0.4, -0.6), palm=(-0.6, 0.4, 0.2),
          pole=(1, 0.3, 0), grip=0.55)
CLASP = Arm(at=(0.1, -0.4, -0.36), fingers=(-0.4, -0.6, 0.4), palm=(-1, 0, 0),
            pole=(1, 0.6, -0.6), grip=0.55, thumb=0.5)
RUB = Arm(at=(0.08, -0.45, -0.22), fingers=(-0.3, -0.6, 0.6), palm=(-1, 0, 0.1),
          pole=(1, 0.6, -0.6), grip=0.35)
FIST_UP = Arm(at=(0.45, -0.2, 0.78), fingers=(0, -0.1, 1), palm=(-0.3, -1, 0),
              pole=(1, 0.3, -0.6), grip=1.0, thumb=0.8)
FIST_PUMP = Arm(at=(0.35, -0.45, 0.05), fingers=(0, -0.4, 1), palm=(-1, 0, 0),
                pole=(1, 0.5, -1), grip=1.0, thumb=0.8)
WAVE = Arm(at=(0.6, -0.2, 0.66), fingers=(0.15, 0, 1), palm=(0, -1, 0), pole=(1, 0.2, -0.6),
           grip=0.05, thumb=0.1)
WAVE_OUT = Arm(at=(0.72, -0.2, 0.62), fingers=(0.55, 0, 1), palm=(0, -1, 0),
               pole=(1, 0.2, -0.6), grip=0.05, thumb=0.1)
POINT = Arm(at=(0.95, -0.45, 0.12), fingers=(0.75, -0.6, 0.15), palm=(0, 0.1, -1),
            pole=(0.3, 1, -1), grip=0.15, thumb=0.3)
POINT_UP = Arm(at=(0.55, -0.35, 0.65), fingers=(0.1, -0.2, 1), palm=(-0.3, -1, 0),
               pole=(1, 0.3, -0.6), grip=0.15, thumb=0.3)
REACH = Arm(at=(0.35, -0.95, -0.05), fingers=(0, -1, -0.1), palm=(-0.3, 0, -1),
            pole=(1, 0.5, -1), grip=0.1)
SHRUG = Arm(at=(0.62, -0.32, -0.28), fingers=(0.45, -0.6, 0.15), palm=(0.2, 0, 1),
            pole=(1, 0.6, -0.4), grip=0.1, thumb=0.0)
OFFER = Arm(at=(0.5, -0.62, -0.12), fingers=(0.3, -1, 0.05), palm=(0, 0, 1), pole=(1, 0.6, -1),
            grip=0.1, thumb=0.0)
HOLD_UP = Arm(at=(0.55, -0.5, 0.4), fingers=(0, -0.25, 1), palm=(-0.35, -1, 0),
              pole=(1, 0.3, -0.8), grip=0.6, thumb=0.5)
# A fruit shown beside the face at shoulder height, the palm toward the viewer and the fingers
# round it, so the hand reads as holding it.
FRUIT_UP = Arm(at=(0.66, -0.36, 0.74), fingers=(-0.15, -0.2, 1), palm=(-0.45, -1, 0.1),
               pole=(1, 0.3, -0.9), grip=0.6, thumb=0.55)
# The same, sunk a little: a let-down partner still holding it.
FRUIT_LOW = Arm(at=(0.62, -0.42, 0.46), fingers=(-0.1, -0.35, 1), palm=(-0.4, -1, 0.2),
                pole=(1, 0.2, -0.9), grip=0.6, thumb=0.55)
# The blind guess at the partner's held fruits, which stand up to her left: a wind-up, a reach
# up to his nearer hand and, leaning right over, a point across his chest at his farther one (root space, so the lean of the body
# does not swing the hand off the fruit).
WIND_UP = Arm(at=(0.42, -0.42, 0.28), fingers=(0.1, -0.3, 1), palm=(-0.3, -1, 0),
              pole=(1, 0.3, -0.8), grip=0.5, thumb=0.4)
NEAR_FRUIT = Arm(at=(1.02, -0.55, 3.12), space="root", fingers=(0.7, -0.3, 0.55),
                 palm=(-0.2, -0.3, 1), pole=(0.3, 0.4, -1), grip=0.2, thumb=0.2)
FAR_FRUIT = Arm(at=(1.75, -0.75, 2.95), space="root", fingers=(0.93, -0.05, 0.36),
                palm=(0, -1, 0), pole=(0.2, 1, -1), grip=0.15, thumb=0.3)
# Hands up by the shoulders, palms out: the band is off and she can see. Close to the chest, so
# the right hand stays clear of the cup on the table.
UNVEILED = Arm(at=(0.5, -0.3, 0.1), fingers=(0.2, -0.3, 1), palm=(0, -1, 0), pole=(1, 0.3, -0.8),
               grip=0.1, thumb=0.1)
BELLY = Arm(at=(0.12, -0.42, -0.42), fingers=(-1, 0.1, -0.1), palm=(0, 1, 0),
            pole=(1, 0.5, -0.5), grip=0.3, by_palm=True)
CROSSED = Arm(at=(-0.22, -0.38, -0.08), fingers=(-0.9, 0.3, 0.1), palm=(0, 1, 0.3),
              pole=(1, -0.2, -1), grip=0.5)
HUG = Arm(at=(-0.28, -0.3, 0.1), fingers=(-0.4, 0.6, 0.5), palm=(0.5, 1, 0), pole=(1, -0.4, -1),
          grip=0.4)
BEHIND = Arm(at=(0.14, 0.36, -0.58), fingers=(-0.5, 0.2, -0.8), palm=(0, 1, 0),
             pole=(1, -0.4, 0.2), grip=0.4)
PUSH = Arm(at=(0.32, -0.95, 0.05), fingers=(0, -0.2, 1), palm=(0, -1, 0), pole=(1, 0.5, -1),
           grip=0.0, thumb=0.0)
SLAM_HIGH = Arm(at=(0.3, -0.55, 0.7), fingers=(0, -0.3, 1), palm=(-1, 0, 0), pole=(1, 0.4, -0.6),
                grip=1.0, thumb=0.8)
SLAM = Arm(at=(0.2, -0.85, TABLE + 0.08), space="world", fingers=(0, -1, 0), palm=(-1, 0, 0),
           pole=(1, 0.5, -0.5), grip=1.0, thumb=0.8)
TABLE_REST = Arm(at=(0.38, -0.72, TABLE + 0.05), space="world", fingers=(-0.3, -1, 0),
                 palm=(0, 0, -1), pole=(1, 0.6, -0.3), grip=0.35, by_palm=True)
STIR = Arm(at=(0.1, -0.82, TABLE + 0.3), space="world", fingers=(0, -0.3, -1), palm=(-1, 0, 0),
           pole=(1, 0.5, -0.6), grip=0.8, thumb=0.6)

# On the head: hands over the eyes, on the cheeks, at the mouth, under the chin.
EYES = Arm(at=(0.2, -0.6, 0.36), space="head", fingers=(-0.15, 0, 1), palm=(0, 1, 0),
           pole=(1, 0.2, -1), grip=0.1, thumb=0.2, by_palm=True)
TIE = Arm(at=(0.3, 0.3, 0.45), space="head", fingers=(-0.5, 0.2, 0.5), palm=(-0.3, -1, 0),
          pole=(1, 0.2, 0.2), grip=0.7, thumb=0.6)
CHEEK = Arm(at=(0.42, -0.34, 0.15), space="head", fingers=(-0.1, -0.2, 1), palm=(-0.8, 0.5, 0),
            pole=(1, 0.2, -1), grip=0.05, thumb=0.1, by_palm=True)
AT_MOUTH = Arm(at=(0.04, -0.62, 0.1), space="head", fingers=(-0.7, -0.1, 0.7), palm=(0, 1, 0),
               pole=(1, 0.3, -1), grip=0.5, thumb=0.4, by_palm=True)
CHIN = Arm(at=(0.04, -0.52, -0.04), space="head", fingers=(0, -0.3, 1), palm=(0, 1, -0.3),
           pole=(1, 0.2, -1), grip=0.75, thumb=0.6, by_palm=True)
FAN = Arm(at=(0.12, -0.85, 0.1), space="head", fingers=(0.1, 0, 1), palm=(0, 1, 0),
          pole=(1, 0.2, -1), grip=0.0, thumb=0.0)
ON_HEAD = Arm(at=(0.32, -0.08, 0.9), space="head", fingers=(-0.7, 0, 0.3), palm=(-0.3, 0, -1),
              pole=(1, 0.2, 0.2), grip=0.2, thumb=0.2, by_palm=True)
# The cup under the chin, its straw at the lips.
CUP_AT_MOUTH = Arm(at=(0.2, -0.7, -0.2), space="head", fingers=(0, -1, 0.15),
                   palm=(-1, 0, 0), pole=(1, 0.4, -1), grip=0.75, thumb=0.55, by_palm=True)
# The palm on the cup's outer side, a little above its middle, as the game's hand pose for the
# cup has it (CUP_GRIP_HEIGHT above its foot, CUP_GRIP_OUT from its axis).
CUP_GRIP_OUT, CUP_GRIP_HEIGHT = 0.2, 0.25
CUP_ON_TABLE = Arm(at=(CUP[0] + CUP_GRIP_OUT, CUP[1], TABLE + CUP_GRIP_HEIGHT), space="world",
                   fingers=(0, -1, 0), palm=(-1, 0, 0), pole=(1, 0.6, -0.5), grip=0.75, thumb=0.55,
                   by_palm=True)
# The hand first rises by the chest, so its way out to the cup passes well behind it.
CUP_LIFT = Arm(at=(0.48, -0.22, -0.05), fingers=(0.2, -0.6, -0.6), palm=(-1, 0, 0),
               pole=(1, 0.5, -0.5), grip=0.2, thumb=0.2)
# The open hand on its way, out to the side of the cup and above it, clear of it.
CUP_OPEN = Arm(at=(CUP[0] + 0.6, CUP[1] + 0.1, TABLE + 0.5), space="world",
               fingers=(0, -1, 0.1), palm=(-1, 0, 0), pole=(1, 0.6, -0.5), grip=0.15, thumb=0.1,
               by_palm=True)

# Sitting on a seat about knee high: the hips drop and move back, the feet step forward.
SEAT_DROP = (0, 0.3, -0.72)
SEATED_FOOT = Foot(at=(0.24, -0.42, 0.25))
KNEES = Arm(at=(0.28, -0.72, 1.2), space="root", fingers=(-0.1, -1, -0.4), palm=(0, 0, -1),
            pole=(1, 0.4, -0.2), grip=0.45, by_palm=True)
