#!/usr/bin/env python3
"""Writes the game's low-poly models as glTF 2.0 files under assets/models/ (Python standard library only).

Every model is flat-shaded boxes, prisms and balls with a colour baked into each vertex, grouped into
sub-meshes (glTF primitives over one shared vertex run): the parts a raft colours or a recolouring component
paints are sub-meshes of their own. Gunmen are skinned to two bones (hips and chest) and stand with their
feet at y = 0, facing -Z. Each model's buffer is a .bin file beside it (a base64 data URI would make loading parse and decode text
several times its size), and the output is the same bytes on every run.

    python3 scripts/make-models.py            # writes assets/models/*.gltf and their .bin buffers
"""
import json
import math
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "assets", "models")

WHITE = (1.0, 1.0, 1.0)


# ---- vectors -------------------------------------------------------------------------------------------

def add(a, b): return (a[0] + b[0], a[1] + b[1], a[2] + b[2])
def sub(a, b): return (a[0] - b[0], a[1] - b[1], a[2] - b[2])
def mul(a, s): return (a[0] * s, a[1] * s, a[2] * s)
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    length = math.sqrt(dot(a, a))
    return mul(a, 1.0 / length) if length > 1e-12 else (0.0, 1.0, 0.0)


def rot_y(p, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return (c * p[0] + s * p[2], p[1], -s * p[0] + c * p[2])


# ---- shapes: each is a list of flat triangles (three points) with one colour -------------------------------

class Part:
    """Triangles of one colour; faces keep their own vertices so that they shade flat."""

    def __init__(self, color):
        self.color = color
        self.triangles = []

    def quad(self, a, b, c, d):  # counter-clockwise seen from outside
        self.triangles += [(a, b, c), (a, c, d)]
        return self

    def moved(self, fn):
        moved = Part(self.color)
        moved.triangles = [tuple(fn(p) for p in t) for t in self.triangles]
        return moved


def box(center, size, color):
    """An axis-aligned box."""
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    cx, cy, cz = center
    p = lambda x, y, z: (cx + x * hx, cy + y * hy, cz + z * hz)
    part = Part(color)
    part.quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1))      # +Z
    part.quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1))  # -Z
    part.quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1))      # +X
    part.quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1))  # -X
    part.quad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1))      # +Y
    part.quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1))  # -Y
    return part


def beam(a, b, thickness, color):
    """A square bar from point a to point b."""
    axis = norm(sub(b, a))
    helper = (0.0, 1.0, 0.0) if abs(axis[1]) < 0.9 else (1.0, 0.0, 0.0)
    u = mul(norm(cross(axis, helper)), thickness / 2)
    v = mul(norm(cross(u, axis)), thickness / 2)
    corners = [add(u, v), add(mul(u, -1), v), add(mul(u, -1), mul(v, -1)), add(u, mul(v, -1))]
    part = Part(color)
    for i in range(4):
        c0, c1 = corners[i], corners[(i + 1) % 4]
        part.quad(add(a, c0), add(b, c0), add(b, c1), add(a, c1))
    part.quad(*[add(b, c) for c in reversed(corners)])
    part.quad(*[add(a, c) for c in corners])
    return part


def prism(center, radius, height, sides, color, top_scale=1.0, axis="y", caps=True, turn=0.0):
    """A prism (or frustum with top_scale) standing on `center` along +axis."""
    def ring(y, r):
        pts = []
        for i in range(sides):
            a = 2 * math.pi * (i + turn) / sides
            pts.append((math.cos(a) * r, y, math.sin(a) * r))
        return pts
    bottom, top = ring(0.0, radius), ring(height, radius * top_scale)
    part = Part(color)
    for i in range(sides):
        j = (i + 1) % sides
        part.quad(bottom[j], bottom[i], top[i], top[j])
    if caps:
        for i in range(1, sides - 1):
            part.triangles.append((top[0], top[i + 1], top[i]))
            part.triangles.append((bottom[0], bottom[i], bottom[i + 1]))

    def place(p):
        if axis == "x":
            p = (p[1], -p[0], p[2])
        elif axis == "z":
            p = (p[0], -p[2], p[1])
        return add(p, center)
    return part.moved(place)


