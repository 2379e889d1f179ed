"""The animator graphs the game runs on each character, written as data/animators/NAME.json
in the engine's format: the parameters the minigames set, a state for every state they play
and for every trigger they fire, and the transitions between them with their cross-fades.

Triggers are routed by the state they arrive in where one name means different things (the
boy's "Choice" holds up a fruit, the girl's offers the trays or answers yes), so a trigger
that comes too early simply waits in the graph until a state takes it. Results that come with
"Drink" wait for the drink to end; reactions run once and then loop until the game moves on."""

import json

COMMON_TRIGGERS = ["Choice", "Happy", "SadWhenChoice", "Drink", "EndVeryBad", "EndBad",
                   "EndGood", "EndVeryGood", "EndSpicy", "EndSour", "ChangeSkin"]
PLAY_TRIGGERS = ["IdletoBlind", "Blindfold_to_Idle", "RightChoice", "LeftChoice", "Choice2",
                 "Refuse", "Lv2Start", "ReactGood", "ReactBad", "Mark", "KissFast", "Win", "Lose",
                 "IceCreamCake", "SmashCreamCake", "EndDraw", "Smash", "TakeGoodFood",
                 "TakeBadFood", "TakeItem", "TakeCreamCake"]
PLAY_BOOLS = ["isLookLeft", "IsLookRight", "IsClickLeftRight", "kiss", "Draw"]
FADE, QUICK, SLOW = 0.25, 0.12, 0.4

# Reactions to a result: the one-shot state and the loop it settles into.
RESULTS = {"EndVeryGood": ("EndVeryGood", "react_very_good", "Laughing", "loop_laugh"),
           "EndGood": ("EndGood", "react_good", "Pleased", "loop_pleased"),
           "EndBad": ("EndBad", "react_bad", "Upset", "loop_upset"),
           "EndVeryBad": ("EndVeryBad", "react_very_bad", "Sick", "loop_sick"),
           "EndSpicy": ("EndSpicy", "react_spicy", "Burning", "loop_spicy"),
           "EndSour": ("EndSour", "react_sour", "Puckered", "loop_sour")}


class Graph:
    def __init__(self, model):
        self.model = model
        self.parameters = []
        self.states = []
        self.transitions = []

    def parameter(self, name, kind, default=None):
        entry = {"name": name, "type": kind}
        if default is not None:
            entry["default"] = default
        self.parameters.append(entry)

    def state(self, name, clip, loop=True, speed=None):
        entry = {"name": name, "clip": clip, "loop": loop}
        if speed:
            entry["speed"] = speed
        self.states.append(entry)
        return name

    def go(self, source, target, when=(), exit_time=None, duration=FADE):
        sources = [source] if isinstance(source, str) else list(source)
        for s in sources:
            entry = {"from": s, "to": target}
            if when:
                entry["when"] = [w if isinstance(w, str) else {"parameter": w[0], "is": w[1]}
                                 for w in when]
            if exit_time is not None:
                entry["exit_time"] = exit_time
            entry["duration"] = duration
            self.transitions.append(entry)

    def then(self, source, target, duration=FADE):
        """Plays `source` to its end, then goes on to `target`."""
        self.go(source, target, exit_time=1.0, duration=duration)

    def data(self):
        return {"model": self.model, "parameters": self.parameters,
                "layers": [{"name": "Base", "default": "Idle", "states": self.states,
                            "transitions": self.transitions}]}


def common(graph):
    """What every character has: the home screen, being pleased or let down, and the drink
    with its reactions."""
    g = graph
    g.parameter("Idle", "bool", True)
    g.parameter("ChangeAnimHome", "bool", False)
    for name in COMMON_TRIGGERS:
        g.parameter(name, "trigger")
    g.state("Happy", "happy", loop=False)
    g.state("SadWhenChoice", "sad", loop=False)
    g.state("HomeWave", "home_wave")
    g.state("ChangeSkin", "change_skin", loop=False)
    g.state("Drink", "drink", loop=False)
    for trigger, (react, clip, settle, loop_clip) in RESULTS.items():
        g.state(react, clip, loop=False)
        g.state(settle, loop_clip)
        g.then(react, settle, SLOW)
    g.go("*", "Drink", ["Drink"], duration=SLOW)
    # Trying an outfit on keeps asking for a twirl every few seconds wherever the character
    # is: only a character at rest takes it.
    g.go(["Idle", "HomeWave"], "ChangeSkin", ["ChangeSkin"], duration=FADE)
    g.go("Idle", "HomeWave", [("ChangeAnimHome", True)], duration=SLOW)
    g.go("HomeWave", "Idle", [("ChangeAnimHome", False)], duration=SLOW)
    for trigger, (react, *_rest) in RESULTS.items():
        g.go("Drink", react, [trigger], exit_time=1.0, duration=FADE)
    g.then("Drink", "Idle")
    g.then("ChangeSkin", "Idle")


