"""Pictures drawn with numpy for stages: planks, stone blocks, water ripples, sky gradients. Each returns an
(height, width, 3) array of 0..255 values from a few palette colours, so the toon look keeps flat colour; the
same seed always gives the same picture."""
import numpy as np


def blend(a, b, t):
    return a + (b - a) * t


def planks(size, colours, gap, seed, boards=8):
    """Boards running along x: each board its own shade of `colours`, dark gaps between boards and at staggered
    butt joints, a few nail heads, and soft grain streaks."""
    rng = np.random.default_rng(seed)
    h = w = size
    img = np.zeros((h, w, 3))
    board_h = h // boards
    cols = np.array(colours, dtype=float)
    ys, xs = np.mgrid[0:h, 0:w]
    for b in range(boards):
        shade = cols[rng.integers(len(cols))]
        y0 = b * board_h
        band = (ys >= y0) & (ys < y0 + board_h)
        grain = 0.06 * np.sin(xs / w * np.pi * 2 * rng.integers(2, 6) + rng.uniform(0, 6) +
                               0.6 * np.sin((ys - y0) / board_h * np.pi * 3))
        img[band] = (shade[None, None, :] * (1 + grain)[..., None])[band]
        img[(ys == y0) | (ys == y0 + 1)] = gap
        joint = int(rng.integers(0, w))
        for jx in (joint, (joint + w // 2) % w):
            img[y0:y0 + board_h, jx:jx + 2] = gap
            for ny in (y0 + board_h // 3, y0 + 2 * board_h // 3):
                for nx in (jx - 4, jx + 5):
                    img[ny - 1:ny + 1, (nx - 1) % w:(nx + 1) % w] = gap
    return np.clip(img, 0, 255)


def stone(size, colours, mortar, seed, rows=4, per_row=3):
    """Cut stone blocks in running bond with mortar lines and a little mottling."""
    rng = np.random.default_rng(seed)
    h = w = size
    img = np.zeros((h, w, 3))
    cols = np.array(colours, dtype=float)
    rh = h // rows
    bw = w // per_row
    ys, xs = np.mgrid[0:h, 0:w]
    for r in range(rows):
        offset = (bw // 2) * (r % 2)
        for k in range(per_row + 1):
            x0 = (k * bw + offset) % w
            shade = cols[rng.integers(len(cols))] * rng.uniform(0.94, 1.06)
            xs_block = (xs - x0) % w < bw
            img[(ys >= r * rh) & (ys < (r + 1) * rh) & xs_block] = shade
    noise = rng.normal(0, 1, (h // 8, w // 8))
    noise = np.kron(noise, np.ones((8, 8)))
    img *= (1 + 0.03 * noise)[..., None]
    img[(ys % rh) < 2] = mortar
    for r in range(rows):
        offset = (bw // 2) * (r % 2)
        for k in range(per_row + 1):
            x0 = (k * bw + offset) % w
            img[r * rh:(r + 1) * rh, x0:x0 + 2] = mortar
    return np.clip(img, 0, 255)


def water(size, deep, light, seed):
    """Ripples: a deep colour with bands of a lighter one where crossing waves crest (tiles seamlessly)."""
    rng = np.random.default_rng(seed)
    h = w = size
    ys, xs = np.mgrid[0:h, 0:w] / size * 2 * np.pi
    v = np.zeros((h, w))
    for _ in range(5):
        kx, ky = rng.integers(-3, 4), rng.integers(1, 5)
        v += np.sin(kx * xs + ky * ys + rng.uniform(0, 6))
    v /= 5
    crest = (v > 0.42).astype(float) * 0.7 + (v > 0.62).astype(float) * 0.3
    return np.clip(blend(np.array(deep, float), np.array(light, float), crest[..., None]), 0, 255)


def gradient(height, stops):
    """A vertical gradient one pixel wide... four wide (for filtering): stops are (position 0..1 from the top,
    colour)."""
    out = np.zeros((height, 4, 3))
    pos = np.array([s[0] for s in stops])
    for c in range(3):
        out[:, :, c] = np.interp(np.linspace(0, 1, height), pos, [s[1][c] for s in stops])[:, None]
    return out


def windows(size, wall, frame, lit, dark, seed, cols=4, rows=4):
    """A wall with a grid of windows, some lit."""
    rng = np.random.default_rng(seed)
    img = np.zeros((size, size, 3)) + np.array(wall, float)
    cw, rh = size // cols, size // rows
    for r in range(rows):
        for c in range(cols):
            x0, y0 = c * cw + cw // 4, r * rh + rh // 4
            img[y0 - 2:y0 + rh // 2 + 2, x0 - 2:x0 + cw // 2 + 2] = frame
            img[y0:y0 + rh // 2, x0:x0 + cw // 2] = lit if rng.random() < 0.45 else dark
    return img


def night_sky(width, height, stops, star, seed, count=260):
    """A vertical gradient with stars scattered over its upper part (tiles left to right)."""
    rng = np.random.default_rng(seed)
    g = gradient(height, stops)[:, :1, :]
    img = np.repeat(g, width, axis=1)
    for _ in range(count):
        y = int(rng.integers(0, int(height * 0.7)))
        x = int(rng.integers(0, width))
        b = rng.uniform(0.5, 1.0)
        img[y, x] = img[y, x] * (1 - b) + np.array(star, float) * b
        if rng.random() < 0.15:  # a few bright ones with a cross
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                yy, xx = min(max(y + dy, 0), height - 1), (x + dx) % width
                img[yy, xx] = img[yy, xx] * 0.5 + np.array(star, float) * 0.5
    return img
