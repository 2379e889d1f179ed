"""Every sound of the game by its type name: what kind of clip it is (which sets its
loudness) and how it is made. Each maker takes a random generator seeded from the name."""

import effects
import jingles
import music
import voices
from voices import BOY, DAD, GIRL


def line(voice, text, contour=voices.LEVEL, tempo=1.0):
    return lambda rng: voices.say(voice, text, contour, tempo)


def call(voice, word, contour):
    return lambda rng: voices.call(voice, word, contour)


def by_voice(make, voice):
    return lambda rng: make(voice)


def by_voice_and_rng(make, voice):
    return lambda rng: make(voice, rng)


SOUNDS = {
    "LeftOrRightGirl": ("voice", line(GIRL, "Left, or right?", voices.ASKING)),
    "LeftOrRightBoy": ("voice", line(BOY, "Left, or right?", voices.ASKING)),
    "LeftGirl": ("voice", call(GIRL, "Left!", voices.CALLING)),
    "RightGirl": ("voice", call(GIRL, "Right!", voices.CALLING)),
    "LeftBoy": ("voice", call(BOY, "Left!", voices.CALLING)),
    "RightBoy": ("voice", call(BOY, "Right!", voices.CALLING)),
    "HahaGirl": ("voice", by_voice(voices.laugh, GIRL)),
    "HahaBoy": ("voice", by_voice(voices.laugh, BOY)),
    "YeahGirl": ("voice", call(GIRL, "Yeah!", voices.CHEERING)),
    "YeahBoy": ("voice", call(BOY, "Yeah!", voices.CHEERING)),
    "OhNoGirl": ("voice", line(GIRL, "Oh no!", voices.DISMAYED)),
    "OhNoBoy": ("voice", line(BOY, "Oh no!", voices.DISMAYED)),
    "CryGirl": ("voice", by_voice_and_rng(voices.cry, GIRL)),
    "CryBoy": ("voice", by_voice_and_rng(voices.cry, BOY)),
    "Background": ("music", lambda rng: music.background()),
    "Win": ("jingle", lambda rng: jingles.win()),
    "Lose": ("jingle", lambda rng: jingles.lose()),
    "Clickbutton": ("effect", effects.click),
    "StartButtonClick": ("effect", jingles.start_chime),
    "PurchaseComplete": ("effect", jingles.purchase),
    "Blending": ("effect", effects.blender),
    "Pouring": ("effect", effects.pour),
    "HihiGirl": ("voice", by_voice(voices.giggle, GIRL)),
    "HihiBoy": ("voice", by_voice(voices.giggle, BOY)),
    "AwGirl": ("voice", by_voice(voices.aww, GIRL)),
    "AwBoy": ("voice", by_voice(voices.aww, BOY)),
    "SpicyGirl": ("voice", by_voice_and_rng(voices.spicy, GIRL)),
    "SpicyBoy": ("voice", by_voice_and_rng(voices.spicy, BOY)),
    "SourGirl": ("voice", by_voice(voices.sour, GIRL)),
    "SourBoy": ("voice", by_voice(voices.sour, BOY)),
    "Pop": ("effect", effects.pop),
    "RegretGirl": ("voice", by_voice(voices.regret, GIRL)),
    "RegretBoy": ("voice", by_voice(voices.regret, BOY)),
    "YesNoGirl": ("voice", line(GIRL, "Yes, or no?", voices.ASKING)),
    "YesNoBoy": ("voice", line(BOY, "Yes, or no?", voices.ASKING)),
    "YesGirl": ("voice", call(GIRL, "Yes!", voices.CHEERING)),
    "YesBoy": ("voice", call(BOY, "Yes!", voices.CHEERING)),
    "NoGirl": ("voice", call(GIRL, "No!", voices.CALLING)),
    "NoBoy": ("voice", call(BOY, "No!", voices.CALLING)),
    "Drink": ("effect", effects.drink),
    "UpAndDown": ("effect", effects.up_and_down),
    "AngryDad": ("voice", lambda rng: voices.outburst(DAD, "What's going on here?")),
    "DoorKnocks": ("effect", effects.door_knocks),
    "Celebrate": ("jingle", jingles.celebrate),
    "PressToothpaste": ("effect", effects.press_toothpaste),
    "ToothpasteDown": ("effect", effects.toothpaste_down),
    "FaceCream": ("effect", effects.face_cream),
    "Sleepy": ("voice", by_voice_and_rng(voices.snore, GIRL)),
    "GirlAngryDraw": ("voice", lambda rng: voices.outburst(GIRL, "Who drew on my face?")),
    "PrankTime": ("voice", by_voice(voices.prank_time, BOY)),
    "CloseEyes": ("voice", line(GIRL, "Close your eyes!", voices.SING_SONG)),
    "ImDone": ("voice", line(GIRL, "Okay! I'm done!", voices.SING_SONG)),
    "WantKiss": ("voice", by_voice_and_rng(voices.kiss, GIRL)),
    "OhNoGirl2": ("voice", line(GIRL, "Oh no! It's my dad!", voices.DISMAYED, tempo=1.1)),
}