def ball(center, radius, color, rings=4, sides=8, scale=(1.0, 1.0, 1.0), upper_only=False):
    """A low-poly ball (or its upper half), squashed by `scale`."""
    part = Part(color)
    first = rings // 2 if upper_only else 0

    def point(r, s):
        polar = math.pi * r / rings
        a = 2 * math.pi * s / sides
        return (center[0] + math.sin(polar) * math.cos(a) * radius * scale[0],
                center[1] + math.cos(polar) * radius * scale[1],
                center[2] + math.sin(polar) * math.sin(a) * radius * scale[2])
    for r in range(rings - first):
        for s in range(sides):
            a, b = point(r, s), point(r, s + 1)
            c, d = point(r + 1, s + 1), point(r + 1, s)
            if r == 0:
                part.triangles.append((a, c, d))
            elif r == rings - 1:
                part.triangles.append((a, b, d))
            else:
                part.quad(a, b, c, d)
    return part


def torus(center, major, minor, sides, tube_sides, colors):
    """A ring lying flat, its segments alternating through `colors` (one part per colour)."""
    parts = [Part(c) for c in colors]

    def point(i, j):
        a = 2 * math.pi * i / sides
        b = 2 * math.pi * j / tube_sides
        r = major + minor * math.cos(b)
        return (center[0] + r * math.cos(a), center[1] + minor * math.sin(b), center[2] + r * math.sin(a))
    for i in range(sides):
        part = parts[(i * 8 // sides) % len(parts)]  # eight bands
        for j in range(tube_sides):
            part.quad(point(i, j), point(i, j + 1), point(i + 1, j + 1), point(i + 1, j))
    return parts


# ---- model: sub-meshes of parts, written as glTF -------------------------------------------------------

class Model:
    def __init__(self, name):
        self.name = name
        self.sub_meshes = []  # (name, [parts])
        self.bones = None     # [(name, world position)], the first the root

    def sub_mesh(self, name, *parts):
        self.sub_meshes.append((name, [p for group in parts for p in (group if isinstance(group, list) else [group])]))
        return self


def weights_for(position, bones):
    """Gunmen: the hips carry the legs, the chest the rest, blended over the waist."""
    t = min(max((position[1] - 0.5) / 0.15, 0.0), 1.0)
    return (0, 1, 0, 0), (1.0 - t, t, 0.0, 0.0)


def write_gltf(model, path):
    positions, normals, colors, joints, weights = [], [], [], [], []
    primitives_indices = []
    for _, parts in model.sub_meshes:
        indices = []
        for part in parts:
            for tri in part.triangles:
                n = norm(cross(sub(tri[1], tri[0]), sub(tri[2], tri[0])))
                for p in tri:
                    indices.append(len(positions))
                    positions.append(p)
                    normals.append(n)
                    colors.append(tuple(part.color) + (1.0,))
                    if model.bones:
                        j, w = weights_for(p, model.bones)
                        joints.append(j)
                        weights.append(w)
        primitives_indices.append(indices)

    blob = bytearray()
    views, accessors = [], []

    def add_view(data, target=None):
        while len(blob) % 4:
            blob.append(0)
        view = {"buffer": 0, "byteOffset": len(blob), "byteLength": len(data)}
        if target:
            view["target"] = target
        blob.extend(data)
        views.append(view)
        return len(views) - 1

    def add_floats(rows, kind, target=34962, bounds=False):
        data = b"".join(struct.pack("<%df" % len(r), *r) for r in rows)
        accessor = {"bufferView": add_view(data, target), "componentType": 5126, "count": len(rows), "type": kind}
        if bounds:
            accessor["min"] = [round(min(r[i] for r in rows), 6) for i in range(3)]
            accessor["max"] = [round(max(r[i] for r in rows), 6) for i in range(3)]
        accessors.append(accessor)
        return len(accessors) - 1

    rounded = lambda rows: [tuple(round(v, 6) for v in r) for r in rows]
    attributes = {"POSITION": add_floats(rounded(positions), "VEC3", bounds=True),
                  "NORMAL": add_floats(rounded(normals), "VEC3"),
                  "COLOR_0": add_floats(rounded(colors), "VEC4")}
    if model.bones:
        data = b"".join(struct.pack("<4B", *j) for j in joints)
        accessors.append({"bufferView": add_view(data, 34962), "componentType": 5121, "count": len(joints), "type": "VEC4"})
        attributes["JOINTS_0"] = len(accessors) - 1
        attributes["WEIGHTS_0"] = add_floats(weights, "VEC4")

    primitives = []
    big = len(positions) > 65535
    for indices in primitives_indices:
        data = struct.pack("<%d%s" % (len(indices), "I" if big else "H"), *indices)
        accessors.append({"bufferView": add_view(data, 34963), "componentType": 5125 if big else 5123,
                          "count": len(indices), "type": "SCALAR"})
        primitives.append({"attributes": attributes, "indices": len(accessors) - 1, "mode": 4})

    doc = {"asset": {"version": "2.0", "generator": "Flotilla scripts/make-models.py"},
           "scene": 0, "scenes": [{"nodes": [0]}],
           "nodes": [{"name": model.name, "mesh": 0}],
           "meshes": [{"name": model.name, "primitives": primitives,
                       "extras": {"subMeshes": [name for name, _ in model.sub_meshes]}}]}
    if model.bones:
        matrices = []
        for _, at in model.bones:
            matrices.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -at[0], -at[1], -at[2], 1))
        doc["nodes"][0]["skin"] = 0
        doc["scenes"][0]["nodes"].append(1)
        first_bone = len(doc["nodes"])
        parent_at = (0.0, 0.0, 0.0)
        for i, (name, at) in enumerate(model.bones):
            node = {"name": name, "translation": list(sub(at, parent_at))}
            if i + 1 < len(model.bones):
                node["children"] = [first_bone + i + 1]
            doc["nodes"].append(node)
            parent_at = at
        doc["skins"] = [{"joints": list(range(first_bone, first_bone + len(model.bones))),
                         "inverseBindMatrices": add_floats(matrices, "MAT4", target=None)}]
    buffer_path = os.path.splitext(path)[0] + ".bin"
    doc["buffers"] = [{"byteLength": len(blob), "uri": os.path.basename(buffer_path)}]
    with open(buffer_path, "wb") as out:
        out.write(bytes(blob))
    doc["bufferViews"] = views
    doc["accessors"] = accessors
    with open(path, "w", encoding="utf-8") as out:
        json.dump(doc, out, indent=1)
        out.write("\n")


