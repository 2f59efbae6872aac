#!/usr/bin/env python3
"""Authoring tool: writes the menu side's window templates (main menu, level selection and its level
button, about, the two comics) and the menu scene into content/. Layouts live here so that buttons and
panels share one look; edit this file and run it again rather than editing the written JSON.

    python3 tools/ui/make_menu_windows.py [content-dir]

The canvas is 1920x1080 (height matched), y up; positions are from the anchor, in canvas units.
"""
import json
import os
import sys

INK = "#2b2f4aff"
CREAM = "#fff8ebff"
YELLOW = "#ffc93cff"
GREEN = "#4caf50ff"
BLUE = "#3b6fd1ff"
RED = "#e8553aff"
SLIDE = "event:/UI/ComicPageSlide"


def v(x, y):
    return {"x": x, "y": y}


def rt(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": v(0, 0), "anchorMax": v(1, 1), "sizeDelta": v(0, 0)}}
    return {"type": "RectTransform", "fields": {"anchorMin": v(*anchor), "anchorMax": v(*anchor), "pivot": v(*pivot),
                                                "anchoredPosition": v(*pos), "sizeDelta": v(*size)}}


def image(color="#ffffffff", sprite=None, raycast=False):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(t, size, color=INK, align="Center"):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": align, "color": color,
                                       "raycastTarget": False}}


def node(name, components, children=(), active=True):
    out = {"name": name}
    if not active:
        out["active"] = False
    out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def label(t, size, color="#ffffffff", pos=(0, 0), box=None):
    return node("Label", [rt(pos=pos, size=box or (1000, size * 1.6)), text(t, size, color)])


def picture(name, sprite, pos, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5), color="#ffffffff"):
    return node(name, [rt(pos=pos, size=size, anchor=anchor, pivot=pivot), image(color, sprite)])


def button(name, pos, size, color, caption, font, anchor=(0.5, 0.5), pivot=(0.5, 0.5), extra=(), children=(),
           active=True, caption_color="#ffffffff"):
    # A darker lip along the bottom edge; children draw over their parent and take no clicks.
    kids = [node("Lip", [rt(pos=(0, 0), size=(size[0], 12), anchor=(0.5, 0), pivot=(0.5, 0)), image("#00000038")]),
            label(caption, font, caption_color, box=size)]
    kids.extend(children)
    return node(name, [rt(pos=pos, size=size, anchor=anchor, pivot=pivot), image(color, raycast=True),
                       {"type": "Button"}] + list(extra), kids, active)


def close_button():
    return button("Close", (-40, -40), (130, 130), RED, "\u00d7", 96, anchor=(1, 1), pivot=(1, 1))


def window_root(name, window_type, fields, backdrop, children):
    components = [rt(stretch=True)]
    if backdrop:
        components.append(image(backdrop, raycast=True))  # takes the clicks meant for what lies below
    components.append({"type": window_type, "fields": fields})
    return node(name, components, children)


