# Floyd-Steinberg as the engine specifies it: top to bottom, left to right,
# rows 0..h-2 and columns 1..w-2, threshold 0, divisions truncating toward
# zero, 16-bit sums; edges stay 1 (white). Reads the input values on stdin.
import sys


def trunc_div(a, b):
    q = abs(a) // b
    return q if a >= 0 else -q


def wrap16(v):
    v &= 0xFFFF
    return v - 0x10000 if v >= 0x8000 else v


def main():
    w, h = int(sys.argv[2]), int(sys.argv[3])
    vals = [int(t) for t in sys.stdin.read().split()]
    inp = [vals[y * w:(y + 1) * w] for y in range(h)]
    out = [[1] * w for _ in range(h)]
    for y in range(h - 1):
        for x in range(1, w - 1):
            out[y][x] = 1 if inp[y][x] >= 0 else 0
            e = inp[y][x] - out[y][x] * 255
            inp[y][x + 1] = wrap16(inp[y][x + 1] + trunc_div(7 * e, 16))
            inp[y + 1][x - 1] = wrap16(inp[y + 1][x - 1] + trunc_div(3 * e, 16))
            inp[y + 1][x] = wrap16(inp[y + 1][x] + trunc_div(5 * e, 16))
            inp[y + 1][x + 1] = wrap16(inp[y + 1][x + 1] + trunc_div(e, 16))
    sys.stdout.write(''.join(str(v) for row in out for v in row))


if __name__ == '__main__':
    main()
