#!/usr/bin/env python3
"""Writes the board's nine piece sets as one standalone SVG per piece.

Reads the piece folders of Debian's pychess package (unpacked, never installed) and writes
<set>_<colour><piece>.svg (e.g. alpha_wq.svg) into the output folder: 9 sets x 12 pieces.

A source set is either twelve files named wk.svg ... bp.svg, or one sheet <folder>.svg whose
groups "WhiteKing" ... "BlackPawn" each hold one piece, with an invisible rect marking its cell.
Sheets are split: each piece keeps only its group, the groups around it (for their transforms
and styles) and the definitions it references.

Every written file is cleaned of editor data and gets a square viewBox: all pieces of a set keep
their relative sizes, the set's largest piece fills FILL of the box, and each piece is centred
in its box on a transparent background. The content bounds are measured by rendering with
rsvg-convert and trimming with ImageMagick; the written files are rendered again and checked.
"""
import argparse
import copy
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)

# Our set name -> pychess piece folder.
SETS = {
    "fantasy": "fantasy",
    "spatial": "spatial",
    "eyes": "eyes",
    "merida": "merida",
    "alpha": "alpha",
    "uscf": "leipzig",
    "merida2": "merida_new",
    "alpha2": "cburnett",
    "uscf2": "freestaunton",
}
COLOURS = {"w": "White", "b": "Black"}
PIECES = {"p": "Pawn", "n": "Knight", "b": "Bishop", "r": "Rook", "q": "Queen", "k": "King"}

FILL = 0.9  # share of the box the set's largest piece spans
MEASURE_PX = 1024  # render size for measuring bounds
CHECK_PX = 256  # render size for the final check
SMALLEST = 0.4  # share of the box the smallest piece must still span (a set's pawn is small)
NOMINAL_SIZE = "128"  # width and height written on every file; the viewBox does the scaling

# Root attributes that only place or name the drawing; the others are inherited presentation
# attributes (fill-rule, ...) and move onto a wrapping group.
ROOT_ONLY = {"width", "height", "viewBox", "id", "version", "x", "y", "preserveAspectRatio",
             "enable-background", "baseProfile"}
DROPPED_TAGS = {"metadata", "title", "desc"}
REFERENCE = re.compile(r"url\(\s*#([^)\s]+)\s*\)")


def local(name):
    return name.split("}", 1)[1] if name.startswith("{") else name


def is_foreign(name):
    """True for a tag or attribute outside SVG, plain names and xlink (editor data)."""
    if not name.startswith("{"):
        return False
    return name[1:].split("}", 1)[0] not in (SVG_NS, XLINK_NS)


def strip_editor_data(element):
    for key in [k for k in element.attrib if is_foreign(k)]:
        del element.attrib[key]
    for child in list(element):
        dropped = not isinstance(child.tag, str) or is_foreign(child.tag)
        if dropped or local(child.tag) in DROPPED_TAGS:
            element.remove(child)
        else:
            strip_editor_data(child)


def references(element):
    found = set()
    for node in element.iter():
        for key, value in node.attrib.items():
            found.update(REFERENCE.findall(value))
            if local(key) == "href" and value.startswith("#"):
                found.add(value[1:])
    return found


def referenced_definitions(content, definitions):
    """The definition elements the content needs, following references between definitions."""
    by_id = {d.get("id"): d for d in definitions if d.get("id")}
    needed, pending = set(), list(references(content))
    while pending:
        name = pending.pop()
        if name in needed or name not in by_id:
            continue
        needed.add(name)
        pending.extend(references(by_id[name]))
    return [d for d in definitions if d.get("id") in needed]


def number(text):
    return float(re.match(r"\s*([-+0-9.eE]+)", text).group(1))


def root_cell(root):
    if root.get("viewBox"):
        return tuple(float(v) for v in re.split(r"[\s,]+", root.get("viewBox").strip()))
    return (0.0, 0.0, number(root.get("width")), number(root.get("height")))


def piece_file_drawing(path):
    """(drawing elements, definitions, cell, inherited attributes) of a one-piece file."""
    root = ET.parse(path).getroot()
    strip_editor_data(root)
    definitions, drawing = [], []
    for child in root:
        if local(child.tag) == "defs":
            definitions.extend(child)
        else:
            drawing.append(child)
    inherited = {k: v for k, v in root.attrib.items() if k not in ROOT_ONLY and not is_foreign(k)}
    return drawing, definitions, root_cell(root), inherited


def sheet_drawing(root, group_id):
    """(drawing elements, definitions, cell, inherited attributes) of one group of a sheet."""
    parents = {child: parent for parent in root.iter() for child in parent}
    group = root.find(f".//*[@id='{group_id}']")
    if group is None:
        raise ValueError(f"sheet has no group {group_id}")
    cell_rect = group.find(f"{{{SVG_NS}}}rect")
    cell = tuple(float(cell_rect.get(k)) for k in ("x", "y", "width", "height"))
    # Rebuild the chain of enclosing groups without their other children.
    drawing, node = copy.deepcopy(group), group
    while parents.get(node) is not None and parents[node] is not root:
        node = parents[node]
        wrapper = ET.Element(node.tag, node.attrib)
        wrapper.append(drawing)
        drawing = wrapper
    definitions = [d for defs in root.findall(f"{{{SVG_NS}}}defs") for d in defs]
    inherited = {k: v for k, v in root.attrib.items() if k not in ROOT_ONLY and not is_foreign(k)}
    return [drawing], definitions, cell, inherited