def main_menu():
    buttons = node("Buttons", [rt(pos=(0, -150), size=(700, 500))], [
        button("Play", (0, 150), (560, 150), GREEN, "Play", 84),
        button("Story", (-145, -20), (270, 110), BLUE, "Story", 52),
        button("About", (145, -20), (270, 110), BLUE, "About", 52,
               extra=[{"type": "OpenWindowButton", "fields": {"_windowID": "About"}}]),
        button("Exit", (0, -165), (400, 110), RED, "Exit", 52),
    ])
    title = node("Title", [rt(pos=(0, -70), size=(880, 264), anchor=(0.5, 1), pivot=(0.5, 1)), image(sprite="ui_title")],
                 [node("Name", [rt(pos=(0, 6), size=(800, 180)), text("TAMBLOR", 136, INK)])])
    tagline = node("Tagline", [rt(pos=(0, -350), size=(1400, 70), anchor=(0.5, 1), pivot=(0.5, 1)),
                               text("Turn the world. Land the crates. Reach the door.", 46, INK)])
    decor = [
        picture("Builder", "player_idle_0", (330, 120), (300, 300), anchor=(0, 0)),
        picture("Crate", "crate_red", (520, 90), (130, 130), anchor=(0, 0)),
        picture("Goose", "goose_idle_0", (-330, 110), (280, 280), anchor=(1, 0)),
        picture("Rival", "enemy_idle_0", (-560, 120), (240, 240), anchor=(1, 0)),
    ]
    how_to_button = node("HowToButton", [rt(pos=(60, 60), size=(220, 220), anchor=(0, 0), pivot=(0, 0)),
                                         image("#2f6fbfff", raycast=True), {"type": "Button"},
                                         {"type": "BlueprintButton",
                                          "fields": {"_selectButton": "HowToButton", "_uiToSet": "HowTo"}}],
                         [label("How to\nplay", 40, "#eaf4ff")])
    how_to = node("HowTo", [rt(stretch=True), image("#00000080", raycast=True),
                            {"type": "BlueprintButton", "fields": {"_selectButton": "HowTo/Panel/Back",
                                                                   "_uiToSet": "HowToButton"}}], [
        node("Panel", [rt(size=(1300, 760)), image("#2f6fbfff")], [
            node("Title", [rt(pos=(0, 300), size=(1100, 100)), text("How to play", 72, "#eaf4ff")]),
            picture("Wheel", "ui_wheel", (-430, 90), (200, 200)),
            node("Line1", [rt(pos=(-430, -60), size=(380, 120)), text("Drag the wheel\nor press \u2190 \u2192", 38, "#eaf4ff")]),
            picture("Crate", "crate_blue", (-50, 90), (150, 150)),
            picture("Blueprint", "blueprint_blue", (80, 90), (150, 150)),
            node("Line2", [rt(pos=(15, -60), size=(420, 120)), text("Land each crate\non its blueprint", 38, "#eaf4ff")]),
            picture("Door", "door_closed", (430, 90), (150, 200)),
            node("Line3", [rt(pos=(430, -60), size=(380, 120)), text("Then bring the\nbuilder home", 38, "#eaf4ff")]),
            node("Nail", [rt(pos=(0, -190), size=(1100, 60)), text("Tap a resting crate to nail it in place.", 38, YELLOW)]),
            button("Back", (0, -300), (320, 100), YELLOW, "Got it", 48, caption_color=INK),
        ]),
    ], active=False)
    question = node("QuitQuestion", [rt(stretch=True), image("#000000a0", raycast=True)], [
        node("Panel", [rt(size=(960, 460)), image(CREAM)], [
            node("Question", [rt(pos=(0, 100), size=(900, 110)), text("Leave Tamblor?", 72, INK)]),
            button("Yes", (-200, -100), (320, 120), RED, "Quit", 56),
            button("No", (200, -100), (320, 120), GREEN, "Stay", 56),
        ]),
    ], active=False)
    fields = {"_playButton": "Buttons/Play", "_exitButton": "Buttons/Exit", "_storyButton": "Buttons/Story",
              "_quitQuestion": "QuitQuestion", "_quitYesButton": "QuitQuestion/Panel/Yes",
              "_quitNoButton": "QuitQuestion/Panel/No", "_howToSheet": "HowTo"}
    return window_root("MainMenu", "MainMenuWindow", fields, None,
                       [title, tagline] + decor + [buttons, how_to_button, how_to, question])


def level_button():
    stars = node("Stars", [rt(pos=(0, -92), size=(260, 80))],
                 [picture(f"Star{i + 1}", "icon_star", (x, 0), (74, 74)) for i, x in enumerate((-82, 0, 82))])
    won = node("Won", [rt(pos=(-8, -8), size=(84, 84), anchor=(1, 1), pivot=(1, 1)), image(GREEN)],
               [node("Tick", [rt(size=(84, 84)), text("\u2713", 60, "#ffffffff")])], active=False)
    fields = {"_selectButton": "", "_levelNumberTXT": "Number", "_wonMark": "Won",
              "_stars": ["Stars/Star1", "Stars/Star2", "Stars/Star3"]}
    return node("LevelButton", [rt(size=(300, 300)), image(CREAM, raycast=True), {"type": "Button"},
                                {"type": "SelectLevelButton", "fields": fields}], [
        node("Band", [rt(pos=(0, -10), size=(300, 20), anchor=(0.5, 1), pivot=(0.5, 1)), image("#f6c667ff")]),
        node("Number", [rt(pos=(0, 30), size=(280, 160)), text("0", 128, INK)]),
        stars, won,
    ])


