"""Writes a level map in Tiled's JSON format from a picture in text, so a level is a few lines of data.

Picture legend (one character a tile, rows top to bottom):
    #  ground (solid)          =  steel (solid)        .  space
    b r g y p   a crate of kind Blue, Red, Green, Yellow, Purple, resting on the tile
    B R G Y P   a blueprint position of that kind
    D  the exit door, standing on this tile's floor (it is 2.5 tiles high); the builder spawns in it
    S  the builder's spawn point alone (its feet on this tile's floor)
    *  a star     o  a coin     H  a hammer     W  a wrench     A  an anvil
    E  the rival, standing on this tile's floor      O  a goose
    M  the mixer (its top-left tile; it is 2 x 2)    L  a concrete pool (its left tile; it is 2 wide)
A door placed any other way (hanging from a ceiling) goes in by `door(x, y, rotation)`.
The level's own nail budget and pullers (map properties `nails`, `pullers`) are given by `nails=` and
`pullers=`; without them the game's balance record decides.
"""
import json

TILE = 32
KINDS = {"b": "Blue", "r": "Red", "g": "Green", "y": "Yellow", "p": "Purple"}
SOLID = {"#": 1, "=": 3}
PROPS = {"H": "Hammer", "W": "Wrench", "A": "Anvil"}


class MapBuilder:
    def __init__(self, picture, title, nails=None, pullers=None):
        rows = [r for r in picture.strip("\n").split("\n")]
        self.height = len(rows)
        self.width = max(len(r) for r in rows)
        self.rows = [r.ljust(self.width, ".") for r in rows]
        self.title = title
        self.nails = nails
        self.pullers = pullers
        self.next_id = 1
        self.layers = {"Puzzle": [], "Spawns": [], "BlueprintPositions": [], "Collectables": [], "Props": [],
                       "EnemySpawnPoints": []}
        self.counts = {}
        self._read()

    def _object(self, layer, cls, x, y, w=TILE, h=TILE, name="", props=None, point=False):
        o = {"height": 0 if point else h, "id": self.next_id, "name": name, "rotation": 0, "type": cls,
             "visible": True, "width": 0 if point else w, "x": x, "y": y}
        if point:
            o["point"] = True
        if props:
            o["properties"] = [{"name": k, "type": "int" if isinstance(v, int) else "string", "value": v}
                               for k, v in props.items()]
        self.next_id += 1
        self.layers[layer].append(o)
        return o

    def _numbered(self, cls, kind):
        n = self.counts.get((cls, kind), 0)
        self.counts[(cls, kind)] = n + 1
        return n

    def _read(self):
        positions = 0
        for ty, row in enumerate(self.rows):
            for tx, ch in enumerate(row):
                x, y = tx * TILE, ty * TILE
                if ch in KINDS:
                    kind = KINDS[ch]
                    n = self._numbered("Crate", None)
                    self._object("Puzzle", "Crate", x, y, name=f"{kind}Crate{n}", props={"kind": kind, "objectID": n})
                elif ch.lower() in KINDS and ch.isupper():
                    kind = KINDS[ch.lower()]
                    self._object("BlueprintPositions", "BlueprintPosition", x, y,
                                 props={"kind": kind, "objectID": positions, "_positionID": str(positions)})
                    positions += 1
                elif ch == "D":
                    self._object("Props", "ExitDoor", x, y + TILE - 80, h=80, name="ExitDoor")
                    # A map with its own spawn point keeps the builder there.
                    if "S" not in "".join(self.rows):
                        self._object("Spawns", "PlayerSpawn", x + TILE / 2, y + TILE * 0.2, name="PlayerSpawn", point=True)
                elif ch == "S":
                    self._object("Spawns", "PlayerSpawn", x + TILE / 2, y + TILE * 0.2, name="PlayerSpawn", point=True)
                elif ch == "*":
                    self._object("Collectables", "Star", x, y, name=f"Star{self._numbered('Star', None)}")
                elif ch == "o":
                    self._object("Collectables", "Coin", x, y, name=f"Coin{self._numbered('Coin', None)}")
                elif ch == "E":
                    self._object("EnemySpawnPoints", "EnemySpawn", x + TILE / 2, y + TILE * 0.4,
                                 name=f"EnemySpawn{self._numbered('E', None)}", point=True)
                elif ch == "O":
                    self._object("Props", "Goose", x, y, name=f"Goose{self._numbered('O', None)}")
                elif ch == "M":
                    self._object("Props", "Mixer", x, y, w=2 * TILE, h=2 * TILE, name="Mixer")
                elif ch == "L":
                    self.pool(tx, ty)
                elif ch in PROPS:
                    self._object("Props", PROPS[ch], x, y, name=f"{PROPS[ch]}{self._numbered(ch, None)}")
                elif ch not in SOLID and ch != ".":
                    raise ValueError(f"row {ty} column {tx}: unknown tile '{ch}'")

    def pool(self, tile_x, tile_y):
        """A concrete pool filling the two-wide pit whose left tile is this one (for a pool under a
        position, where the picture has no room for the L)."""
        self._object("Props", "ConcretePool", tile_x * TILE, tile_y * TILE + TILE * 0.1, w=2 * TILE, h=TILE * 0.9,
                     name=f"ConcretePool{self._numbered('L', None)}")
        return self

    def solid(self, tile_x, tile_y):
        """Ground on this tile, under an object the picture shows there (the mixer's top-left tile)."""
        row = self.rows[tile_y]
        self.rows[tile_y] = row[:tile_x] + "#" + row[tile_x + 1:]
        return self

    def door(self, tile_x, tile_y, rotation):
        """The exit door with its box's Tiled origin (top-left before turning) at this map point."""
        o = self._object("Props", "ExitDoor", tile_x * TILE, tile_y * TILE, h=80, name="ExitDoor")
        o["rotation"] = rotation
        return self

    def properties(self):
        props = [{"name": "title", "type": "string", "value": self.title}]
        for name, value in (("nails", self.nails), ("pullers", self.pullers)):
            if value is not None:
                props.append({"name": name, "type": "int", "value": int(value)})
        return props

    def ground(self):
        return [SOLID.get(ch, 0) for row in self.rows for ch in row]

    def tiled(self):
        layers = [{"data": self.ground(), "height": self.height, "id": 1, "name": "Ground", "opacity": 1,
                   "type": "tilelayer", "visible": True, "width": self.width, "x": 0, "y": 0}]
        # A room without a rival keeps the layer empty: no warning.
        groups = list(self.layers.items())
        for i, (name, objects) in enumerate(groups, start=2):
            layers.append({"draworder": "topdown", "id": i, "name": name, "objects": objects, "opacity": 1,
                           "type": "objectgroup", "visible": True, "x": 0, "y": 0})
        return {"compressionlevel": -1, "height": self.height, "infinite": False, "layers": layers,
                "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id, "orientation": "orthogonal",
                "properties": self.properties(),
                "renderorder": "right-down", "tiledversion": "1.10.2", "tileheight": TILE,
                "tilesets": [{"firstgid": 1, "source": "Ground.tsj"}], "tilewidth": TILE, "type": "map",
                "version": "1.10", "width": self.width}

    def write(self, path):
        with open(path, "w", encoding="utf-8") as f:
            json.dump(self.tiled(), f, indent=1)
            f.write("\n")
