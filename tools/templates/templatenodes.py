"""The pieces both template generators build their trees from: a rect transform, an engine
object and an image component, in the form the template loader reads."""


def rect(amin=(0.5, 0.5), amax=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, r, components=None, children=None, active=True):
    n = {"name": name, "rect": r, "components": components or []}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def image(color="#FFFFFFFF", sprite=None, raycast=False, sliced=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    return c
