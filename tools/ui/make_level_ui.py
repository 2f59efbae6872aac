#!/usr/bin/env python3
"""Writes the level's window templates and HUD (content/templates/Windows/*.json, Level/UI/*.json).
Run from anywhere: python3 tools/ui/make_level_ui.py. The output is committed; edit here, not there."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_json import *  # noqa

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "templates")
GREEN, BLUE, RED, ORANGE, GREY = "#27ae60", "#2f80ed", "#eb5757", "#f2994a", "#8a93a6"
DIM = "#10122ab8"
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, MID_LEFT, MID_RIGHT = (0, 1), (1, 1), (0, 0), (1, 0), (0, 0.5), (1, 0.5)
MARGIN = 28


def window(name, window_type, fields, panel_size, panel_children, title, extra_children=None):
    """Full-screen dim that blocks the level, a panel inside the safe area, a title and a pop-in."""
    panel = node("Panel", [rect(size=panel_size), image("ui_panel"), comp("WindowAppear")],
                 [node("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -36), size=(panel_size[0] - 160, 110)),
                                 text(title, 72)])] + panel_children)
    return node(name, [stretch(), image(None, DIM, True), comp(window_type, **fields)],
                [node("SafeArea", [stretch(), comp("SafeArea")], [panel] + (extra_children or []))])


def close_button(panel_size):
    return icon_button("Close", "close", (-20, -20), (1, 1), (1, 1), size=(130, 130))


def pause_window():
    size = (900, 760)
    children = [
        node("Hint", [rect(pos=(0, 170), size=(760, 80)), text("The level waits for you.", 44, "#4a4f6a")]),
        label_button("Resume", "Resume", GREEN, (0, 40), size=(560, 140), font=60),
        label_button("Restart", "Restart", BLUE, (0, -130), size=(560, 130)),
        label_button("Exit", "Main menu", RED, (0, -290), size=(560, 130)),
    ]
    return window("Pause", "PauseMenuWindow", {
        "_restartButton": "SafeArea/Panel/Restart", "_exitButton": "SafeArea/Panel/Exit",
        "_resumeButton": "SafeArea/Panel/Resume"}, size, children, "Paused")


def slider(name, pos, width, lo, hi, value, whole=False, extra=None):
    return node(name, [rect(pos=pos, size=(width, 120)), image(None, "#00000000", True),
                       comp("Slider", minValue=lo, maxValue=hi, value=value, wholeNumbers=whole,
                            fillRect="./Track/Fill", handleRect="./Handle")] + (extra or []),
                [node("Track", [rect((0, 0.5), (1, 0.5), size=(0, 36)), image("ui_track", "#c9cedb", False)],
                      [node("Fill", [rect((0, 0), (0, 1), size=(0, 0)), image("ui_track", "#ffcc1a", False)])]),
                 node("Handle", [rect((0, 0.5), pivot=(0.5, 0.5), size=(96, 96)), image("ui_knob", None, False)])])


def row_label(name, label, pos):
    return node(name, [rect((0, 1), pivot=(0, 0.5), pos=pos, size=(300, 100)), text(label, 46, align="Left")])


def setting_switch(key, y, x):
    return node(key + "Switch", [rect((0, 1), pivot=(0, 0.5), pos=(x, y), size=(220, 120)),
                                 image("ui_button", GREY), comp("Button", transition="ColorTint"),
                                 comp("SettingSwitch", _label="./Label", _knob="./Knob")] + button_sounds(),
                [node("Knob", [rect((0, 0.5), pivot=(0, 0.5), size=(104, 104)), image("ui_knob", None, False)]),
                 node("Label", [stretch(), text("Off", 40, "#ffffff")])])


def settings_window():
    size = (1640, 960)
    left_x, right_x, top, step = 60, 860, -210, 150
    volumes = []
    for i, (key, label, kind) in enumerate([("Master", "Volume", "Master"), ("Music", "Music", "Music_Channel"),
                                            ("Ambience", "Ambience", "Ambience"), ("Effects", "Effects", "SFX")]):
        y = top - i * step
        volumes.append(row_label(key + "Label", label, (left_x, y)))
        s = slider(key + "Slider", (0, 0), 400, 0, 1, 1, extra=[comp("VolumeSlider", _volumeType=kind)])
        s["components"][0] = rect((0, 1), pivot=(0, 0.5), pos=(left_x + 300, y), size=(400, 120))
        volumes.append(s)
    sound = node("Sound", [stretch(), comp("SoundSettingsContainerView", _masterVolumeSlider="./MasterSlider",
                                           _musicVolumeSlider="./MusicSlider", _ambienceVolumeSlider="./AmbienceSlider",
                                           _sfxVolumeSlider="./EffectsSlider")], volumes)
    wheel = slider("WheelSlider", (0, 0), 300, 0, 120, 40, whole=True)
    wheel["components"][0] = rect((0, 1), pivot=(0, 0.5), pos=(right_x + 340, top), size=(260, 120))
    sensitivity = node("Sensitivity", [stretch(), comp("SensitivitySettings", _levelUIRaycastSlider="./WheelSlider",
                                                       _levelUIRaycastText="./WheelValue")],
                       [row_label("WheelLabel", "Wheel reach", (right_x, top)), wheel,
                        node("WheelValue", [rect((0, 1), pivot=(0, 0.5), pos=(right_x + 630, top), size=(120, 100)),
                                            text("40", 46)])])
    switches = []
    for i, (key, label) in enumerate([("Haptics", "Vibration"), ("ReducedMotion", "Less motion"),
                                      ("LeftHanded", "Left-handed")]):
        y = top - (i + 1) * step
        switches.append(row_label(key + "Label", label, (right_x, y)))
        switches.append(setting_switch(key, y, right_x + 330))
    comfort = node("Comfort", [stretch(), comp("ComfortSettingsView", _hapticsSwitch="./HapticsSwitch",
                                               _reducedMotionSwitch="./ReducedMotionSwitch",
                                               _leftHandedSwitch="./LeftHandedSwitch")], switches)
    # The player's analytics choice, under its own key (the switch stores it itself).
    analytics_y = top - 4 * step
    analytics = node("Analytics", [stretch(), comp("AnalyticsSettingView", _switch="./AnalyticsSwitch")],
                     [row_label("AnalyticsLabel", "Send stats", (right_x, analytics_y)),
                      setting_switch("Analytics", analytics_y, right_x + 330)])
    return window("Settings", "SettingsWindow", {
        "_closeButton": "SafeArea/Panel/Close", "_soundSettingsContainer": "SafeArea/Panel/Sound",
        "_sensitivitySettings": "SafeArea/Panel/Sensitivity", "_comfortSettings": "SafeArea/Panel/Comfort"},
        size, [sound, sensitivity, comfort, analytics, close_button(size)], "Settings")


def hud():
    items = [
        # A dark plate keeps the white counters readable over clouds and the sun.
        node("InfoPlate", [rect(TOP_LEFT, pivot=(0, 1), pos=(MARGIN - 14, -MARGIN + 14), size=(330, 310)),
                           image("ui_plate", "#1b1d2e80", False)]),
        node("LevelNumber", [rect(TOP_LEFT, pivot=(0, 1), pos=(MARGIN, -MARGIN), size=(380, 80)),
                             text("Level", 60, "#ffffff", "Left")]),
        node("Coins", [rect(TOP_LEFT, pivot=(0, 1), pos=(MARGIN, -120), size=(380, 80))],
             [node("Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(76, 76)), image("icon_coin", None, False)]),
              node("Amount", [rect((0, 0.5), pivot=(0, 0.5), pos=(96, 0), size=(280, 80)),
                              text("0", 56, "#ffffff", "Left")])]),
        node("Stars", [rect(TOP_LEFT, pivot=(0, 1), pos=(MARGIN, -214), size=(380, 76)),
                       comp("LevelStarsUI", _starTemplate="Level/UI/StarIcon")]),
        node("NailHint", [rect(MID_LEFT, pivot=(0, 0.5), pos=(MARGIN, 40), size=(380, 200)), comp("CanvasGroup", alpha=0,
                                                                                                 blocksRaycasts=False)],
             [node("Back", [stretch(), image("ui_panel", "#ffffffe0", False)]),
              node("Icon", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(84, 84)), image("icon_nail", None, False)]),
              node("Text", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 14), size=(350, 90)),
                            text("Tap the crate\nto nail it", 36)])]),
        icon_button("RestartButton", "restart", (MARGIN, MARGIN), BOTTOM_LEFT, (0, 0)),
        icon_button("SkipButton", "skip", (MARGIN + 140, MARGIN), BOTTOM_LEFT, (0, 0)),
        icon_button("PauseButton", "pause", (-MARGIN, -MARGIN), TOP_RIGHT, (1, 1)),
        icon_button("SettingsButton", "settings", (-MARGIN - 140, -MARGIN), TOP_RIGHT, (1, 1)),
        icon_button("HomeButton", "home", (-MARGIN - 280, -MARGIN), TOP_RIGHT, (1, 1)),
    ]
    mirrored = ["SafeArea/" + n["name"] for n in items]
    return node("HUD", [rect(), comp("Canvas", referenceResolution={"x": 1920, "y": 1080}, matchWidthOrHeight=1,
                                     sortingOrder=-10),
                        comp("PlayerHUD", _nailUI="SafeArea/NailHint", _restartButton="SafeArea/RestartButton",
                             _homeButton="SafeArea/HomeButton", _settingsButton="SafeArea/SettingsButton",
                             _skipLevelButton="SafeArea/SkipButton", _fadeTime=0.25, _maxIntencity=1.0,
                             _starsDisplay="SafeArea/Stars", _levelNumber="SafeArea/LevelNumber",
                             _coinsAmount="SafeArea/Coins/Amount"),
                        comp("HandednessLayout", _mirrored=mirrored)],
                [node("SafeArea", [stretch(), comp("SafeArea")], items)])


JOKES = [
    "The crane operator says hi.",
    "Measure twice, nail once.",
    "Safety helmets: now in builder size.",
    "The blueprint was upside down. Again.",
    "Lunch break is in five minutes.",
]


def end_buttons(primary, primary_label, primary_color, secondary, secondary_label, secondary_color,
                secondary_interactable=True):
    y = -270
    return [
        label_button(secondary, secondary_label, secondary_color, (-330, y), size=(300, 130), font=46,
                     interactable=secondary_interactable),
        label_button(primary, primary_label, primary_color, (0, y), size=(320, 140), font=52),
        label_button("Exit", "Menu", RED, (330, y), size=(300, 130), font=46),
    ]


def win_window():
    size = (1100, 820)
    slots = []
    for i in range(3):
        slots.append(node(f"Star{i + 1}", [rect(pos=((i - 1) * 170, 150 + (20 if i == 1 else 0)), size=(150, 150)),
                                           image("icon_star", "#3a3f5c80", False),
                                           comp("WinScreenStarAnimator", _fullStar="./Full")],
                          [node("Full", [stretch(), image("icon_star", None, False)], active=False)]))
    children = slots + [
        node("Time", [rect(pos=(0, 40), size=(900, 70)), text("Level time - 0:00!", 48)]),
        node("Reward", [rect(pos=(0, -30), size=(900, 70)), text("+ 0 coins", 48, "#b7791f")]),
        node("Joke", [rect(pos=(0, -120), size=(960, 80)), text("", 36, "#4a4f6a")]),
    ] + end_buttons("Continue", "Next", GREEN, "Restart", "Again", BLUE)
    return window("WinWindow", "WinWindow", {
        "_restartButton": "SafeArea/Panel/Restart", "_exitButton": "SafeArea/Panel/Exit",
        "_jokeText": "SafeArea/Panel/Joke", "_jokeMassenge": JOKES, "_continueButton": "SafeArea/Panel/Continue",
        "_levelCompleteTime": "SafeArea/Panel/Time", "_rewardDisplay": "SafeArea/Panel/Reward",
        "_starsAnimators": ["SafeArea/Panel/Star1", "SafeArea/Panel/Star2", "SafeArea/Panel/Star3"]},
        size, children, "Level complete!")


def lose_window():
    size = (1100, 760)
    children = [
        node("Reason", [rect(pos=(0, 130), size=(960, 90)), text("", 50, RED)]),
        node("Joke", [rect(pos=(0, 20), size=(960, 80)), text("", 36, "#4a4f6a")]),
        node("SkipHint", [rect(pos=(0, -110), size=(960, 60)),
                          text("Skip opens after a few more tries.", 32, "#6b7190")]),
    ] + end_buttons("Restart", "Try again", GREEN, "Skip", "Skip", ORANGE, secondary_interactable=False)
    # The three death reasons, in DeathReason order: HeavyTool, Enemy, Falling.
    reasons = ["A falling tool knocked you out!", "The rival builder got you!", "That was a long way down!"]
    return window("LoseWindow", "LoseWindow", {
        "_restartButton": "SafeArea/Panel/Restart", "_exitButton": "SafeArea/Panel/Exit",
        "_jokeText": "SafeArea/Panel/Joke", "_jokeMassenge": JOKES, "_deathReasonText": "SafeArea/Panel/Reason",
        "_skipBtn": "SafeArea/Panel/Skip", "_reasonText": reasons}, size, children, "Ouch!")


def purchase_window(name, window_type, title, icon):
    size = (1040, 700)
    children = [
        node("Icon", [rect(pos=(-360, 90), size=(170, 170)), image("icon_" + icon, None, False)]),
        node("Message", [rect(pos=(90, 90), size=(720, 200)), text("", 44)]),
        node("Price", [rect(pos=(0, -30), size=(300, 90))],
             [node("Coin", [rect((0, 0.5), pivot=(0, 0.5), size=(84, 84)), image("icon_coin", None, False)]),
              node("Amount", [rect((0, 0.5), pivot=(0, 0.5), pos=(104, 0), size=(190, 90)),
                              text("0", 60, align="Left")])]),
        node("NotEnough", [rect(pos=(0, -105), size=(900, 60)), text("Not enough coins", 40, RED)], active=False),
        label_button("Buy", "Buy", GREEN, (0, -205), size=(420, 140), font=56),
        close_button(size),
    ]
    return window(name, window_type, {
        "_closeButton": "SafeArea/Panel/Close", "_purchaseItems": "SafeArea/Panel/Buy",
        "_price": "SafeArea/Panel/Price/Amount", "_message": "SafeArea/Panel/Message",
        "_notEnoughCoins": "SafeArea/Panel/NotEnough"}, size, children, title)


def boosters():
    puller = node("PullerButton", [rect(MID_RIGHT, pivot=(1, 0.5), pos=(-MARGIN - 60, 150), size=(150, 150)),
                                   image("icon_puller"), comp("Button", transition="ColorTint", interactable=False)]
                  + button_sounds(),
                  [node("Amount", [rect((1, 1), pivot=(0.5, 0.5), pos=(-10, -10), size=(84, 60)),
                                   image("ui_badge", "#ffcc1a", False)],
                        [node("Label", [stretch(), text("0", 38)])], active=False),
                   node("Price", [rect((1, 1), pivot=(0.5, 0.5), pos=(-10, -10), size=(84, 60)),
                                  image("ui_badge", "#ffffff", False)],
                        [node("Coin", [rect(size=(44, 44)), image("icon_coin", None, False)])])])
    return node("Boosters", [rect(), comp("Canvas", referenceResolution={"x": 1920, "y": 1080}, matchWidthOrHeight=1,
                                          sortingOrder=-5),
                             comp("BoostersHUD", _pullingModeBtn="SafeArea/PullerButton",
                                  _pullersAmountUI="SafeArea/PullerButton/Amount",
                                  _pullersPriceUI="SafeArea/PullerButton/Price"),
                             comp("HandednessLayout", _mirrored=["SafeArea/PullerButton"])],
                [node("SafeArea", [stretch(), comp("SafeArea")], [puller])])


def star_icon():
    return node("StarIcon", [rect((0, 0.5), pivot=(0, 0.5), size=(72, 72)), image("icon_star", None, False)])


def main():
    os.makedirs(os.path.join(ROOT, "Level", "UI"), exist_ok=True)
    write(os.path.join(ROOT, "Windows", "Pause.json"), pause_window())
    write(os.path.join(ROOT, "Windows", "Settings.json"), settings_window())
    write(os.path.join(ROOT, "Level", "UI", "HUD.json"), hud())
    write(os.path.join(ROOT, "Level", "UI", "StarIcon.json"), star_icon())
    write(os.path.join(ROOT, "Level", "UI", "Boosters.json"), boosters())
    write(os.path.join(ROOT, "Windows", "Win.json"), win_window())
    write(os.path.join(ROOT, "Windows", "Lose.json"), lose_window())
    write(os.path.join(ROOT, "Windows", "PurchaseNails.json"),
          purchase_window("PurchaseNails", "PurchaseNailsWindow", "Extra nails", "nail"))
    write(os.path.join(ROOT, "Windows", "PurchasePullers.json"),
          purchase_window("PurchasePullers", "PurchaseNailPullersWindow", "Nail pullers", "puller"))


if __name__ == "__main__":
    main()