def compose(drawing, definitions, inherited, box, size):
    """A standalone SVG document showing the drawing through the box (x, y, side, side)."""
    root = ET.Element(f"{{{SVG_NS}}}svg", {
        "version": "1.1", "width": size, "height": size,
        "viewBox": " ".join(format_number(v) for v in box)})
    holder = ET.Element(f"{{{SVG_NS}}}g", inherited) if inherited else root
    for element in drawing:
        holder.append(copy.deepcopy(element))
    if holder is not root:
        root.append(holder)
    needed = referenced_definitions(holder, definitions)
    if needed:
        defs = ET.Element(f"{{{SVG_NS}}}defs")
        defs.extend(copy.deepcopy(d) for d in needed)
        root.insert(0, defs)
    return ET.ElementTree(root)


def format_number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".")


def render(tree, work, name, px):
    svg, png = os.path.join(work, name + ".svg"), os.path.join(work, name + ".png")
    tree.write(svg, encoding="utf-8", xml_declaration=True)
    subprocess.run(["rsvg-convert", "-w", str(px), "-h", str(px), "-o", png, svg], check=True)
    return png


def opaque_bounds(png):
    """(x, y, w, h) in pixels of the pixels that are not fully transparent, or None."""
    out = subprocess.run(["convert", png, "-alpha", "extract", "-threshold", "0",
                          "-format", "%@ %[fx:maxima]", "info:"],
                         check=True, capture_output=True, text=True).stdout.split()
    if float(out[1]) == 0:
        return None
    w, h, x, y = (int(v) for v in re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", out[0]).groups())
    return x, y, w, h


def content_bounds(piece, work, name):
    """Bounds of the drawn content in user units, measured through a box around the cell."""
    drawing, definitions, (cx, cy, cw, ch), inherited = piece
    side = max(cw, ch) * 1.5
    box = (cx + cw / 2 - side / 2, cy + ch / 2 - side / 2, side, side)
    png = render(compose(drawing, definitions, inherited, box, str(MEASURE_PX)), work, name,
                 MEASURE_PX)
    bounds = opaque_bounds(png)
    if bounds is None:
        raise ValueError(f"{name} draws nothing")
    scale = side / MEASURE_PX
    x, y, w, h = bounds
    return box[0] + x * scale, box[1] + y * scale, w * scale, h * scale


def load_set(folder):
    """Piece code (e.g. "wq") -> piece drawing, from a folder of files or a sheet."""
    sheet = os.path.join(folder, os.path.basename(folder) + ".svg")
    if os.path.exists(sheet):
        root = ET.parse(sheet).getroot()
        strip_editor_data(root)
        return {c + p: sheet_drawing(root, COLOURS[c] + PIECES[p]) for c in COLOURS for p in PIECES}
    return {c + p: piece_file_drawing(os.path.join(folder, c + p + ".svg"))
            for c in COLOURS for p in PIECES}


def check(path, work):
    """The file must render, fill enough of its box and sit centred on a clear background."""
    tree = ET.parse(path)
    png = render(tree, work, "check", CHECK_PX)
    bounds = opaque_bounds(png)
    if bounds is None:
        return "renders empty"
    x, y, w, h = bounds
    if max(w, h) < CHECK_PX * SMALLEST:
        return f"fills only {max(w, h)}/{CHECK_PX} px"
    if abs(x + w / 2 - CHECK_PX / 2) > 2 or abs(y + h / 2 - CHECK_PX / 2) > 2:
        return f"off centre: {bounds}"
    if w >= CHECK_PX or h >= CHECK_PX:
        return "touches the edge of its box (opaque background?)"
    return None


def write_set(name, folder, out, work):
    pieces = load_set(folder)
    bounds = {code: content_bounds(piece, work, f"{name}_{code}") for code, piece in pieces.items()}
    side = max(max(w, h) for (_, _, w, h) in bounds.values()) / FILL
    sizes = []
    for code, (drawing, definitions, _, inherited) in pieces.items():
        x, y, w, h = bounds[code]
        box = (x + w / 2 - side / 2, y + h / 2 - side / 2, side, side)
        path = os.path.join(out, f"{name}_{code}.svg")
        compose(drawing, definitions, inherited, box, NOMINAL_SIZE).write(
            path, encoding="utf-8", xml_declaration=True)
        with open(path, "a", encoding="utf-8") as f:
            f.write("\n")
        problem = check(path, work)
        if problem:
            raise ValueError(f"{path}: {problem}")
        sizes.append(os.path.getsize(path))
    print(f"{name:8} from {os.path.basename(folder):13} 12 files, {sum(sizes) // 1024} KiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pieces", help="pychess pieces folder (usr/share/pychess/pieces)")
    parser.add_argument("out", help="output folder (resources/pieces)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, folder in SETS.items():
            write_set(name, os.path.join(args.pieces, folder), args.out, work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
