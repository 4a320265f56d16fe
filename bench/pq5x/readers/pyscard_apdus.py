# Sends the same APDU N times through pyscard, each in a connection of its
# own as our back end does, then N times on one connection. Prints the mean
# seconds per N of each over R rounds: "<per-connection> <one-connection>".
import sys, time
from smartcard.System import readers

suffix, apdu, n, rounds = sys.argv[1], list(bytes.fromhex(sys.argv[2])), int(sys.argv[3]), int(sys.argv[4])
reader = [x for x in readers() if str(x).endswith(suffix)][0]

def each():
    for _ in range(n):
        c = reader.createConnection()
        c.connect()
        d, a, b = c.transmit(apdu)
        if (a, b) != (0x90, 0x00):
            raise SystemExit("bad answer")
        c.disconnect()

def shared():
    c = reader.createConnection()
    c.connect()
    for _ in range(n):
        d, a, b = c.transmit(apdu)
        if (a, b) != (0x90, 0x00):
            raise SystemExit("bad answer")
    c.disconnect()

out = []
for f in (each, shared):
    f()  # warm
    t = time.perf_counter()
    for _ in range(rounds):
        f()
    out.append((time.perf_counter() - t) / rounds)
print(out[0], out[1])
