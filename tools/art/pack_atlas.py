#!/usr/bin/env python3
"""Packs every SVG picture under a folder into one atlas: a JSON index plus PNG pages at 1x and 2x.

Each source SVG is one picture; its width and height (in 1x pixels) are its size. Optional attributes
on the root element:
  data-pivot="x y"   pivot in fractions from the bottom-left (default "0.5 0.5")
  data-bleed="n"     the picture's art reaches n pixels past its edges; the packer keeps that margin so
                     tiles drawn edge to edge show no seams when filtered
  data-opaque="1"    every pixel is opaque (tiles, backgrounds): drawn without blending, which is faster
The sprite's name is its path under the folder without ".svg", with "/" turned into "_".

All pictures are placed in one composed SVG (shelf packing, tallest first) which rsvg-convert
rasterises once per scale, so nothing is rasterised at run time.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
PADDING = 3  # transparent pixels (at 1x) between pictures, so linear filtering never picks up a neighbour
MAX_WIDTH = 2048


def fail(path, why):
    sys.exit(f"pack_atlas: {path}: {why}")


def number(text, path, field):
    m = re.fullmatch(r"\s*([0-9.]+)\s*(px)?\s*", text or "")
    if not m:
        fail(path, f"attribute '{field}' must be a plain pixel size, not {text!r}")
    return float(m.group(1))


def read_source(path, name):
    text = open(path, encoding="utf-8").read()
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        fail(path, f"not valid XML: {e}")
    if root.tag != f"{{{SVG_NS}}}svg":
        fail(path, "root element is not <svg> in the SVG namespace")
    w = number(root.get("width"), path, "width")
    h = number(root.get("height"), path, "height")
    if w <= 0 or h <= 0 or w > 1024 or h > 1024:
        fail(path, "width and height must be between 1 and 1024")
    vb = root.get("viewBox") or f"0 0 {w:g} {h:g}"
    pivot = [float(v) for v in (root.get("data-pivot") or "0.5 0.5").split()]
    if len(pivot) != 2:
        fail(path, "data-pivot must be two numbers")
    bleed = int(root.get("data-bleed") or 0)
    opaque = root.get("data-opaque") == "1"
    # Ids are made unique per picture, since all pictures end up in one document.
    prefix = re.sub(r"[^A-Za-z0-9]", "_", name) + "__"
    inner = text[text.index(">", text.index("<svg")) + 1: text.rindex("</svg>")]
    inner = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    inner = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', inner)
    return {"name": name, "w": int(round(w)), "h": int(round(h)), "viewBox": vb, "pivot": pivot,
            "bleed": bleed, "opaque": opaque, "inner": inner, "path": path}


def pack(items):
    """Shelf packing, tallest first; returns the page size."""
    items.sort(key=lambda i: (-i["h"], -i["w"], i["name"]))
    x = y = PADDING
    shelf = 0
    width = 0
    for it in items:
        m = max(PADDING, it["bleed"])
        if x + it["w"] + 2 * m > MAX_WIDTH:
            x = PADDING
            y += shelf
            shelf = 0
        it["x"], it["y"] = x + m, y + m
        x += it["w"] + 2 * m
        shelf = max(shelf, it["h"] + 2 * m)
        width = max(width, x)
    height = y + shelf + PADDING
    # Round up to a multiple of 4 so the 2x page is exactly twice the 1x page.
    return (width + 3) // 4 * 4, (height + 3) // 4 * 4


def compose(items, width, height):
    parts = [f'<svg xmlns="{SVG_NS}" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">']
    for it in items:
        vx, vy, vw, vh = [float(v) for v in it["viewBox"].replace(",", " ").split()]
        b = it["bleed"]
        sx, sy = vw / it["w"], vh / it["h"]
        parts.append(f'<svg x="{it["x"] - b}" y="{it["y"] - b}" width="{it["w"] + 2 * b}" '
                     f'height="{it["h"] + 2 * b}" viewBox="{vx - b * sx:g} {vy - b * sy:g} '
                     f'{vw + 2 * b * sx:g} {vh + 2 * b * sy:g}">{it["inner"]}</svg>')
    parts.append("</svg>")
    return "\n".join(parts)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--name", default="atlas")
    ap.add_argument("--pixels-per-unit", type=float, default=64)
    ap.add_argument("--rsvg", default="rsvg-convert")
    args = ap.parse_args()

    items = []
    for folder, _, files in sorted(os.walk(args.src)):
        for f in sorted(files):
            if f.endswith(".svg"):
                path = os.path.join(folder, f)
                rel = os.path.relpath(path, args.src)[:-4].replace(os.sep, "_")
                items.append(read_source(path, rel))
    if not items:
        fail(args.src, "no SVG pictures found")
    names = [i["name"] for i in items]
    if len(set(names)) != len(names):
        fail(args.src, "two pictures share a name")
    width, height = pack(items)
    os.makedirs(args.out, exist_ok=True)
    composed = os.path.join(args.out, f"{args.name}.svg")
    with open(composed, "w", encoding="utf-8") as out:
        out.write(compose(items, width, height))
    pages = []
    for scale in (1, 2):
        image = f"{args.name}@{scale}x.png"
        subprocess.run([args.rsvg, "-z", str(scale), "-o", os.path.join(args.out, image), composed], check=True)
        pages.append({"scale": scale, "image": image})
    sprites = {}
    for it in sorted(items, key=lambda i: i["name"]):
        sprites[it["name"]] = {"x": it["x"], "y": it["y"], "w": it["w"], "h": it["h"],
                               "pivotX": it["pivot"][0], "pivotY": it["pivot"][1]}
        if it["opaque"]:
            sprites[it["name"]]["opaque"] = True
    index = {"pixelsPerUnit": args.pixels_per_unit, "size": [width, height], "pages": pages, "sprites": sprites}
    with open(os.path.join(args.out, f"{args.name}.json"), "w", encoding="utf-8") as out:
        json.dump(index, out, indent=1)
    print(f"pack_atlas: {len(items)} pictures on a {width}x{height} page")


if __name__ == "__main__":
    main()
