#!/usr/bin/python3
"""Runs the customer program against the simulated printer process and checks
what it reports: the card's way through the printer, the preview pictures
(not black, one file each, barcodes read back by zbarimg), the planes of
the print files (decoded by prn_frames.py) and the planes the printer
received from the prints (decoded the same way, barcodes read back by
zbarimg).

  run_customer.py card <customer> <simulator> <prn_frames.py>
  run_customer.py frozen <customer> <simulator> <prn_frames.py>
  run_customer.py dropped <customer> <simulator> <prn_frames.py>
  run_customer.py status <customer> <simulator> <prn_frames.py> <shipped configuration>
"""
import ctypes
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


class Sim:
    def __init__(self, program):
        self.p = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        first = self.p.stdout.readline().split()
        assert first[0] == "port", first
        self.port = int(first[1])

    def control(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        answer = self.p.stdout.readline().strip()
        assert answer.startswith("ok"), (line, answer)
        return answer[3:]

    def stopped(self):
        with open("/proc/%d/stat" % self.p.pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "T"

    def close(self):
        if self.p.poll() is None:
            os.kill(self.p.pid, signal.SIGCONT)
            self.p.stdin.close()
            self.p.wait(30)


def lines_of(text):
    out = {}
    for line in text.splitlines():
        key, _, value = line.partition(" ")
        out.setdefault(key, []).append(value)
    return out


def frames(prn_frames, path):
    text = subprocess.run(["/usr/bin/python3", prn_frames, path], capture_output=True, text=True, check=True).stdout
    return [line.split() for line in text.splitlines() if line.strip()]


def planes_of(prn_frames, blob):
    """The planes of a run of print frames: (name, picture of the card, ink
    white, the plane's inked box as prn_frames.py gives it)."""
    located = importlib.util.spec_from_file_location("prn_frames", prn_frames)
    pf = importlib.util.module_from_spec(located)
    located.loader.exec_module(pf)
    out = []
    for code, data in pf.frames(blob):
        line = pf.describe(code, data).split()
        name, h, w, comp = line[1], int(line[2]), int(line[3]), int(line[6])
        body = data[24:]
        if comp:
            body = pf.lzo.decompress(body, False, w * h)
        # Column-major: column c of the plane is card column W-1-c (the
        # series prints mirrored).
        im = Image.frombytes("L", (h, w), bytes(body)).transpose(Image.Transpose.TRANSPOSE)
        im = im.transpose(Image.Transpose.FLIP_LEFT_RIGHT).point(lambda v: 255 - v)
        out.append((name, im, line[9:]))
    return out


def ink_at(im, x_mm, y_mm):
    """The ink (0-255) of a plane picture at a place on the card."""
    w, h = im.size
    return 255 - im.getpixel((min(w - 1, int(w * x_mm / 85.6)), min(h - 1, int(h * y_mm / 53.98))))


def printed(sim, prn_frames, tmp):
    """Checks the planes the simulated printer received from the two prints."""
    path = os.path.join(tmp, "printed.prn")
    count = int(sim.control("frames " + path))
    with open(path, "rb") as f:
        planes = planes_of(prn_frames, f.read())
    names = [p[0] for p in planes]
    want = ["Yellow", "Magenta", "Cyan", "Black", "Overlay", "Black"]
    check(count == len(planes) and names == want, "the printer received the planes %s: %s" % (want, names))
    if names != want:
        return
    codes = {3: ["CODE-128:PLQ-4711", "QR-Code:card-0815"], 5: ["CODE-128:BACK-42"]}
    for at, want_codes in codes.items():
        picture = os.path.join(tmp, "plane%d.png" % at)
        planes[at][1].save(picture)
        read = subprocess.run(["zbarimg", "-q", picture], capture_output=True, text=True).stdout.split()
        check(sorted(read) == want_codes, "the printed %s black plane reads back: %s" %
              ("front" if at == 3 else "back", read))
    # The picture's red half is yellow and magenta, its blue half cyan and
    # magenta; the resin text is black only, the dye text no black at all.
    y, m, c, k = (planes[i][1] for i in range(4))
    red, blue = (62, 12), (78, 12)
    check(ink_at(y, *red) > 128 and ink_at(m, *red) > 128 and ink_at(c, *red) < 64,
          "the red half is yellow and magenta: %d %d %d" % (ink_at(y, *red), ink_at(m, *red), ink_at(c, *red)))
    check(ink_at(c, *blue) > 128 and ink_at(m, *blue) > 64 and ink_at(y, *blue) < 64,
          "the blue half is cyan and magenta: %d %d %d" % (ink_at(c, *blue), ink_at(m, *blue), ink_at(y, *blue)))
    box = lambda im, x, y, w, h: im.crop((int(im.size[0] * x / 85.6), int(im.size[1] * y / 53.98),
                                          int(im.size[0] * (x + w) / 85.6), int(im.size[1] * (y + h) / 53.98)))
    inked = lambda im: sum(1 for v in im.getdata() if v < 128)
    resin_k, resin_c = inked(box(k, 5, 15, 50, 8)), inked(box(c, 5, 15, 50, 8))
    check(resin_k > 500 and resin_c == 0, "the resin text is in the black plane only: %d %d" % (resin_k, resin_c))
    dye_k, dye_c = inked(box(k, 5, 45, 50, 8)), inked(box(c, 5, 45, 50, 8))
    check(dye_k == 0 and dye_c > 500, "the dye text is in the colour planes only: %d %d" % (dye_k, dye_c))
    overlay = planes[4][2]
    ow, oh = planes[4][1].size
    check(overlay[:4] == ["0", str(ow - 1), "0", str(oh - 1)], "the printed overlay covers the card: %s" % overlay)


def card(customer, sim_program, prn_frames):
    sim = Sim(sim_program)
    tmp = tempfile.mkdtemp(prefix="pq5x_customer_")
    try:
        sim.control("keep PrintCard")
        # A serial number longer than the 64 bytes the header promises: cut.
        long_sn = "SN" + "0123456789" * 7
        sim.control("field GetPrtDeviceInfo PrtSN text:" + long_sn)
        run = subprocess.run([customer, "card", "127.0.0.1:%d" % sim.port], capture_output=True, text=True,
                             errors="replace", timeout=240)
        print(run.stdout)
        print(run.stderr, file=sys.stderr)
        check(run.returncode == 0, "the customer program carried the card through")
        out = lines_of(run.stdout)
        # The simulated printer answers with the fields a printer fills.
        version = out.get("version", ["|"])[0].split("|")
        # A VQ4100 has no sub-processor firmware: that field stays empty.
        check(all(v for i, v in enumerate(version) if i != 1) and len(version) == 5,
              "every version field is filled: %s" % version)
        for key, want in (("count", "1200 2300 2100 7 150 40"), ("consumable", "YMCKO|250|Clear film|480"),
                          ("head", "2300 HEAD000417")):
            check(out.get(key) == [want], "%s as the printer reports it: %s" % (key, out.get(key)))
        device = out.get("device", ["|"])[0].split("|")
        check(all(device), "every device field is filled: %s" % device)
        check(len(device) > 2 and device[2] == long_sn[:64], "a long text fills its 64 bytes: %s" % device[2:3])
        check(out.get("pos", []) == ["loaded 1", "ejected 0"], "card position after load and eject: %s" %
              out.get("pos"))
        previews = {}
        for value in out.get("preview", []):
            side, path = value.split(" ", 1)
            previews[side] = path
        check(len(set(previews.values())) == 2, "each preview has its own file: %s" % previews)
        tall = Image.open(out.get("tall", [""])[0]).convert("L")
        tw, th = tall.size
        # The same text in an 8 mm box and in a 25 mm box that holds it.
        split = int(th * 20 / 53.98)
        cut = tall.crop((0, 0, tw, split)).point(lambda v: 255 if v < 128 else 0).getbbox()
        whole = tall.crop((0, split, tw, th)).point(lambda v: 255 if v < 128 else 0).getbbox()
        check(cut is not None and whole is not None and 0 < cut[3] - cut[1] < whole[3] - whole[1],
              "a run taller than its box is drawn cut at the box's foot: %s of %s" % (cut, whole))
        short = out.get("short", ["none"])[0]
        check(short.startswith("9 ") and previews.get("front", "").startswith(short[2:]),
              "a short buffer holds the path's start: %s" % short)
        codes = {"front": ["CODE-128:PLQ-4711", "QR-Code:card-0815"], "back": ["CODE-128:BACK-42"]}
        for side, path in previews.items():
            im = Image.open(path).convert("RGB")
            w, h = im.size
            dark = sum(1 for p in im.resize((w // 8, h // 8)).getdata() if sum(p) < 96)
            check(dark < (w // 8) * (h // 8) // 4, "the %s preview shows the face, not black (%d dark)" % (side, dark))
            if side == "back":
                # The Chinese text box (5, 38, 40 x 10 mm) holds ink.
                box = im.crop((int(w * 5 / 85.6), int(h * 38 / 53.98), int(w * 45 / 85.6), int(h * 48 / 53.98)))
                inked = sum(1 for p in box.convert("L").getdata() if p < 128)
                check(inked > 500, "the Chinese text is drawn (%d dots)" % inked)
            read = subprocess.run(["zbarimg", "-q", path], capture_output=True, text=True).stdout.split()
            check(sorted(read) == codes[side], "%s barcodes read back: %s" % (side, read))
            if side == "front":
                # The picture's two halves keep their colours on the colour face.
                x0, y0 = int(w * 62 / 85.6), int(h * 12 / 53.98)
                x1 = int(w * 78 / 85.6)
                left, right = im.getpixel((x0, y0)), im.getpixel((x1, y0))
                check(left[0] > 150 and left[2] < 100 and right[2] > 150 and right[0] < 100,
                      "the picture's red and blue halves: %s %s" % (left, right))
        # One thread's print files grow job after job: each face adds its frames.
        before = 0
        for value in out.get("prn", []):
            side, path = value.split(" ", 1)
            want = ["Yellow", "Magenta", "Cyan", "Black", "Overlay"] if side == "front" else ["Black"]
            mine = frames(prn_frames, path)[before:before + len(want)]
            before += len(want)
            names = [f[1] for f in mine]
            check(names == want, "%s print file holds the planes %s: %s" % (side, want, names))
            planes = {f[1]: f for f in mine}
            for name, plane in planes.items():
                h, w = int(plane[2]), int(plane[3])
                box = plane[9:]
                if name == "Overlay":
                    # The full cover: every dot from edge to edge.
                    check(box[:4] == ["0", str(w - 1), "0", str(h - 1)], "%s overlay covers the card: %s" % (side, box))
                else:
                    check(box[0] != "none", "%s %s plane is inked: %s" % (side, name, box))
        check(int(sim.control("count PrintCard")) >= 2, "both faces went to the printer")
        check(int(sim.control("count FlipCard") or 0) + int(sim.control("count MoveCard") or 0) >= 1,
              "the card was turned")
        printed(sim, prn_frames, tmp)
    finally:
        sim.close()
        shutil.rmtree(tmp, ignore_errors=True)


def frozen(customer, sim_program):
    sim = Sim(sim_program)
    try:
        sim.control("freeze PrintCard")
        prog = subprocess.Popen([customer, "frozen", "127.0.0.1:%d" % sim.port], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, text=True)
        seen = []  # (time, line)

        def reader():
            for line in prog.stdout:
                seen.append((time.monotonic(), line))
                if line.startswith("frozen rc"):
                    return

        t = threading.Thread(target=reader)
        t.start()
        stopped_at = None
        # The simulator stops itself as the print data begin to come in.
        while t.is_alive() and stopped_at is None:
            if sim.stopped():
                stopped_at = time.monotonic()
            else:
                time.sleep(0.005)
        t.join(120)
        print("".join(l for _, l in seen))
        check(stopped_at is not None, "the printer froze during the print")
        result = [(at, l) for at, l in seen if l.startswith("frozen rc")]
        check(bool(result), "the print call came back")
        if result and stopped_at is not None:
            took = result[0][0] - stopped_at
            check(took <= 5.0 + 1.0, "the call returned within the time-out and a second: %.3f s" % took)
        os.kill(sim.p.pid, signal.SIGCONT)
        rest, _ = prog.communicate("go\n", timeout=120)
        print(rest)
        check(prog.returncode == 0, "the customer program ended cleanly")
    finally:
        sim.close()


# How the simulated printer is brought to show each word of the shipped
# status tables: (answer field, value) -> simulator control lines.
STATES = {
    ("MainStatus", 1): ["state ready"],
    ("MainStatus", 2): ["state busy"],
    ("MainStatus", 3): ["state card-jam"],
    ("MainStatus", 4): ["state sleeping"],
    ("WarningStatus", 0): ["state ready"],
    ("WarningStatus", 1): ["state ribbon-near-end"],
    ("WarningStatus", 2): ["state hopper-near-empty"],
    ("ErrorStatus", 0x45): ["state ready"],
    ("ErrorStatus", 1): ["state card-jam"],
    ("ErrorStatus", 2): ["state ribbon-end"],
    ("ErrorStatus", 3): ["state cover-open"],
    ("ErrorStatus", 4): ["state paper-out"],
    ("CardStatus", 1): ["state ready", "field GetPrtStatus CardStatus 1"],
    ("PrintStatus", 1): ["state ready", "field GetPrtStatus PrintStatus 1"],
}
GROUPS = {"SystemStatus": "MainStatus", "WarningStatus": "WarningStatus", "ErrorStatus": "ErrorStatus",
          "CardStatus": "CardStatus", "PrintStatus": "PrintStatus"}


def status(customer, sim_program, config):
    """Every status word the shipped tables hold for the VQ4100, shown by the
    simulated printer and described in the library's status reply."""
    import json
    import xml.etree.ElementTree as ET
    words = []
    for group, field in GROUPS.items():
        for item in ET.parse(config).getroot().find("PrintingAssociatedCommand").find(group):
            if "VQ4100" in item.get("Series").split(","):
                # FWActVal: the word's bytes in hex, least significant first.
                value = int.from_bytes(bytes.fromhex(item.get("FWActVal")), "little")
                words.append((field, value, item.get("Meaning_En")))
    check(("WarningStatus", 0, "No warning") in words, "the tables describe warning word 0")
    sim = Sim(sim_program)
    try:
        prog = subprocess.Popen([customer, "status", "127.0.0.1:%d" % sim.port], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, text=True)
        for field, value, meaning in words:
            controls = STATES.get((field, value))
            check(controls is not None, "the simulator can show %s %#x" % (field, value))
            if controls is None:
                continue
            for c in controls:
                sim.control(c)
            prog.stdin.write("next\n")
            prog.stdin.flush()
            line = prog.stdout.readline()
            while line and not line.startswith("reply "):
                line = prog.stdout.readline()
            detail = json.loads(line[6:]).get("RtnDetail", {})
            got = detail.get(field + "_Desc")
            check(got == meaning, "%s %#x reads %r: %r" % (field, value, meaning, got))
        prog.stdin.close()
        prog.wait(60)
        check(prog.returncode == 0, "the customer program ended cleanly")
    finally:
        sim.close()


def dropped(customer, sim_program):
    sim = Sim(sim_program)
    try:
        sim.control("fault drop PrintCard")
        run = subprocess.run([customer, "dropped", "127.0.0.1:%d" % sim.port], capture_output=True, text=True,
                             errors="replace", timeout=120)
        print(run.stdout)
        out = lines_of(run.stdout)
        took = float(out.get("frozen", ["rc 0 took 99"])[0].split()[-1])
        check(took <= 5.0 + 1.0, "the print call on a dropped line came back in time: %.3f s" % took)
        check(run.returncode == 0, "the print failed, and the printer answered again after")
    finally:
        sim.close()


def own_network_namespace():
    """A network namespace and a lock directory of our own: the library's
    machine-wide claim on the printer is a lock file in /run/lock, so parallel
    tests stay apart (without the right to make them the test runs where it
    is)."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.mount.argtypes = [ctypes.c_char_p] * 3 + [ctypes.c_ulong, ctypes.c_char_p]
    if libc.unshare(0x00020000) == 0:  # CLONE_NEWNS
        if libc.mount(None, b"/", None, (1 << 14) | (1 << 18), None) == 0:  # MS_REC | MS_PRIVATE
            libc.mount(b"tmpfs", b"/run/lock", b"tmpfs", 2 | 4, b"mode=1777")  # MS_NOSUID | MS_NODEV
    if libc.unshare(0x40000000) == 0:  # CLONE_NEWNET
        subprocess.run(["ip", "link", "set", "lo", "up"], check=True)


def main():
    own_network_namespace()
    mode, customer, sim_program, prn_frames = sys.argv[1:5]
    # A temp root of the run's own: the library's logs, previews and print
    # files go with it.
    tmp = tempfile.mkdtemp(prefix="pq5x-customer-")
    os.environ["TMPDIR"] = tmp
    try:
        if mode == "card":
            card(customer, sim_program, prn_frames)
        elif mode == "dropped":
            dropped(customer, sim_program)
        elif mode == "status":
            status(customer, sim_program, sys.argv[5])
        else:
            frozen(customer, sim_program)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
