/* dcrf32: card readers on serial ports and USB. Every function but dc_init
   returns a status, 0 for success and negative for failure; "_hex" twins
   take and give card data as upper-case hexadecimal text. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DCRF32_API __attribute__((visibility("default")))

typedef intptr_t DC_HANDLE;

/* port 0..99: serial port n + 1; 100 and up: USB. A handle, or -1. */
DCRF32_API DC_HANDLE dc_init(int16_t port, int32_t baud);
DCRF32_API int16_t dc_exit(DC_HANDLE icdev);
DCRF32_API int16_t dc_beep(DC_HANDLE icdev, uint16_t msec);

DCRF32_API int16_t dc_srd_eeprom(DC_HANDLE icdev, int16_t offset, int16_t length, uint8_t* data);
DCRF32_API int16_t dc_srd_eeprom_hex(DC_HANDLE icdev, int16_t offset, int16_t length, char* data);
DCRF32_API int16_t dc_swr_eeprom(DC_HANDLE icdev, int16_t offset, int16_t length, const uint8_t* data);

DCRF32_API int16_t dc_SelfServiceDeviceSensorStatus(DC_HANDLE icdev, uint8_t* status);
DCRF32_API int16_t dc_SelfServiceDeviceCardInject(DC_HANDLE icdev, uint8_t times, uint8_t mode);
DCRF32_API int16_t dc_SelfServiceDeviceCardEject(DC_HANDLE icdev, uint8_t times, uint8_t mode);

DCRF32_API int16_t dc_SelfServiceDeviceCardMove(DC_HANDLE icdev, uint8_t times, uint8_t mode);
/* The card type (0 no card, 1 MIFARE, 2 contact CPU) or a negative status. */
DCRF32_API int16_t dc_SelfServiceDeviceCheckCardType(DC_HANDLE icdev);

DCRF32_API int16_t dc_setcpu(DC_HANDLE icdev, uint8_t slot);
DCRF32_API int16_t dc_reset(DC_HANDLE icdev, uint16_t msec);
DCRF32_API int16_t dc_config_card(DC_HANDLE icdev, uint8_t cardType);

/* MIFARE: request, anticollision and select at both cascade levels. */
DCRF32_API int16_t dc_request(DC_HANDLE icdev, uint8_t mode, uint16_t* tagType);
DCRF32_API int16_t dc_anticoll(DC_HANDLE icdev, uint8_t bcnt, uint32_t* snr);
DCRF32_API int16_t dc_select(DC_HANDLE icdev, uint32_t snr, uint8_t* size);
DCRF32_API int16_t dc_anticoll2(DC_HANDLE icdev, uint8_t bcnt, uint32_t* snr);
DCRF32_API int16_t dc_select2(DC_HANDLE icdev, uint32_t snr, uint8_t* size);
DCRF32_API int16_t dc_card(DC_HANDLE icdev, uint8_t mode, uint32_t* snr);
DCRF32_API int16_t dc_card_n(DC_HANDLE icdev, uint8_t mode, uint32_t* length, uint8_t* snr);
DCRF32_API int16_t dc_card_n_hex(DC_HANDLE icdev, uint8_t mode, uint32_t* length, char* snr);
DCRF32_API int16_t dc_card_hex(DC_HANDLE icdev, uint8_t mode, char* snr);
DCRF32_API int16_t dc_halt(DC_HANDLE icdev);
DCRF32_API int16_t dc_card_b(DC_HANDLE icdev, uint8_t* atqb);
DCRF32_API int16_t dc_card_b_hex(DC_HANDLE icdev, char* atqb);

/* key mode 0 key A, 4 key B */
DCRF32_API int16_t dc_load_key(DC_HANDLE icdev, uint8_t mode, uint8_t sector, const uint8_t* key);
DCRF32_API int16_t dc_authentication(DC_HANDLE icdev, uint8_t mode, uint8_t sector);
DCRF32_API int16_t dc_authentication_pass(DC_HANDLE icdev, uint8_t mode, uint8_t sector, const uint8_t* key);
DCRF32_API int16_t dc_authentication_pass_hex(DC_HANDLE icdev, uint8_t mode, uint8_t sector, const char* key);
DCRF32_API int16_t dc_read(DC_HANDLE icdev, uint8_t block, uint8_t* data);
DCRF32_API int16_t dc_read_hex(DC_HANDLE icdev, uint8_t block, char* data);
DCRF32_API int16_t dc_write(DC_HANDLE icdev, uint8_t block, const uint8_t* data);
DCRF32_API int16_t dc_write_hex(DC_HANDLE icdev, uint8_t block, const char* data);

/* CPU cards: reset answers and APDUs (lengths in bytes in both forms) */
DCRF32_API int16_t dc_cpureset(DC_HANDLE icdev, uint8_t* length, uint8_t* data);
DCRF32_API int16_t dc_cpureset_hex(DC_HANDLE icdev, uint8_t* length, char* data);
DCRF32_API int16_t dc_cpuhotreset_hex(DC_HANDLE icdev, uint8_t* length, char* data);
DCRF32_API int16_t dc_pro_reset_hex(DC_HANDLE icdev, uint8_t* length, char* data);
DCRF32_API int16_t dc_pro_resetInt(DC_HANDLE icdev, uint8_t* length, uint8_t* data);
DCRF32_API int16_t dc_pro_resetInt_hex(DC_HANDLE icdev, uint8_t* length, char* data);
DCRF32_API int16_t dc_cpuapduInt(DC_HANDLE icdev, uint32_t slen, const uint8_t* sbuf, uint32_t* rlen,
                                 uint8_t* rbuf);
