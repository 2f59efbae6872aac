"""Clips of the player and the enemy: one list of poses per animator state."""
SPEED = '<g opacity="0.55">' + "".join(
    f'<path d="M {x} {y} L {x + l} {y}" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
    for x, y, l in ((4, 40, 14), (2, 54, 18), (6, 68, 12))) + "</g>"

RUN = [
    {"lean": 12, "legs": [(-35, -10), (40, 10)], "arms": [(35, 95), (-40, -5)]},
    {"lean": 12, "y": 55, "legs": [(-5, -45), (12, 2)], "arms": [(5, 60), (-5, 40)]},
    {"lean": 12, "legs": [(40, 10), (-35, -10)], "arms": [(-40, -5), (35, 95)]},
    {"lean": 12, "y": 55, "legs": [(12, 2), (-5, -45)], "arms": [(-5, 40), (5, 60)]},
]
FALL = [
    {"face": "surprised", "legs": [(-25, -35), (30, 40)], "arms": [(-150, -120), (200, 230)], "headTilt": -8},
    {"face": "surprised", "legs": [(-30, -20), (25, 50)], "arms": [(-170, -210), (215, 190)], "headTilt": -4},
]
DIE = [
    {"face": "surprised", "lean": -15, "arms": [(-150, -170), (205, 215)], "hat": (-16, 4, -35)},
    {"face": "surprised", "lean": -15, "spin": -45, "arms": [(-150, -120), (210, 230)], "hat": (-10, 12, -70)},
    {"face": "dead", "spin": -90, "y": 60, "legs": [(0, 0), (10, 5)], "arms": [(60, 40), (90, 80)], "hat": (20, -30, -100)},
    {"face": "dead", "spin": -90, "y": 62, "legs": [(0, 0), (10, 5)], "arms": [(60, 30), (90, 90)], "hat": (22, -30, -100)},
]
CONCRETE = [
    {"concrete": True, "face": "surprised", "arms": [(-150, -130), (150, 130)]},
    {"concrete": True, "face": "blink", "arms": [(-150, -130), (150, 130)]},
]

PLAYER = {
    "Idle": (4, True, [
        {"arms": [(-6, -2), (6, 2)], "legs": [(-4, -2), (4, 2)]},
        {"y": 59, "arms": [(-8, -4), (8, 4)], "legs": [(-4, -2), (4, 2)]},
        {"arms": [(-6, -2), (6, 2)], "legs": [(-4, -2), (4, 2)]},
        {"y": 59, "arms": [(-8, -4), (8, 4)], "legs": [(-4, -2), (4, 2)], "face": "blink"},
    ]),
    "Run": (12, True, RUN),
    "Jump": (10, False, [
        {"y": 66, "lean": 15, "legs": [(70, -20), (75, -10)], "arms": [(-40, -20), (-30, -10)], "face": "effort"},
        {"y": 56, "legs": [(-15, -25), (5, -5)], "arms": [(-160, -175), (200, 205)]},
        {"y": 54, "legs": [(60, -10), (70, 0)], "arms": [(-60, -20), (110, 90)]},
    ]),
    "Die": (8, False, DIE),
    "Slide": (6, True, [
        {"y": 62, "lean": -28, "legs": [(75, 85), (80, 90)], "arms": [(-60, -30), (-45, -20)], "face": "surprised", "lines": SPEED},
        {"y": 63, "lean": -30, "legs": [(78, 88), (84, 92)], "arms": [(-65, -35), (-50, -25)], "face": "surprised", "lines": SPEED},
    ]),
    "Roll": (12, True, [
        {"y": 62, "lean": 35, "legs": [(120, -20), (130, -10)], "arms": [(70, 150), (80, 160)], "face": "effort", "spin": a}
        for a in (0, 90, 180, 270)
    ]),
    "Landing": (12, False, [
        {"squash": 0.78, "legs": [(60, -40), (70, -30)], "arms": [(60, 80), (70, 100)], "face": "effort"},
        {"squash": 0.9, "legs": [(30, -20), (40, -15)], "arms": [(40, 60), (50, 70)]},
        {"legs": [(-4, -2), (4, 2)], "arms": [(-6, -2), (6, 2)]},
    ]),
    "Fall": (8, True, FALL),
    "Concrete": (3, True, CONCRETE),
    "Attack": (12, False, [
        {"lean": -5, "arms": [(-20, -10), (215, 240)], "prop": "hammer", "propAngle": -75, "face": "effort"},
        {"x": 42, "lean": 12, "arms": [(-30, -20), (95, 95)], "prop": "hammer", "propAngle": 90, "face": "effort"},
        {"lean": 18, "arms": [(-30, -20), (45, 30)], "prop": "hammer", "propAngle": 150},
    ]),
    "Push": (8, True, [
        {"lean": 30, "legs": [(-35, -30), (15, 0)], "arms": [(80, 95), (85, 100)], "face": "effort"},
        {"lean": 30, "y": 57, "legs": [(-20, -25), (-5, -20)], "arms": [(80, 95), (85, 100)], "face": "effort"},
        {"lean": 30, "legs": [(15, 0), (-35, -30)], "arms": [(85, 100), (80, 95)], "face": "effort"},
        {"lean": 30, "y": 57, "legs": [(-5, -20), (-20, -25)], "arms": [(85, 100), (80, 95)], "face": "effort"},
    ]),
    "Nail": (10, False, [
        {"lean": 10, "arms": [(-10, -5), (215, 240)], "prop": "hammer", "propAngle": -70, "face": "effort"},
        {"lean": 15, "arms": [(-10, -5), (125, 115)], "prop": "hammer", "propAngle": 55, "face": "effort"},
        {"lean": 20, "arms": [(-10, -5), (65, 45)], "prop": "hammer", "propAngle": 135, "face": "effort"},
        {"lean": 20, "y": 59, "arms": [(-10, -5), (62, 40)], "prop": "hammer", "propAngle": 140},
    ]),
}

ENEMY = {
    "Idle": (4, True, [
        {"face": "angry", "arms": [(-10, 20), (10, 40)]},
        {"face": "angry", "y": 59, "arms": [(-12, 18), (12, 45)]},
    ]),
    "Run": (12, True, [dict(p, face="angry") for p in RUN]),
    "Fall": (8, True, FALL),
    "Attack": (10, False, [
        {"face": "angry", "lean": -5, "arms": [(-20, -10), (215, 240)], "prop": "wrench", "propAngle": -70},
        {"x": 42, "face": "effort", "lean": 14, "arms": [(-30, -20), (95, 95)], "prop": "wrench", "propAngle": 90},
        {"x": 44, "face": "angry", "lean": 18, "arms": [(-30, -20), (45, 30)], "prop": "wrench", "propAngle": 150},
    ]),
    "Die": (8, False, DIE[:1] + DIE[1:]),
    "Concrete": (3, True, CONCRETE),
}