def results_from(graph, states, skip=()):
    """Reactions straight from resting (a partner's), or after a one-shot ends."""
    for trigger, (react, *_rest) in RESULTS.items():
        if trigger not in skip:
            graph.go(states, react, [trigger])


def play(graph, who):
    """The states and routes of the girl or the boy in the minigames."""
    g = graph
    for name in PLAY_TRIGGERS:
        g.parameter(name, "trigger")
    for name in PLAY_BOOLS:
        g.parameter(name, "bool", False)
    rests = [g.state("Idle", "idle"), g.state("MiniGame1Idle", "table_idle"),
             g.state("MiniGame1NIdle", "partner_idle"), g.state("MiniGame2Idle", "eyes_shut"),
             g.state("PlayerDrinkIdle", "mix"), g.state("DrinkGame1", "table_idle"),
             g.state("Minigame4_Idle", "toothpaste_idle")]
    common(g)
    g.state("Minigame3_Sence_Kiss", "sofa_kiss")
    g.state("MINIGAME3_IDLE_START", "kiss_wait")
    g.state("Minigame4_Start", "toothpaste_talk")
    g.state("Minigame5_Lie", "lie_sleep")

    # The blindfold.
    g.state("IdletoBlind", "to_blind", loop=False)
    g.state("BlindIdle", "blind_idle")
    # Blindfolded, the girl points at one of the fruits the boy holds up; the boy gropes for
    # one of the two trays on the table ("RightChoice" the one before him, at his right hand).
    g.state("RightChoice", "blind_point_right" if who == "girl" else "tray_take_near",
            loop=False)
    g.state("LeftChoice", "blind_point_left" if who == "girl" else "tray_take_far", loop=False)
    g.state("Blindfold_to_Idle", "from_blind", loop=False)
    blind = ["IdletoBlind", "BlindIdle", "RightChoice", "LeftChoice"]
    g.go("*", "IdletoBlind", ["IdletoBlind"], duration=FADE)
    g.then("IdletoBlind", "BlindIdle")
    g.go("*", "RightChoice", ["RightChoice"], duration=QUICK)
    g.go("*", "LeftChoice", ["LeftChoice"], duration=QUICK)
    g.then("RightChoice", "BlindIdle")
    g.then("LeftChoice", "BlindIdle")
    g.go(blind, "Blindfold_to_Idle", ["Blindfold_to_Idle"], duration=QUICK)
    # The band only ever comes off at the table, so she stays in its waiting pose: the home
    # idle would take the outfit twirl that has been asked for all along and turn her round.
    g.then("Blindfold_to_Idle", "MiniGame1Idle")
    # Sighted, the trigger only settles whoever has it back to rest.
    g.go(rests, "Idle", ["Blindfold_to_Idle"], duration=SLOW)

    # Pleased or let down: from resting and from the choices that lead to them.
    g.state("Refuse", "refuse", loop=False)
    g.go("*", "Refuse", ["Refuse"], duration=FADE)
    g.then("Refuse", "Idle")
    if who == "girl":
        g.state("Choice", "accept", loop=False)
        g.state("Offer", "offer")
        g.state("LookLeft", "glance_left")
        g.state("LookRight", "glance_right")
        g.go("MiniGame1NIdle", "Offer", ["Choice"], duration=SLOW)
        g.go([r for r in rests if r != "MiniGame1NIdle"] + ["Blindfold_to_Idle"], "Choice",
             ["Choice"], duration=QUICK)
        g.then("Choice", "Idle")
        g.go(["Offer", "LookRight"], "LookLeft", [("isLookLeft", True)], duration=SLOW)
        g.go(["Offer", "LookLeft"], "LookRight", [("IsLookRight", True)], duration=SLOW)
        g.go("LookLeft", "Offer", [("isLookLeft", False)], duration=SLOW)
        g.go("LookRight", "Offer", [("IsLookRight", False)], duration=SLOW)
        # His pick: she gloats or sighs, then waits in the partner's pose, where the next
        # turn's "Choice" offers the trays again.
        for trigger, (state, clip) in {"Happy": ("OfferHappy", "tray_gloat"),
                                       "SadWhenChoice": ("OfferSad", "tray_sigh")}.items():
            g.state(state, clip, loop=False)
            g.go(["Offer", "LookLeft", "LookRight"], state, [trigger], duration=QUICK)
            g.then(state, "MiniGame1NIdle", SLOW)
    else:
        g.state("HoldOne", "hold_one")
        g.state("Choice2", "hold_two")
        g.go(rests + ["Happy", "SadWhenChoice"], "HoldOne", ["Choice"], duration=SLOW)
        g.go("*", "Choice2", ["Choice2"], duration=SLOW)
        # Her pick comes while the fruits are still up: he reacts holding them, then, told
        # the round is over, puts his hands down into the waiting pose at the table.
        holding = ["HoldOne", "Choice2"]
        for trigger, (state, clip) in {"Happy": ("HoldHappy", "hold_happy"),
                                       "SadWhenChoice": ("HoldSad", "hold_sad")}.items():
            g.state(state, clip, loop=False)
            g.go(holding, state, [trigger], duration=QUICK)
            g.go(state, "MiniGame1NIdle", ["Blindfold_to_Idle"], exit_time=1.0, duration=SLOW)
            g.then(state, "MiniGame1NIdle", SLOW)
    choosing = ["Choice"] if who == "girl" else []
    open_states = rests + choosing + ["Refuse"]
    for state in ("Happy", "SadWhenChoice"):
        g.go(open_states, state, [state], duration=QUICK)
        # A result set with the feeling (a refused drink) plays once the feeling is done.
        for trigger, (react, *_rest) in RESULTS.items():
            g.go(state, react, [trigger], exit_time=1.0)
        g.then(state, "Idle")
    results_from(g, rests)

    # Getting a drink ready (the girl) and waiting for it with eyes shut (the boy).
    g.state("Lv2Start", "close_eyes", loop=False)
    g.state("ReactGood", "nervous", loop=False)
    g.state("ReactBad", "smug", loop=False)
    # Her tells come as "to do" triggers: the game waits 1.5 s before counting her idle.
    for trigger in ("Lv2Start", "ReactGood", "ReactBad"):
        g.go("*", trigger, [trigger], duration=FADE)
        g.then(trigger, "PlayerDrinkIdle")

    # The sofa, the kiss and the father's look.
    g.state("Mark", "startle", loop=False)
    g.state("SofaWorried", "sofa_worried")
    g.go("*", "Mark", ["Mark"], duration=QUICK)
    g.then("Mark", "SofaWorried")
    g.state("Kissing", "kiss")
    g.state("KissFast", "kiss_fast", loop=False)
    g.state("Caught", "caught", loop=False)
    g.state("Guilty", "guilty")
    g.state("Cheer", "react_very_good", loop=False)
    kissing = ["MINIGAME3_IDLE_START", "Kissing", "KissFast"]
    g.go("MINIGAME3_IDLE_START", "Kissing", [("kiss", True)], duration=QUICK)
    g.go(["Kissing", "KissFast"], "MINIGAME3_IDLE_START", [("kiss", False)], duration=SLOW)
    g.go("Kissing", "KissFast", ["KissFast"], duration=QUICK)
    g.then("KissFast", "Kissing", QUICK)
    g.go(kissing, "Caught", ["Lose"], duration=QUICK)
    g.then("Caught", "Guilty")
    g.go(kissing, "Cheer", ["Win"], duration=QUICK)
    g.then("Cheer", "Laughing", SLOW)

    # The toothpaste table.
    g.state("Smash", "squeeze", loop=False)
    g.go("*", "Smash", ["Smash"], duration=QUICK)
    g.then("Smash", "Minigame4_Idle")
    g.state("Pout", "sulk")
    g.state("Giggle", "giggle")
    g.go("Minigame4_Start", "Pout", ["EndGood"], duration=SLOW)
    g.go("Minigame4_Start", "Giggle", ["EndBad"], duration=SLOW)
    g.state("TakeGoodFood", "take_good", loop=False)
    g.state("TakeBadFood", "take_bad", loop=False)
    g.state("TakeItem", "take_gift", loop=False)
    g.state("HoldGift", "hold_gift")
    g.state("TakeCreamCake", "look_cake", loop=False)
    g.state("Sniff", "sniff")
    for trigger in ("TakeGoodFood", "TakeBadFood", "TakeItem", "TakeCreamCake"):
        g.go("*", trigger, [trigger], duration=FADE)
    g.then("TakeGoodFood", "Pleased", SLOW)
    for trigger in ("EndSpicy", "EndSour", "EndBad"):
        g.go("TakeBadFood", RESULTS[trigger][0], [trigger], exit_time=1.0)
    g.then("TakeBadFood", "Upset")
    g.then("TakeItem", "HoldGift", SLOW)
    g.then("TakeCreamCake", "Sniff", SLOW)
    if who == "girl":
        g.state("IceCreamCake", "sneak")
        g.state("SmashCreamCake", "smash_cake", loop=False)
        g.go("*", "IceCreamCake", ["IceCreamCake"], duration=SLOW)
        g.go("*", "SmashCreamCake", ["SmashCreamCake"], duration=QUICK)
        g.then("SmashCreamCake", "Laughing", SLOW)
    else:
        g.state("SmashCreamCake", "caked", loop=False)
        g.state("Creamed", "caked_loop")
        g.go("*", "SmashCreamCake", ["SmashCreamCake"], duration=QUICK)
        g.then("SmashCreamCake", "Creamed")
        g.state("IceCreamCake", "sneak")
        g.go("*", "IceCreamCake", ["IceCreamCake"], duration=SLOW)

    # Asleep on the bed.
    g.state("Draw", "lie_stir")
    g.state("EndDraw", "wake", loop=False)
    g.state("BackToSleep", "back_to_sleep", loop=False)
    g.state("WakeAngry", "wake_angry", loop=False)
    g.state("Cross", "angry_sitting")
    g.go("Minigame5_Lie", "Draw", [("Draw", True)], duration=SLOW)
    g.go("Draw", "Minigame5_Lie", [("Draw", False)], duration=SLOW)
    g.go(["Minigame5_Lie", "Draw"], "EndDraw", ["EndDraw"], duration=QUICK)
    g.go("EndDraw", "BackToSleep", ["Win"], exit_time=1.0, duration=FADE)
    g.go("EndDraw", "WakeAngry", ["Lose"], exit_time=1.0, duration=QUICK)
    g.then("BackToSleep", "Minigame5_Lie", SLOW)
    g.then("WakeAngry", "Cross")