# ---- the models ---------------------------------------------------------------------------------------------

SKIN = (0.96, 0.76, 0.6)
CLOTH = (0.82, 0.82, 0.82)  # the recolouring components paint these parts; the baked colours are neutral


def gunman(kind):
    """A gunman of one kind: shirt (the raft's colour), skin, trousers, boots and belt (and straps and plates),
    headgear (and pack)."""
    bulk = {"Pistol": 1.0, "Rifle": 1.05, "Minigun": 1.22}[kind]
    # Where the hands hold the gun (the prefab's Gun object), and how far along it the front hand reaches.
    hands = {"Pistol": [(0.05, 0.72, -0.27), (-0.05, 0.72, -0.25)],
             "Rifle": [(0.24, 0.72, -0.05), (0.5, 0.72, -0.1)],
             "Minigun": [(-0.25, 0.68, 0.02), (-0.45, 0.66, 0.0)]}[kind]
    half = 0.1 * bulk
    shirt, skin, trousers, boots, gear = [], [], [], [], []
    for side in (-1, 1):
        x = side * half
        boots.append(box((x, 0.06, -0.03), (0.15 * bulk, 0.12, 0.24), CLOTH))
        trousers.append(box((x, 0.34, 0.0), (0.15 * bulk, 0.46, 0.16), CLOTH))
    boots.append(box((0, 0.6, 0), (0.38 * bulk, 0.08, 0.23 * bulk), CLOTH))  # belt
    boots.append(box((0, 0.6, -0.12 * bulk), (0.08, 0.06, 0.02), (0.85, 0.7, 0.2)))  # buckle
    shirt.append(prism((0, 0.63, 0), 0.21 * bulk, 0.4, 8, CLOTH, top_scale=1.12, turn=0.5))
    skin.append(prism((0, 1.02, 0), 0.06, 0.08, 6, CLOTH))  # neck
    skin.append(ball((0, 1.2, 0), 0.16, CLOTH, rings=5, sides=8))
    skin.append(box((0, 1.18, -0.16), (0.05, 0.06, 0.05), CLOTH))  # nose
    # Arms: upper arms hang from the shoulders, forearms reach for the gun.
    for side, hand in zip((1, -1), hands):
        shoulder = (side * 0.27 * bulk, 0.98, 0.0)
        elbow = (side * 0.29 * bulk, 0.74, 0.03)
        shirt.append(beam(shoulder, elbow, 0.13 * bulk, CLOTH))
        skin.append(beam(elbow, hand, 0.1, CLOTH))
        skin.append(box(hand, (0.1, 0.1, 0.1), CLOTH))
    if kind == "Pistol":  # a cap with its peak forward
        gear.append(ball((0, 1.24, 0), 0.17, CLOTH, rings=4, sides=8, upper_only=True))
        gear.append(box((0, 1.25, -0.18), (0.26, 0.03, 0.14), CLOTH))
    elif kind == "Rifle":  # a helmet with a rim, a pack on the back
        gear.append(ball((0, 1.25, 0), 0.195, CLOTH, rings=4, sides=8, scale=(1, 0.85, 1), upper_only=True))
        gear.append(prism((0, 1.22, 0), 0.21, 0.04, 8, CLOTH))
        gear.append(box((0, 0.82, 0.17), (0.3, 0.32, 0.12), CLOTH))
    else:  # a bandana and a heavy vest with shoulder plates
        gear.append(prism((0, 1.25, 0), 0.168, 0.07, 8, CLOTH))
        gear.append(box((0.1, 1.28, 0.17), (0.05, 0.05, 0.12), CLOTH))
        for side in (-1, 1):
            boots.append(box((side * 0.27 * bulk, 1.0, 0), (0.17, 0.07, 0.2), CLOTH))
        boots.append(beam((-0.24, 1.0, -0.15), (0.22, 0.64, -0.15), 0.06, CLOTH))  # ammunition strap
    model = Model(kind)
    model.sub_mesh("Shirt", shirt).sub_mesh("Skin", skin).sub_mesh("Trousers", trousers)
    model.sub_mesh("Boots", boots).sub_mesh("Headgear", gear)
    model.bones = [("Hips", (0.0, 0.5, 0.0)), ("Chest", (0.0, 0.85, 0.0))]
    return model


