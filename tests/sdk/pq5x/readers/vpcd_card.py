# A virtual card for vpcd's socket protocol (2-byte length, then the
# message; a 1-byte message is power off 0, on 1, reset 2, ATR 4). Slot 0 is
# a contactless MIFARE card behind reader commands, slot 1 a contact CPU card.
import socket, struct, sys, threading, time

ATR = {0: bytes.fromhex("3B8F8001804F0CA000000306030001000000006A"),
       1: bytes.fromhex("3B6A00008065A20101013D72D643")}
UID = bytes.fromhex("8A1B2C3D")
KEY = bytes.fromhex("FFFFFFFFFFFF")
blocks = {b: bytes(16) for b in range(64)}
state = {"loaded": None, "auth": None}
OK = b"\x90\x00"

def answer(slot, apdu):
    cla, ins = apdu[0], apdu[1]
    if slot == 0 and cla == 0xFF:
        if ins == 0xCA:
            return UID + OK
        if ins == 0x00 and apdu[4] == 0x09:
            return OK  # the reader's PIN
        if ins == 0x00 and apdu[4] == 0x0A:
            trailer, kind, key = apdu[7], apdu[8], apdu[9:15]
            if trailer % 4 != 3 or kind not in (0x60, 0x61) or key != KEY:
                return b"\x63\x00"
            state["loaded"] = trailer // 4
            return OK
        if ins == 0x86:
            block, trailer = apdu[7], apdu[9]
            if state["loaded"] is None or trailer // 4 != state["loaded"] or block // 4 != state["loaded"]:
                return b"\x63\x00"
            state["auth"] = block // 4
            return OK
        if ins == 0xB0:
            return blocks[apdu[3]] + OK if state["auth"] == apdu[3] // 4 else b"\x69\x82"
        if ins == 0xD6:
            if state["auth"] != apdu[3] // 4:
                return b"\x69\x82"
            blocks[apdu[3]] = bytes(apdu[5:21])
            return OK
        return b"\x6D\x00"
    if ins == 0xA4:
        return OK
    if ins == 0x84:
        return bytes((0x11 * (i + 1)) & 0xFF for i in range(apdu[4])) + OK
    if ins == 0xCA and apdu[2] == 0x90:
        return bytes.fromhex("019000") + b"\x6A\x82"  # 90 00 inside, then a failure
    return b"\x6D\x00"

def serve(slot, port):
    while True:
        try:
            s = socket.create_connection(("127.0.0.1", port))
            break
        except OSError:
            time.sleep(0.02)
    def recv(n):
        b = b""
        while len(b) < n:
            c = s.recv(n - len(b))
            if not c:
                raise SystemExit
            b += c
        return b
    try:
        while True:
            (n,) = struct.unpack(">H", recv(2))
            m = recv(n)
            if n == 1:
                if m[0] == 4:
                    s.sendall(struct.pack(">H", len(ATR[slot])) + ATR[slot])
                continue
            r = answer(slot, m)
            s.sendall(struct.pack(">H", len(r)) + r)
    except SystemExit:
        pass

port = int(sys.argv[1])
threads = [threading.Thread(target=serve, args=(i, port + i), daemon=True) for i in (0, 1)]
for t in threads:
    t.start()
for t in threads:
    t.join()