def father(graph):
    g = graph
    g.parameter("IsWatching", "bool", False)
    g.parameter("Player_Win", "trigger")
    g.parameter("Player_Lose", "trigger")
    g.state("Idle", "father_away")
    common(g)
    g.state("Watching", "father_watch")
    g.state("Player_Lose", "father_caught", loop=False)
    g.state("Scolding", "father_angry")
    g.state("Player_Win", "father_fooled", loop=False)
    g.go("Idle", "Watching", [("IsWatching", True)], duration=0.6)
    g.go("Watching", "Idle", [("IsWatching", False)], duration=0.6)
    g.go("*", "Player_Lose", ["Player_Lose"], duration=QUICK)
    g.then("Player_Lose", "Scolding")
    g.go("*", "Player_Win", ["Player_Win"], duration=FADE)
    g.then("Player_Win", "Idle", SLOW)
    for state in ("Happy", "SadWhenChoice"):
        g.go("Idle", state, [state], duration=QUICK)
        g.then(state, "Idle")
    results_from(g, ["Idle"])


def graph_of(name):
    g = Graph(f"models/cast/{name}.glb")
    if name == "father":
        father(g)
    else:
        play(g, name)
    return g.data()


def write(folder, name):
    path = folder / f"{name}.json"
    path.write_text(json.dumps(graph_of(name), indent=1) + "\n")
    return path