METAL, GRIP, ACCENT = (0.3, 0.32, 0.35), (0.45, 0.28, 0.15), (0.5, 0.52, 0.3)


def gun(kind):
    """A gun along +Z from its grip (z = 0) to its muzzle: metal, grip, accent."""
    metal, grip, accent = [], [], []
    if kind == "Pistol":
        metal.append(box((0, 0.02, 0.27), (0.08, 0.09, 0.46), METAL))
        metal.append(prism((0, 0.03, 0.46), 0.025, 0.06, 6, METAL, axis="z"))
        grip.append(box((0, -0.08, 0.1), (0.07, 0.16, 0.09), GRIP))
        accent.append(box((0, 0.075, 0.45), (0.02, 0.02, 0.03), ACCENT))
    elif kind == "Rifle":
        metal.append(box((0, 0.02, 0.32), (0.08, 0.1, 0.34), METAL))
        metal.append(prism((0, 0.03, 0.48), 0.025, 0.42, 6, METAL, axis="z"))
        metal.append(box((0, -0.09, 0.32), (0.05, 0.14, 0.07), METAL))
        grip.append(box((0, -0.01, 0.03), (0.07, 0.12, 0.26), GRIP))
        grip.append(box((0, 0.02, 0.62), (0.07, 0.07, 0.2), GRIP))
        accent.append(prism((0, 0.1, 0.22), 0.03, 0.2, 6, ACCENT, axis="z"))
    else:
        for i in range(6):
            a = 2 * math.pi * i / 6
            metal.append(prism((math.cos(a) * 0.05, math.sin(a) * 0.05, 0.34), 0.018, 0.46, 5, METAL, axis="z"))
        metal.append(prism((0, 0, 0.66), 0.08, 0.04, 8, METAL, axis="z"))
        accent.append(prism((0, 0, 0.0), 0.1, 0.36, 8, ACCENT, axis="z"))
        accent.append(box((0.14, -0.06, 0.12), (0.12, 0.14, 0.18), ACCENT))
        grip.append(box((0, 0.13, 0.18), (0.05, 0.08, 0.16), GRIP))
    return Model(kind + "Gun").sub_mesh("Metal", metal).sub_mesh("Grip", grip).sub_mesh("Accent", accent)


PLANK_SHADES = [(0.72, 0.5, 0.3), (0.66, 0.45, 0.26), (0.76, 0.55, 0.33), (0.69, 0.47, 0.27), (0.74, 0.52, 0.31)]
BEAM = (0.42, 0.28, 0.16)