def select_level():
    fields = {"_closeButton": "Close", "_buttonsLevelsParent": "Levels", "_levelTemplate": "Windows/SelectLevel/LevelButton",
              "_nextPage": "Next", "_previousPage": "Previous"}
    return window_root("SelectLevel", "SelectLevelWindow", fields, "#1d2740fa", [
        node("Title", [rt(pos=(0, -80), size=(1200, 120), anchor=(0.5, 1), pivot=(0.5, 1)), text("Choose a level", 84, YELLOW)]),
        node("Levels", [rt(pos=(0, -20), size=(1460, 660)),
                        {"type": "GridLayoutGroup", "fields": {"cellSize": v(300, 300), "spacing": v(50, 50), "columns": 4}}]),
        button("Previous", (170, 0), (180, 180), YELLOW, "\u25c0", 90, anchor=(0, 0.5), caption_color=INK),
        button("Next", (-170, 0), (180, 180), YELLOW, "\u25b6", 90, anchor=(1, 0.5), caption_color=INK),
        close_button(),
    ])


def about():
    lines = ["A puzzle about turning the whole world", "", "Design, code, art and sound: the Tamblor team",
             "Built on SDL2 and Box2D", "", "Thank you for playing!"]
    info = node("AboutInfo", [rt(pos=(0, 0), size=(1300, 660), anchor=(0.5, 1), pivot=(0.5, 0)), image(CREAM)], [
        node("Name", [rt(pos=(0, 250), size=(1000, 150)), text("TAMBLOR", 120, RED)]),
        node("Lines", [rt(pos=(0, -60), size=(1100, 420)), text("\n".join(lines), 42, INK)]),
    ])
    geese = node("Geese", [rt(pos=(0, 40), size=(900, 200), anchor=(0.5, 0), pivot=(0.5, 0))], [
        picture("Goose1", "goose_idle_0", (-300, 0), (200, 200)),
        picture("Builder", "player_idle_0", (0, 0), (200, 200)),
        picture("Goose2", "goose_idle_1", (300, 0), (200, 200)),
    ])
    fields = {"_closeButton": "Close", "_geeseAnim": "Geese", "_aboutInfo": "AboutInfo", "_duration": 0.6,
              "_infoDuration": 1.2}
    return window_root("About", "AboutWindow", fields, "#2b3a55fa", [info, geese, close_button()])


# Comics: two panels over a caption on each page; later pages slide in over earlier ones.
LEFT, RIGHT, CAPTION = (-340, 150), (340, 150), (0, -270)
PANEL = (640, 400)
WIDE = (1320, 400)  # covers both panels of the page before


def item(name, pos, size, sprite, came_from, overlays=(), color="#ffffffff", frames=None, interval=0.12, speed=None):
    fields = {"_pageRef": SLIDE, "_fromDirection": v(*came_from)}
    if speed is not None:
        fields["_pageItemSpeed"] = speed
    components = [rt(pos=pos, size=size), image(color, sprite)]
    if frames:
        fields.update({"_frames": frames, "_interval": interval})
        components.append({"type": "AnimationFrame", "fields": fields})
    else:
        components.append({"type": "PageItem", "fields": fields})
    return node(name, components, overlays)


def caption(lines):
    return item("Caption", CAPTION, (1500, 220), None, (0, -700), color=INK, overlays=[
        node("Paper", [rt(size=(1480, 200)), image(CREAM)]),
        node("Words", [rt(size=(1420, 200)), text(lines, 46, INK)]),
    ])


def page(name, items):
    return node(name, [rt(stretch=True), {"type": "Page"}], items)


def comics(name, pages):
    fields = {"_closeButton": "Close", "_continueButton": "Continue", "_pagesParent": "Pages",
              "_pageItemSpeed": 0.6, "_pageItemTimeout": 0.35}
    close = close_button()
    close["active"] = False  # it appears after the last page
    return window_root(name, "ComicsWindow", fields, "#1b1e2eff", [
        node("Pages", [rt(stretch=True)], pages),
        node("Hint", [rt(pos=(40, 30), size=(900, 50), anchor=(0, 0), pivot=(0, 0)),
                      text("Space: faster / next    Esc: leave", 32, "#8f94b8ff", "Left")]),
        button("Continue", (-50, 40), (380, 110), YELLOW, "Continue \u25b6", 48, anchor=(1, 0), pivot=(1, 0),
               caption_color=INK),
        close,
    ])


