"""Icons drawn from the models themselves, outlined like the other icons."""
from types import SimpleNamespace

from PIL import Image, ImageFilter

from sprites import write_atlas

from .geometry import rotation
from .model import build_models
from .raster import draw, posed

SIZE, PIXELS, OUTLINE = 128, 192, 5
PITCH, YAW, DISTANCE = 18, 160, 100
BUST_SPAN, BUST_CENTRE, BUST_PITCH = 2.4, 0.72, 10  # in model units, above the neck
INK = (34, 26, 50)


def make_atlas(bench, folder, files, portrait):
    sprite = {"pixels": (PIXELS, PIXELS), "size": (SIZE, SIZE), "border": (0, 0, 0, 0)}
    write_atlas(bench, folder, [(SimpleNamespace(name=model.name, **sprite), portrait(model))
                                for file in files for model in build_models(bench, file)])


def figure(model):
    return fitted(model, posed(model, "Idle"), YAW, DISTANCE, OUTLINE)


def landscape(model):
    """Scenery, from the south and from far off."""
    return fitted(model, model.corners, 0, 20 * DISTANCE, OUTLINE / 2)


def fitted(model, corners, yaw, distance, outline):
    to_view = rotation([0, yaw, 0]).T @ rotation([PITCH, 0, 0])
    seen = corners.reshape(-1, 3) @ to_view
    low, high = seen.min(axis=0), seen.max(axis=0)
    pixels = (PIXELS - 3 * OUTLINE) / (high - low)[:2].max()
    figure = draw(corners, model.colors, (PIXELS, PIXELS), to_view @ (low + high) / 2, pixels, PITCH, yaw, distance)
    return outlined(figure, outline)


def bust(model):
    """Head and shoulders, cut off at the lower edge."""
    neck = model.skeleton.joints[model.skeleton.names.index("Head")]
    return outlined(draw(model.corners, model.colors, (PIXELS, PIXELS), neck + (0, BUST_CENTRE, 0), PIXELS / BUST_SPAN,
                         BUST_PITCH, YAW, DISTANCE), OUTLINE)


def outlined(figure, width):
    outline = Image.new("RGBA", figure.size, INK)
    spread = figure.getchannel("A").filter(ImageFilter.GaussianBlur(width / 2))
    outline.putalpha(spread.point(lambda alpha: min(255, alpha * 10)))
    return Image.alpha_composite(outline, figure)