def deck():
    """A plate's deck, 3.4 square and 0.4 deep, centred: planks on two cross beams over floats."""
    planks, beams = [], []
    count, gap = 5, 0.04
    width = (3.4 - gap * (count - 1)) / count
    for i in range(count):
        z = -1.7 + width / 2 + i * (width + gap)
        planks.append(box((0, 0.12, z), (3.4, 0.16, width), PLANK_SHADES[i]))
        for x in (-1.3, 0.0, 1.3):  # nail heads
            planks.append(box((x, 0.205, z), (0.05, 0.01, 0.05), (0.35, 0.3, 0.28)))
    for x in (-1.2, 1.2):
        beams.append(box((x, -0.06, 0), (0.3, 0.2, 3.3), BEAM))
    beams.append(box((0, -0.1, 0), (3.2, 0.12, 0.3), BEAM))
    return Model("Deck").sub_mesh("Planks", planks).sub_mesh("Beams", beams)


def border_rail():
    """An edge rail along X, 3 long: the rail (the raft's colour) on three white posts."""
    rail = [prism((-1.5, 0.06, 0), 0.085, 3.0, 8, WHITE, axis="x", turn=0.5)]
    posts = [prism((x, -0.15, 0), 0.05, 0.22, 6, (0.95, 0.93, 0.88)) for x in (-1.1, 0.0, 1.1)]
    return Model("BorderRail").sub_mesh("Rail", rail).sub_mesh("Posts", posts)


def corner_cap():
    """A corner post, 0.34 across: the cap (the raft's cross colour) with a white knob."""
    cap = [prism((0, -0.17, 0), 0.17, 0.28, 8, WHITE, top_scale=0.85, turn=0.5),
           prism((0, 0.11, 0), 0.16, 0.04, 8, WHITE, top_scale=0.8, turn=0.5)]
    knob = [ball((0, 0.17, 0), 0.08, (0.97, 0.96, 0.92), rings=4, sides=8)]
    return Model("CornerCap").sub_mesh("Cap", cap).sub_mesh("Knob", knob)


def flag_post():
    """A flag post 0.6 tall, centred: the pole (border colour) and its ball top (light colour)."""
    pole = [prism((0, -0.3, 0), 0.035, 0.56, 6, WHITE)]
    top = [ball((0, 0.29, 0), 0.06, WHITE, rings=4, sides=6)]
    return Model("FlagPost").sub_mesh("Pole", pole).sub_mesh("Top", top)


def flag():
    """A swallow-tailed pennant along +Z, 0.3 long and 0.18 high, centred: cloth (border) and stripe (light)."""
    def sheet(points, color, thickness=0.02):
        part = Part(color)
        front = [(thickness / 2, y, z) for y, z in points]
        back = [(-thickness / 2, y, z) for y, z in points]
        for i in range(1, len(points) - 1):
            part.triangles.append((front[0], front[i], front[i + 1]))
            part.triangles.append((back[0], back[i + 1], back[i]))
        for i in range(len(points)):
            j = (i + 1) % len(points)
            part.quad(front[i], back[i], back[j], front[j])
        return part
    cloth = [sheet([(0.09, -0.15), (0.09, 0.15), (0.0, 0.08), (-0.09, 0.15), (-0.09, -0.15)], WHITE)]
    stripe = [sheet([(0.025, -0.15), (0.025, 0.06), (-0.025, 0.06), (-0.025, -0.15)], WHITE, 0.03)]
    return Model("Flag").sub_mesh("Cloth", cloth).sub_mesh("Stripe", stripe)


def life_ring():
    """A life ring, 1.26 across: red and white bands."""
    red, white = torus((0, 0, 0), 0.5, 0.13, 16, 6, [(0.9, 0.18, 0.14), (0.97, 0.96, 0.94)])
    return Model("LifeRing").sub_mesh("Red", red).sub_mesh("White", white)


MODELS = [gunman("Pistol"), gunman("Rifle"), gunman("Minigun"), gun("Pistol"), gun("Rifle"), gun("Minigun"),
          deck(), border_rail(), corner_cap(), flag_post(), flag(), life_ring()]


def main():
    os.makedirs(OUT, exist_ok=True)
    for model in MODELS:
        path = os.path.join(OUT, model.name + ".gltf")
        write_gltf(model, path)
        print(os.path.relpath(path, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