def intro():
    return comics("Comics", [
        page("Page1", [
            item("Town", LEFT, PANEL, "comics_town", (-1500, 0),
                 [picture("Builder", "player_idle_0", (-190, -85), (170, 170))]),
            item("Plan", RIGHT, PANEL, "comics_blueprint", (1500, 0)),
            caption("This is Tamblor, the builder. He has a plan:\nthe tallest tower in town."),
        ]),
        page("Page2", [
            item("Storm", LEFT, PANEL, "comics_storm", (0, 900),
                 [picture("Rival", "enemy_idle_0", (200, -80), (170, 170))]),
            item("Mess", RIGHT, PANEL, "comics_site", (1500, 0),
                 [picture("Goose", "goose_idle_0", (-200, -95), (150, 150))]),
            caption("Overnight his rival spun the whole site round.\nCrates everywhere. And geese!"),
        ]),
        page("Page3", [
            item("Sheet", (0, 150), WIDE, "comics_blueprint", (0, 900)),
            item("Run", (-440, 150), (340, 340), "player_run_0", (-1500, 0),
                 frames=[f"player_run_{i}" for i in range(4)], interval=0.1),
            item("Wheel", (0, 150), (320, 320), "ui_wheel", (0, 900)),
            item("Crates", (440, 150), (420, 200), None, (1500, 0), color="#00000000", overlays=[
                picture("Red", "crate_red", (-140, 0), (130, 130)),
                picture("Blue", "crate_blue", (0, 0), (130, 130)),
                picture("Green", "crate_green", (140, 0), (130, 130)),
            ]),
            caption("Turn the world with the wheel and land every crate\non its blueprint. Then walk out of the door!"),
        ]),
    ])


def final():
    return comics("FinalComics", [
        page("Page1", [
            item("Yard", LEFT, PANEL, "comics_site", (-1500, 0)),
            item("Tower", RIGHT, PANEL, "comics_tower", (0, 900),
                 [picture("Builder", "player_idle_0", (-220, -100), (150, 150))]),
            caption("Twenty sites later every crate sits on its blueprint,\nand the tower stands."),
        ]),
        page("Page2", [
            item("Stuck", LEFT, PANEL, "comics_tower", (-1500, 0),
                 [picture("Rival", "enemy_concrete_0", (210, -100), (170, 170))]),
            item("Geese", RIGHT, (400, 400), "goose_idle_0", (1500, 0),
                 frames=["goose_idle_0", "goose_idle_1"], interval=0.3),
            caption("The rival is stuck in his own concrete.\nThe geese approve."),
        ]),
        page("Page3", [
            item("Party", (0, 150), WIDE, "comics_party", (0, 1100), [
                picture("Builder", "player_idle_0", (-160, -100), (200, 200)),
                picture("Goose", "goose_idle_0", (120, -110), (170, 170)),
            ]),
            item("Stars", (0, 470), (420, 130), None, (0, 700), color="#00000000", overlays=[
                picture(f"Star{i}", "icon_star", (x, 0), (120, 120)) for i, x in enumerate((-140, 0, 140))]),
            caption("The tower is finished. The End.\nThank you for playing Tamblor!"),
        ]),
    ])


def menu_scene():
    return {"name": "MainMenuScene", "nodes": [
        node("Backdrop", [rt(), {"type": "Canvas", "fields": {"referenceResolution": v(1920, 1080),
                                                              "matchWidthOrHeight": 1, "sortingOrder": -100}}],
             [node("Sky", [rt(stretch=True), image(sprite="background")])]),
    ]}


def write(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    templates = os.path.join(root, "templates", "Windows")
    write(templates, "MainMenu.json", main_menu())
    write(templates, "SelectLevel.json", select_level())
    write(templates, "SelectLevel/LevelButton.json", level_button())
    write(templates, "About.json", about())
    write(templates, "Comics.json", intro())
    write(templates, "FinalComics.json", final())
    write(os.path.join(root, "scenes"), "MainMenuScene.json", menu_scene())
    print("make_menu_windows: 6 window templates and the menu scene written")


if __name__ == "__main__":
    main()
