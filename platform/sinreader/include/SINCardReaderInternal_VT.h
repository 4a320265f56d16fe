/* The contactless reader inside the printer. Each call returns 0 on success
   or a code 14500 to 14508. Buffers are the caller's: 256 bytes for the two
   scratch buffers, 512 for the response, which receives zero-terminated
   hexadecimal text, the card's data followed by its status word. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define SINREADER_API __attribute__((visibility("default")))

SINREADER_API int fnDeviceOpen(char* buffer);
SINREADER_API int fnDeviceClose(char* buffer);
SINREADER_API int fnSendAPDU_NotContact(const char* command, char* response, char* buffer);

/* Simulation set-up, items separated by ';':
     "reset"             a reader with a card of UID 04A1B2C3D4E5F6, status 9000
     "uid=<hex>"         the card's UID
     "sw=<four hex>"     the status word of the next answers
     "open=<code>", "send=<code>", "close=<code>"   result codes of the calls
     "nocard"            no card: the send answers 6A82
   Returns 0, or -1 for an item it does not know. */
SINREADER_API int sinsim_setup(const char* script);
/* Calls of "open", "send" or "close" since the last set-up, and the reader's
   open state (1 open). */
SINREADER_API int sinsim_calls(const char* function);
SINREADER_API int sinsim_is_open(void);

#ifdef __cplusplus
}
#endif
