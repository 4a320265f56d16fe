# Runs the PC/SC test's virtual card (path in argv[1]) with TCP_QUICKACK set
# before every receive: vpcd writes a length and then the message, so with
# delayed ACKs each APDU waits ~40 ms on the timer instead of the software.
import runpy, socket, sys

class QuickAck(socket.socket):
    def recv(self, *a):
        self.setsockopt(socket.IPPROTO_TCP, socket.TCP_QUICKACK, 1)
        return super().recv(*a)

socket.socket = QuickAck
script = sys.argv[1]
sys.argv = sys.argv[1:]
runpy.run_path(script, run_name="__main__")