DCRF32_API int16_t dc_cpuapduInt_hex(DC_HANDLE icdev, uint32_t slen, const char* sbuf, uint32_t* rlen,
                                     char* rbuf);
DCRF32_API int16_t dc_procommandInt(DC_HANDLE icdev, uint32_t slen, const uint8_t* sbuf, uint32_t* rlen,
                                    uint8_t* rbuf, uint8_t timeout);
DCRF32_API int16_t dc_pro_commandlinkInt(DC_HANDLE icdev, uint32_t slen, const uint8_t* sbuf, uint32_t* rlen,
                                         uint8_t* rbuf, uint8_t timeout);
DCRF32_API int16_t dc_pro_commandlinkInt_hex(DC_HANDLE icdev, uint32_t slen, const char* sbuf, uint32_t* rlen,
                                             char* rbuf, uint8_t timeout);

DCRF32_API int16_t dc_readmagcardall(DC_HANDLE icdev, uint8_t timeout, uint8_t* track1, uint32_t* len1,
                                     uint8_t* track2, uint32_t* len2, uint8_t* track3, uint32_t* len3);

/* The reader's firmware version text (terminated). */
DCRF32_API int16_t dc_getver(DC_HANDLE icdev, uint8_t* version);
/* Powers the contact CPU card down. */
DCRF32_API int16_t dc_cpudown(DC_HANDLE icdev);
/* Resident identity cards: find, then a read opened with dc_start_i_d (a
   context number, negative when none), the texts in the system's 8-bit code
   page, the photo as a BMP into the caller's buffer (length: capacity in,
   size out), and the read's end. */
DCRF32_API int16_t dc_find_i_d(DC_HANDLE icdev);
DCRF32_API int dc_start_i_d(DC_HANDLE icdev);
DCRF32_API const char* dc_i_d_query_name(int context);
DCRF32_API const char* dc_i_d_query_sex(int context);
DCRF32_API const char* dc_i_d_query_nation(int context);
DCRF32_API const char* dc_i_d_query_birth(int context);
DCRF32_API const char* dc_i_d_query_address(int context);
DCRF32_API const char* dc_i_d_query_id_number(int context);
DCRF32_API const char* dc_i_d_query_department(int context);
DCRF32_API const char* dc_i_d_query_expire_day(int context);
DCRF32_API int16_t dc_i_d_query_photo_bmp_buffer(int context, uint8_t* buffer, int32_t* length);
DCRF32_API int16_t dc_end_i_d(int context);

/* Simulation set-up, items separated by ';':
     "reset"                      the default: USB port 100, EEPROM text
                                  "VTREADER0001", a MIFARE 1K card with factory
                                  keys and a contact CPU card
     "clear"                      no readers
     "reader=<port>[,<eeprom>]"   a reader on that port with that EEPROM text
     "fail=<function>"            that function fails (status -1)
     "apdu_len=<n>"               APDU answers of n bytes
     "inject=<status>"            status of the next card intakes
     "sensor=<byte>"              sensor status byte
     "tracks=<t1>,<t2>,<t3>"      the magnetic tracks
     "nocard"                     no card in the reader (sensor 0xFF,
                                  card type 0, no MIFARE answer)
     "version=<text>"             the reader's version text
     "ultralight"                 the card is a MIFARE Ultralight (48 pages,
                                  page n holding n 0 0 0)
     "fail_read=<block>"          reading that block or page fails
     "uid=<number>"               the card's serial number
     "serial=<hex>"               a serial number of up to 10 bytes in its
                                  place (the dc_card_n forms)
     "idcard"                     a resident identity card on the reader
     "id_photo_fails"             its photo cannot be read
     "id_photo_oversize"          the photo query reports 300000 bytes
     "id_expiry=<text>"           its expiry text (16 digits by default)
   Returns 0, or -1 for an item it does not know. */
DCRF32_API int dcsim_setup(const char* script);
/* Number of calls of a function since the last set-up. */
DCRF32_API int dcsim_calls(const char* function);
/* The calls since the last set-up, one a line as "name(arguments)". Keys
   and card data appear as their lengths only. Copies at most capacity - 1
   bytes and a terminator; returns the full length. */
DCRF32_API int dcsim_log(char* out, int capacity);
/* The bytes stored on the card: a 1K block (16 bytes) or an Ultralight
   page (4 bytes). 0, or -1 for a number out of range. */
DCRF32_API int dcsim_block(int block, uint8_t* out);
DCRF32_API int dcsim_set_block(int block, const uint8_t* in);
DCRF32_API int dcsim_page(int page, uint8_t* out);
DCRF32_API int dcsim_set_page(int page, const uint8_t* in);
/* Handles open now. */
DCRF32_API int dcsim_open_handles(void);

#ifdef __cplusplus
}
#endif
