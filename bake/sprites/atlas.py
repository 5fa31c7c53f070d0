"""Placing pictures on pages, so that filtering and mip-maps never show a neighbour or a dark fringe."""
import numpy as np
from PIL import Image

PAGE = 2048
PADDING = 8
LARGEST = PAGE - 2 * PADDING
BACKDROP = PAGE * PAGE // 16  # a picture of more pixels shares no page with small ones, which then draw in one batch
# A large picture sits beside another only if at least this share of its height: a page is read whole, empty or not, so
# a low one beside a tall one costs as much as the band above it, and is better on a page of its own.
LEAST_LARGE_NEIGHBOUR = 0.5


def pack(sizes):
    """Shelves the sizes, tallest first. Returns for each page its size and {index: top left corner}."""
    order = sorted(range(len(sizes)), key=lambda index: sizes[index][::-1], reverse=True)
    large = [index for index in order if sizes[index][0] * sizes[index][1] > BACKDROP]
    small = [index for index in order if index not in large]
    return _shelve(sizes, small, 0) + _shelve(sizes, large, LEAST_LARGE_NEIGHBOUR)


def _shelve(sizes, order, least_neighbour):
    pages = []
    for index in order:
        width, height = (-(-side // PADDING) * PADDING + 2 * PADDING for side in sizes[index])
        shelf, places = _find_shelf(pages, width, height, least_neighbour)
        places[index] = (shelf["used"] + PADDING, shelf["top"] + PADDING)
        shelf["used"] += width
    return [((max(shelf["used"] for shelf in shelves), shelves[-1]["bottom"]), places) for shelves, places in pages]


def _find_shelf(pages, width, height, least_neighbour):
    for shelves, places in pages:
        for shelf in shelves:
            if shelf["used"] + width <= PAGE and height >= least_neighbour * (shelf["bottom"] - shelf["top"]):
                return shelf, places
        top = shelves[-1]["bottom"]
        if top + height <= PAGE:
            shelves.append({"top": top, "bottom": top + height, "used": 0})
            return shelves[-1], places
    shelf, places = {"top": 0, "bottom": height, "used": 0}, {}
    pages.append(([shelf], places))
    return shelf, places


def padded(picture):
    """The picture with its edges repeated into the padding, and nearby colour under its transparent pixels."""
    pixels = np.array(picture)
    clear = pixels[..., 3] == 0
    if clear.any():
        pixels[clear, :3] = _nearby_colour(pixels)[clear].round()
    return Image.fromarray(np.pad(pixels, ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge"))


def _nearby_colour(pixels):
    alpha = pixels[..., 3:].astype(np.float32)
    return _spread(np.concatenate([pixels[..., :3] * alpha, alpha], axis=2))


def _spread(weighted):
    """Colours from (colour x weight, weight); a pixel without weight takes that of the picture at half the size."""
    height, width = weighted.shape[:2]
    weight = weighted[..., 3:]
    colour = weighted[..., :3] / np.maximum(weight, 1)
    if weight.all() or height * width == 1:
        return colour
    even = np.pad(weighted, ((0, height % 2), (0, width % 2), (0, 0)))
    half = _spread(even[::2, ::2] + even[1::2, ::2] + even[::2, 1::2] + even[1::2, 1::2])
    return np.where(weight > 0, colour, half.repeat(2, axis=0).repeat(2, axis=1)[:height, :width])