# What the game asks of each character's animator: the states it plays, the triggers and the
# bools it sets. Every one must be in the graph.
COMMON_ASKED = {"triggers": COMMON_TRIGGERS, "bools": ["Idle", "ChangeAnimHome"],
                "states": ["Idle"]}
ASKED = {
    "girl": {
        "states": ["MiniGame1Idle", "MiniGame1NIdle", "PlayerDrinkIdle", "DrinkGame1",
                   "Minigame3_Sence_Kiss", "MINIGAME3_IDLE_START", "Minigame4_Start",
                   "Minigame5_Lie"],
        "triggers": ["IdletoBlind", "Blindfold_to_Idle", "RightChoice", "LeftChoice", "Refuse",
                     "Lv2Start", "ReactGood", "ReactBad", "Mark", "KissFast", "Win", "Lose",
                     "IceCreamCake", "SmashCreamCake", "EndDraw"],
        "bools": ["isLookLeft", "IsLookRight", "IsClickLeftRight", "kiss", "Draw"],
    },
    "boy": {
        "states": ["MiniGame1Idle", "MiniGame1NIdle", "MiniGame2Idle", "MINIGAME3_IDLE_START",
                   "Minigame4_Idle"],
        "triggers": ["Choice2", "IdletoBlind", "Blindfold_to_Idle", "RightChoice", "LeftChoice",
                     "KissFast", "Win", "Lose", "Smash", "TakeGoodFood", "TakeBadFood",
                     "TakeItem", "TakeCreamCake", "SmashCreamCake"],
        "bools": ["kiss"],
    },
    "father": {"states": [], "triggers": ["Player_Win", "Player_Lose"], "bools": ["IsWatching"]},
}
