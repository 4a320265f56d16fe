// The real libVTPQ5x loaded with dlopen from the deployed library folder,
// driven through its exports end to end against the simulated printer on
// 127.0.0.1.
#include <cjson/cJSON.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace {

// Exercises the library's exported C functions through pointers looked up at run time, all kept in
// one global object that suite set-up fills and suite tear-down deletes. The tests therefore share
// one loaded library and its process-wide state. The clean-up after each test leaves it cleared,
// so a test that needs it initialised calls Init itself. JSON requests mostly go through Call,
// which returns the code, the text and the length, and Field then picks one string out of the
// reply. Tests that need a printer start a simulated one behind a TCP server on loopback and pass
// its port to the library.
struct Lib {
    void* so = nullptr;
// Takes the pointer's type from the header's declaration, so a changed signature changes the
// member with it. The leading :: is needed because the member has the same name as the function.
// decltype does not evaluate its operand, so nothing here links against the library.
#define PQ5X_FN(name) decltype(&::name) name = nullptr;
    PQ5X_FN(VTPQ5x_Lib_Init)
    PQ5X_FN(VTPQ5x_Lib_Clear)
    PQ5X_FN(VTPQ5x_Prt_Func)
    PQ5X_FN(VTPQ5x_RW_FindCard)
    PQ5X_FN(VTPQ5x_RW_Open)
    PQ5X_FN(VTPQ5x_EnumDev)
    PQ5X_FN(VTPQ5x_ConnEnumeratedDev)
    PQ5X_FN(VTPQ5x_ConnNetworkDev)
    PQ5X_FN(VTPQ5x_DisconnDev)
    PQ5X_FN(VTPQ5x_SetCommTimeout)
    PQ5X_FN(VTPQ5x_ResetPrt)
    PQ5X_FN(VTPQ5x_SetLibLang)
    PQ5X_FN(VTPQ5x_ApiRtnCodeToMsg)
    PQ5X_FN(VTPQ5x_PrtRtnCodeToMsg)
    PQ5X_FN(VTPQ5x_GetLibInfo)
    PQ5X_FN(VTPQ5x_Export_File)
    PQ5X_FN(VTPQ5x_CreateCardFaceContext)
    PQ5X_FN(VTPQ5x_DeleteCardFaceContext)
    PQ5X_FN(VTPQ5x_CFCDraw_SetTextFontSize)
    PQ5X_FN(VTPQ5x_Json_LoadString)
    PQ5X_FN(VTPQ5x_Json_CreateJson)
    PQ5X_FN(VTPQ5x_Json_DeleteRoot)
    PQ5X_FN(VTPQ5x_Json_AppendItem)
    PQ5X_FN(VTPQ5x_Json_GetChildItem)
    PQ5X_FN(VTPQ5x_Json_GetItemVal)
    PQ5X_FN(VTPQ5x_Json_OutputStr)
#undef PQ5X_FN
};

// Valid from SetUpTestSuite to TearDownTestSuite. Call and the tests dereference it without a
// check and rely on SetUp having checked it.
Lib* g_lib = nullptr;

using simnet::OwnNetworkNamespace;

// F is deduced from the member passed in, so the cast always matches the pointer's declared type.
// The ASSERT leaves Bind alone, not its caller: set-up goes on to the next name, and several
// missing exports are reported in one run.
template <class F>
void Bind(F& fn, const char* name) {
    fn = reinterpret_cast<F>(dlsym(g_lib->so, name));
    ASSERT_TRUE(fn) << name;
}
// Uses the name once as the member and once as the string given to dlsym, so the two cannot drift
// apart.
#define BIND(name) Bind(g_lib->name, #name)

// What one JSON request gave back. text ends at the first zero byte in the buffer while len is the
// length the library reported, so tests can compare the two.
struct Reply {
    int rc = 0;
    std::string text;
    int len = 0;
};

// Sends one JSON request with its true length. The buffer is 16 bytes longer than the capacity
// told to the library and filled with 'Z', so a reply without a terminator shows up as trailing
// Z's in text. An untouched buffer of capacity 512 reads back as 528 of them.
Reply Call(const std::string& request, int capacity = 4096) {
    std::vector<char> buf(static_cast<size_t>(capacity) + 16, 'Z');
    Reply r;
    // In and out: the capacity goes in, and the library may replace it with the reply's length.
    r.len = capacity;
    r.rc = g_lib->VTPQ5x_Prt_Func(request.c_str(), static_cast<int>(request.size()), buf.data(), &r.len);
    // strnlen, because a buffer the library left alone holds no zero byte to stop at.
    r.text.assign(buf.data(), strnlen(buf.data(), buf.size()));
    return r;
}

std::string Field(const std::string& json, const char* key, const char* sub = nullptr) {
    cJSON* root = cJSON_Parse(json.c_str());
    if (!root) return "<unparsable>";
    const cJSON* n = cJSON_GetObjectItem(root, key);
    if (n && sub) n = cJSON_GetObjectItem(n, sub);
    // Copies the text before cJSON_Delete frees the tree that owns it.
    std::string out = n && cJSON_IsString(n) ? n->valuestring : "<none>";
    cJSON_Delete(root);
    return out;
}

// Loads the library once for the suite and clears it after each test, so no test depends on the
// set-up of the one before.
class Exports : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        OwnNetworkNamespace();
        g_lib = new Lib();
        const std::string path = std::string(PQ5X_LIBDIR) + "/libVTPQ5x.so";
        // RTLD_NOW resolves the library's undefined functions here, so a missing dependency fails
        // with a dlerror text instead of at some later call. RTLD_LOCAL keeps its symbols out of
        // the lookup of libraries loaded afterwards.
        g_lib->so = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(g_lib->so) << dlerror();
        BIND(VTPQ5x_Lib_Init);
        BIND(VTPQ5x_Lib_Clear);
        BIND(VTPQ5x_Prt_Func);
        BIND(VTPQ5x_RW_FindCard);
        BIND(VTPQ5x_RW_Open);
        BIND(VTPQ5x_EnumDev);
        BIND(VTPQ5x_ConnEnumeratedDev);
        BIND(VTPQ5x_ConnNetworkDev);
        BIND(VTPQ5x_DisconnDev);
        BIND(VTPQ5x_SetCommTimeout);
        BIND(VTPQ5x_ResetPrt);
        BIND(VTPQ5x_SetLibLang);
        BIND(VTPQ5x_ApiRtnCodeToMsg);
        BIND(VTPQ5x_PrtRtnCodeToMsg);
        BIND(VTPQ5x_GetLibInfo);
        BIND(VTPQ5x_Export_File);
        BIND(VTPQ5x_CreateCardFaceContext);
        BIND(VTPQ5x_DeleteCardFaceContext);
        BIND(VTPQ5x_CFCDraw_SetTextFontSize);
        BIND(VTPQ5x_Json_LoadString);
        BIND(VTPQ5x_Json_CreateJson);
        BIND(VTPQ5x_Json_DeleteRoot);
        BIND(VTPQ5x_Json_AppendItem);
        BIND(VTPQ5x_Json_GetChildItem);
        BIND(VTPQ5x_Json_GetItemVal);
        BIND(VTPQ5x_Json_OutputStr);
    }
    static void TearDownTestSuite() {
        g_lib->VTPQ5x_Lib_Clear();
        delete g_lib;
        g_lib = nullptr;
    }
    // A fatal failure in SetUp makes gtest skip the test body, so no test calls through a null
    // pointer when loading failed.
    void SetUp() override { ASSERT_TRUE(g_lib && g_lib->so); }
    // Clearing an already cleared library also returns 0, so a test may clear it itself. A clear
    // is refused with 10321 while calls are running, so a test must join its threads before it
    // ends.
    void TearDown() override { EXPECT_EQ(g_lib->VTPQ5x_Lib_Clear(), 0u); }

    // Brings the library up with an option text of 11 bytes. The ASSERT ends this helper and not
    // the calling test, which would go on and fail at its own checks.
    static void Init() {
        char msg[256] = {};
        int len = sizeof msg;
        ASSERT_EQ(g_lib->VTPQ5x_Lib_Init("|LogInit:2|", 11, msg, &len), 0u) << msg;
        // Success leaves no message: the length that went in as 256 comes back as 0.
        EXPECT_EQ(len, 0);
    }
};

// Runs without Init. Calls must answer 10323 and leave their output arguments alone, while the
// JSON entry still writes a reply that carries the reason.
TEST_F(Exports, ClearedLibraryRefusesEveryCounted) {
    const Reply r = Call(R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"1"})");
    EXPECT_EQ(r.rc, 10323);
    EXPECT_EQ(Field(r.text, "RsltMsg"), "Functions calling is not allowed while library has been cleared!");
    // The outputs start with recognisable values, here "keep" and 8 and further down the handle
    // 77, so that a write by a refused call would be seen.
    char snr[8] = "keep";
    unsigned int snrLen = 8;
    EXPECT_EQ(g_lib->VTPQ5x_RW_FindCard(const_cast<char*>("k"), 0, 0, 0, 0, snr, &snrLen), 10323);
    EXPECT_STREQ(snr, "keep");
    EXPECT_EQ(snrLen, 8u);
    EXPECT_EQ(g_lib->VTPQ5x_Export_File(), 10323);
    VTPQ5x_HANDLE dev = 77;
    EXPECT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, "127.0.0.1:1", &dev), 10323);
    EXPECT_EQ(dev, 77u);
    // Clearing a never initialised library succeeds and changes nothing.
    EXPECT_EQ(g_lib->VTPQ5x_Lib_Clear(), 0u);
    // The clear just before must not make the library usable: the refusal is the same as at the
    // start.
    EXPECT_EQ(Call(R"({"Cmd":"GetLibInfo"})").rc, 10323);
}

TEST_F(Exports, InitTwiceClearAndInitAgain) {
    Init();
    char msg[128] = {};
    int len = sizeof msg;
    // A second set-up is refused with a message and its length, and must not disturb the running
    // library, which the next request proves.
    EXPECT_EQ(g_lib->VTPQ5x_Lib_Init(nullptr, 0, msg, &len), 10300u);
    EXPECT_STREQ(msg, "Dynamic library had been initialized!");
    EXPECT_EQ(len, static_cast<int>(std::strlen(msg)));
    EXPECT_EQ(Call(R"({"Cmd":"GetLibInfo"})").rc, 0);  // still initialised
    EXPECT_EQ(g_lib->VTPQ5x_Lib_Clear(), 0u);
    EXPECT_EQ(Call(R"({"Cmd":"GetLibInfo"})").rc, 10323);
    // Set-up works without options and without anywhere to put a message.
    EXPECT_EQ(g_lib->VTPQ5x_Lib_Init(nullptr, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(Call(R"({"Cmd":"GetLibInfo"})").rc, 0);
}

TEST_F(Exports, AnotherHolderOfThePrinterRefusesInit) {
    // The claim holds for the whole machine, whatever network namespace the
    // holder is in: a lock on the file in the machine's lock directory.
    struct stat st {};
    // The lock directory is a precondition. Where it is missing, the test fails here instead of
    // reporting a misleading code later.
    ASSERT_TRUE(stat("/run/lock", &st) == 0 && S_ISDIR(st.st_mode));
    int fd = open("/run/lock/VT_SDK_DRIVER_MUTEX_VQ4100", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    // An flock lock belongs to the open file description, so this one conflicts with a separate
    // open of the same file even inside this process. That lets the test play the other program
    // without starting one. LOCK_NB makes a file that is already locked fail the test at once
    // instead of hanging it.
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    char msg[128] = {};
    int len = sizeof msg;
    // Compares the low 32 bits of the result only.
    EXPECT_EQ(g_lib->VTPQ5x_Lib_Init(nullptr, 0, msg, &len) & 0xFFFFFFFFu, 10705u);
    EXPECT_STREQ(msg, "There is already another program based on VTPQ5x-SDK or the printer driver running!");
    EXPECT_EQ(Call(R"({"Cmd":"GetLibInfo"})").rc, 10323);
    EXPECT_EQ(g_lib->VTPQ5x_Lib_Clear(), 0u);
    // Closing the descriptor releases the lock, so it has to come before the Init that must now
    // succeed.
    close(fd);
    Init();
}

TEST_F(Exports, JsonEntryEarlyFailures) {
    Init();
    // Requests that fail before or at the choice of a command. The rows show that key names ignore
    // case ("cmd" works) but command names do not ("getlibinfo" gives 10102), and that set-up and
    // clean-up cannot be reached as JSON commands. A declared length of 5 for a request of 20
    // bytes is refused with 103.
    struct {
        std::string request;
        int len;       // request length given, -1 for its size
        int capacity;  // reply buffer
        int rc;
        const char* rsltMsg;  // null: the buffer stays untouched
    } cases[] = {
        {R"({"Cmd":"NoSuchCmd"})", -1, 512, 10102, nullptr},
        {R"({"Cmd":"InitLibrary"})", -1, 512, 10102, nullptr},
        {R"({"Cmd":"ExitLibrary"})", -1, 512, 10102, nullptr},
        {R"({"Cmd":"getlibinfo"})", -1, 512, 10102, nullptr},
        {R"({"Cmd":"BasicSettings_Printer"})", -1, 512, 10102, nullptr},
        {R"({"Cmd":"GetPrtPerformanceInfo"})", -1, 512, 10102, nullptr},
        {R"({"cmd":"GetLibInfo"})", -1, 512, 0, "succeed"},
        {R"({"Mode":"0"})", -1, 512, 10101, "JSON parsing key[Cmd] fail!"},
        {R"({"Cmd":""})", -1, 512, 10101, "JSON parsing key[Cmd] fail!"},
        {R"({"Cmd":"$NotItem$"})", -1, 512, 10101, "JSON parsing key[Cmd] fail!"},
        {"{\"Cmd\":\"Get\"\"LibInfo\"}", -1, 512, 10100, nullptr},
        {"{\"Cmd\":\"\xC3\x28\"}", -1, 512, 10214, "The json char code is not utf8"},
        {"{\"Cmd\":\"\xED\xA0\x80\"}", -1, 512, 10214, "The json char code is not utf8"},
        {"", -1, 512, 111, "The 'szCmd' is an empty string"},
        {R"({"Cmd":"GetLibInfo"})", 5, 512, 103, "Illegal length of input character"},
        {R"({"Cmd":"GetLibInfo"})", -1, 5, 103, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<char> buf(static_cast<size_t>(c.capacity) + 1, 'Z');
        // A zero byte just past the capacity ends the scan, so an untouched buffer of 512 reads as
        // exactly 512 Z's.
        buf.back() = 0;
        int len = c.capacity;
        const int rc = g_lib->VTPQ5x_Prt_Func(c.request.c_str(), c.len < 0 ? static_cast<int>(c.request.size()) : c.len,
                                              buf.data(), &len);
        EXPECT_EQ(rc, c.rc) << c.request;
        const std::string text(buf.data());
        // 10102 is the code that must leave both the buffer and the length as they were. For a row
        // with another code and a null text, only the code is checked.
        if (c.rc == 10102) {
            EXPECT_EQ(len, c.capacity) << c.request;
            EXPECT_EQ(text, std::string(static_cast<size_t>(c.capacity), 'Z')) << c.request;
        } else if (c.rsltMsg) {
            EXPECT_EQ(Field(text, "RsltMsg"), c.rsltMsg) << c.request;
            // The reported length leaves out the terminator.
            EXPECT_EQ(len, static_cast<int>(text.size()));
        }
    }
    // A parse failure's reply stays valid JSON whatever the quoted error holds.
    Reply r = Call("{\"Cmd\":\"Get\"\"LibInfo\"}");
    // The request holds two strings side by side, and the second begins after 12 characters, hence
    // Col:12. The quoted remainder contains quotation marks itself, so Field can read the message
    // only if they were escaped in the reply. Matching at position 0 leaves the end of the message
    // open.
    EXPECT_EQ(Field(r.text, "RsltMsg").find("JSON Parsing fail! [(Row:1,Col:12) Error >>\"LibInfo\"}]"), 0u) << r.text;
    // The error text is cut to 50 characters, never inside one.
    std::string accents;
    // 60 characters of two bytes each, well over the limit, so the cut falls among characters that
    // a count in bytes could split.
    for (int i = 0; i < 60; ++i) accents += "\xC3\xA9";
    r = Call("{\"Cmd\":\"GetLibInfo\"," + accents + "}");
    EXPECT_EQ(r.rc, 10100);
    const std::string msg = Field(r.text, "RsltMsg");
    // Takes the first opening and the last closing bracket, so brackets inside the quoted text
    // would do no harm. The position text in front of the error is inside them too and counts
    // towards the 50.
    const size_t open = msg.find('['), close = msg.rfind(']');
    ASSERT_TRUE(open != std::string::npos && close == msg.size() - 1) << msg;
    const std::string quoted = msg.substr(open + 1, close - open - 1);
    size_t chars = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top two bits and are
    // left out.
    for (unsigned char ch : quoted) chars += (ch & 0xC0) != 0x80;
    EXPECT_EQ(chars, 50u) << quoted;
    // The last two bytes must be one whole character, not the first half of the next.
    EXPECT_EQ(quoted.substr(quoted.size() - 2), "\xC3\xA9") << quoted;
    // Capacity 5: the early reply cut to 4 bytes.
    r = Call(R"({"Cmd":"GetLibInfo"})", 5);
    EXPECT_EQ(r.rc, 103);
    EXPECT_EQ(r.len, 4);
    EXPECT_EQ(r.text, "{\n\t\"");
    // Capacity 6: the command runs, its reply is cut to 5 bytes.
    r = Call(R"({"Cmd":"GetLibInfo"})", 6);
    // Six is the smallest capacity at which a command runs; five is still refused with 103. In
    // both cases one byte goes to the terminator, so 6 gives a length of 5.
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.len, 5);
    EXPECT_EQ(r.text, "{\n\t\"C");
    // Null arguments.
    int len = 64;
    char out[64];
    // A null request still gets a reply, because there is a buffer for it. With a null length
    // pointer, as in the second call, only the code is checked.
    EXPECT_EQ(g_lib->VTPQ5x_Prt_Func(nullptr, 10, out, &len), 100);
    EXPECT_EQ(Field(out, "RsltMsg"), "parameter 'szCmd' is null");
    EXPECT_EQ(g_lib->VTPQ5x_Prt_Func(R"({"Cmd":"GetLibInfo"})", 20, out, nullptr), 100);
}

TEST_F(Exports, LibraryGroupCommands) {
    Init();
    Reply r = Call(R"({"Cmd":"GetLibInfo","VTSDKJsonVer":"1.0"})");
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(Field(r.text, "Cmd"), "GetLibInfo");
    EXPECT_EQ(Field(r.text, "RtnDetail", "LibVersion"), "1.3.0.0");

    // Language 1 selects the English texts that the tables below expect.
    ASSERT_EQ(Call(R"({"Cmd":"SetLanguage","Language":"1"})").rc, 0);
    // Codes arrive as decimal text, are rounded (112.6 gives 113) and reduced to 32 bits
    // (4294967296 gives 0, "succeed"). A plain "0" counts as not given and adds no member, so the
    // same value 0 appears in one reply and is absent from the other.
    struct {
        const char* request;
        const char* key;
        const char* value;
    } cases[] = {
        {R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"10323"})", "LibErrorCode_Desc",
         "Functions calling is not allowed while library has been cleared."},
        {R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"10323"})", "LibErrorCode", "10323"},
        {R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"112.6"})", "LibErrorCode", "113"},
        {R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"4294967296"})", "LibErrorCode", "0"},
        {R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"4294967296"})", "LibErrorCode_Desc", "succeed"},
        {R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"99999"})", "LibErrorCode_Desc", "unknown error"},
        {R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"0"})", "LibErrorCode", "<none>"},
        {R"({"Cmd":"TranslateRtnCode"})", "LibErrorCode", "<none>"},
        // No printer bound on this thread: the members are there, with no text.
        {R"({"Cmd":"TranslateRtnCode","MainStatus":"1","ErrorStatus":"3"})", "MainStatus_Desc", ""},
        {R"({"Cmd":"TranslateRtnCode","MainStatus":"1","ErrorStatus":"3"})", "ErrorStatus_Desc", ""},
        {R"({"Cmd":"TranslateRtnCode","MainStatus":"0"})", "MainStatus_Desc", "<none>"},
        {R"({"Cmd":"TranslateRtnCode","MainStatus":"999"})", "MainStatus_Desc", ""},
    };
    for (const auto& c : cases) {
        r = Call(c.request);
        EXPECT_EQ(r.rc, 0) << c.request;
        EXPECT_EQ(Field(r.text, "RsltMsg"), "succeed");
        EXPECT_EQ(Field(r.text, "RtnDetail", c.key), c.value) << c.request << " " << c.key;
    }
    // The value has to be a string: an unquoted 1 is refused and shows up in the detail as 1.000,
    // although "1" is accepted. A missing field has its own code, 10402, apart from the range
    // error 10700.
    struct {
        const char* request;
        int rc;
        const char* rslt;
        const char* detail;
    } bad[] = {
        {R"({"Cmd":"SetLanguage"})", 10402, "The JSON field is invalid or null. Please check the input JSON carefully",
         "The [Language] josn field is Empty."},
        {R"({"Cmd":"SetLanguage","Language":"2"})", 10700, "The Value Out of Range",
         "The key[Language]:value[2] out of range."},
        {R"({"Cmd":"SetLanguage","Language":1})", 10700, "The Value Out of Range",
         "The key[Language]:value[1.000] out of range."},
        {R"({"Cmd":"SetLanguage","Language":"en"})", 10700, "The Value Out of Range",
         "The key[Language]:value[en] json field is not a number."},
    };
    for (const auto& c : bad) {
        r = Call(c.request);
        EXPECT_EQ(r.rc, c.rc) << c.request;
        EXPECT_EQ(Field(r.text, "RsltMsg"), c.rslt) << c.request;
        EXPECT_EQ(Field(r.text, "DetailMsg"), c.detail) << c.request;
    }
    // The language reaches threads that already have a context, and new ones.
    std::string other;
    // The request runs on a thread started after the language was set. It is joined at once, so
    // reading its result needs no lock.
    std::thread([&] { other = Field(Call(R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"113"})").text, "RtnDetail",
                                    "LibErrorCode_Desc"); })
        .join();
    EXPECT_EQ(other, "The handle is invalid");
}

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
bool WellFormedUtf8(const std::string& text) {
    // The index moves on by a whole sequence at the end of each pass, so a pass always starts at a
    // lead byte.
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes the lead byte announces, or -1 when it cannot start a
        // character. C0 and C1 are left out because they could only begin overlong forms, and F5
        // upwards would lie beyond U+10FFFF.
        const int more = c < 0x80 ? 0 : c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
        // More bytes than the announced continuations must remain, or the loop below would read
        // past the end. A two-byte lead as the last byte has 1 left and needs 2, so it is refused.
        if (more < 0 || text.size() - i <= static_cast<size_t>(more)) return false;
        // Strips the length marker from the lead byte: the mask is 1F, 0F or 07 for one, two or
        // three continuation bytes. For E5 B0 B1 this starts with 5, then 170, and ends at 5C31
        // hexadecimal.
        uint32_t cp = more == 0 ? c : c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // Range checks that need the finished code point: three bytes for a value below 800
        // hexadecimal, four for one below 10000, the surrogates, and values above 10FFFF. Overlong
        // two-byte forms were already stopped by the lead byte.
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

// The texts of known and unknown codes, in both languages, are UTF-8.
TEST_F(Exports, CodeTextsAreUtf8InBothLanguages) {
    Init();
    const unsigned codes[] = {113, 10323, 10705, 40201, 12345678, 0xFFFFFFFFu};
    for (int language : {0, 1}) {
        ASSERT_EQ(g_lib->VTPQ5x_SetLibLang(language), 0);
        for (unsigned code : codes) {
            // Adds the language and the code to any failure message inside the loop, which would
            // otherwise not say which pass failed.
            SCOPED_TRACE(std::to_string(language) + " " + std::to_string(code));
            char desc[512] = {};
            int len = sizeof desc - 1;
            ASSERT_EQ(g_lib->VTPQ5x_ApiRtnCodeToMsg(code, desc, &len), 0);
            // Built from the returned length, because this export writes no terminator.
            const std::string text(desc, static_cast<size_t>(len));
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(WellFormedUtf8(text)) << text;
            const Reply r = Call(R"({"Cmd":"TranslateRtnCode","FuncRtnCode":")" + std::to_string(code) + "\"}");
            EXPECT_EQ(r.rc, 0);
            EXPECT_TRUE(WellFormedUtf8(r.text)) << r.text;
        }
    }
}

TEST_F(Exports, MessageAndInformationFunctions) {
    Init();
    ASSERT_EQ(g_lib->VTPQ5x_SetLibLang(1), 0);
    // A refused value must leave the language as it was: the text read below is still English.
    EXPECT_EQ(g_lib->VTPQ5x_SetLibLang(2), 10700);
    char desc[64];
    std::memset(desc, 'Z', sizeof desc);
    int len = 64;
    ASSERT_EQ(g_lib->VTPQ5x_ApiRtnCodeToMsg(113, desc, &len), 0);
    EXPECT_EQ(std::string(desc, static_cast<size_t>(len)), "The handle is invalid");
    EXPECT_EQ(desc[len], 'Z');  // no terminator written
    // A buffer that is too short is not an error here: the text is cut to the 5 bytes offered and
    // the call succeeds.
    len = 5;
    ASSERT_EQ(g_lib->VTPQ5x_ApiRtnCodeToMsg(113, desc, &len), 0);
    EXPECT_EQ(len, 5);
    // Code 0 has no text to give: the call succeeds and the length keeps the 7 it went in with.
    len = 7;
    EXPECT_EQ(g_lib->VTPQ5x_ApiRtnCodeToMsg(0, desc, &len), 0);
    EXPECT_EQ(len, 7);
    EXPECT_EQ(g_lib->VTPQ5x_ApiRtnCodeToMsg(113, nullptr, &len), 0);

    ASSERT_EQ(g_lib->VTPQ5x_SetLibLang(0), 0);
    len = 64;
    ASSERT_EQ(g_lib->VTPQ5x_ApiRtnCodeToMsg(113, desc, &len), 0);
    const std::string chinese(desc, static_cast<size_t>(len));
    EXPECT_NE(chinese, "The handle is invalid");
    EXPECT_GT(chinese.size(), 0u);
    // A lead byte of E0 or more starts a sequence of at least three bytes, which English text
    // would not begin with.
    EXPECT_GE(static_cast<unsigned char>(chinese[0]), 0xE0u);  // a CJK character in UTF-8

    // No printer bound on this thread: nothing is copied.
    std::memset(desc, 'Z', sizeof desc);
    len = 64;
    ASSERT_EQ(g_lib->VTPQ5x_PrtRtnCodeToMsg(1, desc, &len), 0);
    EXPECT_EQ(len, 64);
    EXPECT_EQ(desc[0], 'Z');

    char info[128];
    len = sizeof info;
    ASSERT_EQ(g_lib->VTPQ5x_GetLibInfo(info, &len), 0);
    EXPECT_EQ(std::string(info).find("Version: 1.3.0.0\n"), 0u);
    EXPECT_EQ(len, static_cast<int>(std::strlen(info)));
    // Unlike the message functions, this one terminates its text within the capacity: 10 gives 9
    // characters and a zero byte.
    len = 10;
    ASSERT_EQ(g_lib->VTPQ5x_GetLibInfo(info, &len), 0);
    EXPECT_STREQ(info, "Version: ");
    EXPECT_EQ(len, 9);
    EXPECT_EQ(g_lib->VTPQ5x_GetLibInfo(info, nullptr), 100);
}

TEST_F(Exports, ReaderExportsReachTheReaderLayer) {
    Init();
    char key[32] = {};
    // An argument out of range is refused and leaves the key buffer empty.
    EXPECT_EQ(g_lib->VTPQ5x_RW_Open(7, 0, 0, "", key), 110);
    EXPECT_EQ(key[0], 0);
    unsigned int n = 4;
    // A null output buffer gives 10802 here, not the 100 that other exports return for a null
    // argument: the code is the reader layer's own.
    EXPECT_EQ(g_lib->VTPQ5x_RW_FindCard(key, 0, 0, 0, 0, nullptr, &n), 10802);
}

// Status texts follow the series of the printer the calling thread uses; a
// thread that has bound none gets no text.
TEST_F(Exports, StatusTextsComeFromTheThreadsBoundPrinter) {
    // Declared before the server that is built on it, so it is destroyed after it.
    vtsim::PrinterSim sim;
    vtsim::SimTcpServer server(sim);
    Init();
    ASSERT_EQ(g_lib->VTPQ5x_SetLibLang(1), 0);
    // Fetches one status text and tells "nothing copied" from an empty text: the length still at
    // 64 together with a 'Z' in the first byte means the library wrote nothing.
    auto text = [](unsigned int code, int* lenOut) {
        char desc[64];
        std::memset(desc, 'Z', sizeof desc);
        int len = sizeof desc;
        EXPECT_EQ(g_lib->VTPQ5x_PrtRtnCodeToMsg(code, desc, &len), 0);
        *lenOut = len;
        return len == static_cast<int>(sizeof desc) && desc[0] == 'Z' ? std::string("<untouched>")
                                                                     : std::string(desc, static_cast<size_t>(len));
    };
    int len = 0;
    EXPECT_EQ(text(1, &len), "<untouched>");
    EXPECT_EQ(len, 64);
    const std::string status = R"({"Cmd":"TranslateRtnCode","MainStatus":"1","ErrorStatus":"3"})";
    EXPECT_EQ(Field(Call(status).text, "RtnDetail", "ErrorStatus_Desc"), "");

    VTPQ5x_HANDLE dev = 0;
    // Connecting is what binds this thread to the printer. The same two questions that had no
    // answer above have one from here on.
    ASSERT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, ("127.0.0.1:" + std::to_string(server.Port())).c_str(), &dev), 0);
    EXPECT_EQ(text(1, &len), "Ready");
    EXPECT_EQ(Field(Call(status).text, "RtnDetail", "ErrorStatus_Desc"), "Cover open");
    ASSERT_EQ(g_lib->VTPQ5x_SetLibLang(0), 0);
    // The language is looked up when the text is asked for, so changing it also affects a printer
    // that is already connected.
    EXPECT_EQ(text(1, &len), "就绪");
    // Another thread of the same process has bound nothing.
    std::string other;
    // The thread writes len as well, which is fine because it is joined before anything else reads
    // it.
    std::thread([&] { other = text(1, &len); }).join();
    EXPECT_EQ(other, "<untouched>");
    EXPECT_EQ(g_lib->VTPQ5x_DisconnDev(dev), 0);
}

TEST_F(Exports, PrinterOnTheNetworkEndToEnd) {
    vtsim::PrinterSim sim;
    vtsim::SimTcpServer server(sim);
    Init();
    const std::string ipPort = "127.0.0.1:" + std::to_string(server.Port());

    VTPQ5x_HANDLE dev = 0;
    EXPECT_EQ(g_lib->VTPQ5x_ConnNetworkDev(5, ipPort.c_str(), &dev), 110);
    EXPECT_EQ(g_lib->VTPQ5x_ConnNetworkDev(-2, ipPort.c_str(), &dev), 110);
    EXPECT_EQ(g_lib->VTPQ5x_ConnNetworkDev(-1, ipPort.c_str(), &dev), 10320);
    EXPECT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, "127.0.0.1", &dev), 10303);
    EXPECT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, ":9100", &dev), 10303);
    EXPECT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, nullptr, &dev), 100);
    EXPECT_EQ(dev, 0u);
    EXPECT_EQ(server.Accepted(), 0);

    ASSERT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, ipPort.c_str(), &dev), 0);
    ASSERT_NE(dev, 0u);
    // Polled; the bound only keeps a broken build from hanging the suite.
    for (auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
         server.Accepted() < 1 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A TCP connect can finish while the connection still waits in the server's listen queue, so
    // the count may lag behind the successful call above.
    EXPECT_GE(server.Accepted(), 1);  // the address was reached
    VTPQ5x_HANDLE again = 0;
    // One address can be open once at a time. The refusal leaves the second handle at 0 and the
    // first one in use.
    EXPECT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, ipPort.c_str(), &again), 10324);
    EXPECT_EQ(again, 0u);

    // The connection string the library recorded serves the JSON commands.
    const Reply open = Call(R"({"Cmd":"UseConnection","PrinterName":"tcp://nobody@X$IP1X2FIRE3."})");
    // A name that is not open gives 10302 and is quoted in the detail, while an empty name gives
    // 10102, the same code as an unknown command.
    EXPECT_EQ(open.rc, 10302);
    EXPECT_EQ(Field(open.text, "DetailMsg"),
              "the <PrinterName> is not open,please open printer first.[tcp://nobody@X$IP1X2FIRE3.]");
    EXPECT_EQ(Call(R"({"Cmd":"UseConnection","PrinterName":""})").rc, 10102);

    // Handle errors come in two kinds: 106 for the zero handle, 113 for one that is no longer
    // alive or belongs to another kind of object, such as a card face where a printer is expected.
    EXPECT_EQ(g_lib->VTPQ5x_SetCommTimeout(0, 2, 3000, 3000), 106);
    EXPECT_EQ(g_lib->VTPQ5x_SetCommTimeout(dev, 2, 3000, 3000), 0);
    EXPECT_EQ(g_lib->VTPQ5x_SetCommTimeout(dev, 7, 1, 1), 0);
    VTPQ5x_HANDLE face = 0;
    ASSERT_EQ(g_lib->VTPQ5x_CreateCardFaceContext(1, 1, &face), 0);
    EXPECT_EQ(g_lib->VTPQ5x_SetCommTimeout(face, 2, 3000, 3000), 113);
    // The wrong kind is refused without harm: dev is still used as a printer below.
    EXPECT_EQ(g_lib->VTPQ5x_DeleteCardFaceContext(dev), 113);
    EXPECT_EQ(g_lib->VTPQ5x_DeleteCardFaceContext(face), 0);
    EXPECT_EQ(g_lib->VTPQ5x_DeleteCardFaceContext(face), 113);

    // The handle binds the thread, and the printer takes the reset.
    EXPECT_EQ(g_lib->VTPQ5x_ResetPrt(0, 0), 106);
    EXPECT_EQ(g_lib->VTPQ5x_ResetPrt(dev, 3), 0);

    EXPECT_EQ(g_lib->VTPQ5x_DisconnDev(dev), 0);
    // Closing twice is reported with 113, yet closing the zero handle counts as success.
    EXPECT_EQ(g_lib->VTPQ5x_DisconnDev(dev), 113);
    EXPECT_EQ(g_lib->VTPQ5x_DisconnDev(0), 0);
    EXPECT_EQ(g_lib->VTPQ5x_SetCommTimeout(dev, 2, 3000, 3000), 113);
    // Closed, it opens again.
    ASSERT_EQ(g_lib->VTPQ5x_ConnNetworkDev(1, ipPort.c_str(), &dev), 0);
    EXPECT_EQ(g_lib->VTPQ5x_DisconnDev(dev), 0);

    // Series recognised from the model text, or refused when no row matches.
    const std::string byName = R"({"Cmd":"OpenPrinter","PrinterSeries":"AutoAdapt","PrinterName":"tcp://m@VORTAN$IP127.0.0.1X1FIRE2."})";
    Reply r = Call(byName);
    // Automatic choice fails when the model text in the name matches no series, and gives the same
    // code as the unknown series name in the next request.
    EXPECT_EQ(r.rc, 10319);
    EXPECT_EQ(Field(r.text, "RsltMsg"), "Incoming printer serial error!<AutoAdapt>");
    r = Call(R"({"Cmd":"OpenPrinter","PrinterSeries":"Q1","PrinterName":"x"})");
    EXPECT_EQ(r.rc, 10319);
    r = Call("{\"Cmd\":\"OpenPrinter\",\"PrinterSeries\":\"AutoAdapt\",\"ServerIpPort\":\"" + ipPort + "\"}");
    EXPECT_EQ(r.rc, 10319);  // the address's own model text names no series

    // After clean-up the handle's calls are refused.
    ASSERT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, ipPort.c_str(), &dev), 0);
    EXPECT_EQ(g_lib->VTPQ5x_Lib_Clear(), 0u);
    // The check for a cleared library comes first: these calls answer 10323, not one of the handle
    // errors.
    EXPECT_EQ(g_lib->VTPQ5x_ResetPrt(dev, 0), 10323);
    EXPECT_EQ(g_lib->VTPQ5x_DisconnDev(dev), 10323);
}

TEST_F(Exports, HandlesLiveFromTheirCreationToTheirEnd) {
    vtsim::PrinterSim sim;
    vtsim::SimTcpServer server(sim);
    Init();
    const std::string ipPort = "127.0.0.1:" + std::to_string(server.Port());
    VTPQ5x_HANDLE dev = 0, face = 0;
    ASSERT_EQ(g_lib->VTPQ5x_ConnNetworkDev(0, ipPort.c_str(), &dev), 0);
    ASSERT_EQ(g_lib->VTPQ5x_CreateCardFaceContext(0, 0, &face), 0);
    // Clean-up succeeds although a printer and a card face are still held.
    EXPECT_EQ(g_lib->VTPQ5x_Lib_Clear(), 0u);
    Init();
    // A clear and a new set-up end neither: the face draws on, and the device
    // handle answers that its printer is not open to this set-up.
    EXPECT_EQ(g_lib->VTPQ5x_CFCDraw_SetTextFontSize(face, 0, 12), 0);
    EXPECT_EQ(g_lib->VTPQ5x_DeleteCardFaceContext(face), 0);
    // 10302 and not 113: the handle itself is still known, only its connection has gone with the
    // earlier set-up. It still has to be closed, which works once.
    EXPECT_EQ(g_lib->VTPQ5x_ResetPrt(dev, 0), 10302);
    EXPECT_EQ(g_lib->VTPQ5x_DisconnDev(dev), 0);
    EXPECT_EQ(g_lib->VTPQ5x_DisconnDev(dev), 113);
}

TEST_F(Exports, EnumerationOutputs) {
    Init();
    char list[16];
    std::memset(list, 'Z', sizeof list);
    int size = 16, num = 42;
    // Type 3 is accepted but enumerates nothing, so the count of 42 and the size of 16 must come
    // back unchanged.
    EXPECT_EQ(g_lib->VTPQ5x_EnumDev(3, list, &size, &num), 0);
    EXPECT_EQ(num, 42);
    EXPECT_EQ(size, 16);
    EXPECT_EQ(g_lib->VTPQ5x_EnumDev(1, nullptr, &size, &num), 100);
    // USB: this machine's bus; a list, or none, is a success.
    ASSERT_EQ(g_lib->VTPQ5x_EnumDev(1, list, &size, &num), 0);
    // What is plugged in differs between machines, so no exact count can be expected.
    EXPECT_GE(num, 0);
}

// Four workers keep requests running while this thread tries to set up and clear, until both
// refusals have been seen. The 20 seconds bound the wait, since a refusal depends on timing.
TEST_F(Exports, SetUpAndCleanUpRefusedWhileCallsRun) {
    Init();
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            while (!stop) {
                const int rc = Call(R"({"Cmd":"GetLibInfo"})").rc;
                // 10323 is a valid answer as well, because the loop below clears the library
                // whenever it finds no call running.
                if (rc != 0 && rc != 10323) ++unexpected;
            }
        });
    }
    bool sawInit = false, sawClear = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(sawInit && sawClear) && std::chrono::steady_clock::now() < until) {
        char msg[128] = {};
        int len = sizeof msg;
        const uint64_t init = g_lib->VTPQ5x_Lib_Init(nullptr, 0, msg, &len);
        if (init == 10322u) {
            sawInit = true;
            EXPECT_STREQ(msg, "Library re-initializing is not allowed while some functions are being called!");
        } else {
            // Without a call in the way, set-up finds the library either already up (10300) or
            // cleared by the previous pass (0).
            EXPECT_TRUE(init == 10300u || init == 0u) << init;
        }
        // No clean-up before set-up has been refused once. The library stays initialised until
        // then, so the workers' requests are really served and can get in its way.
        if (!sawInit) continue;
        const uint64_t clear = g_lib->VTPQ5x_Lib_Clear();
        if (clear == 10321u) sawClear = true;
        else EXPECT_EQ(clear, 0u);
    }
    // Must come before the joins, as the workers loop until they see it.
    stop = true;
    for (auto& t : workers) t.join();
    EXPECT_TRUE(sawInit);
    EXPECT_TRUE(sawClear);
    EXPECT_EQ(unexpected.load(), 0);
    // A refused clean-up left the library usable.
    if (Call(R"({"Cmd":"GetLibInfo"})").rc != 0) Init();
    EXPECT_EQ(Call(R"({"Cmd":"GetLibInfo"})").rc, 0);
}

// Set-up and clean-up racing each other while short-lived threads call in:
// a call is either served or refused as cleared, never run on a context that
// a clean-up is destroying.
TEST_F(Exports, SetUpAndCleanUpRacingEachOther) {
    // Two owners set up and clear six times each while three callers keep sending requests, and
    // nothing coordinates them. Each thread checks its own results and counts the surprises in
    // atomics that are read after the joins.
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < 3; ++i) {
        callers.emplace_back([&] {
            while (!stop) {
                // A new thread for each request, so that a thread's first call and its exit also
                // fall into the race, not just calls from threads the library already knows.
                std::thread([&] {
                    const int rc = Call(R"({"Cmd":"GetLibInfo"})").rc;
                    if (rc != 0 && rc != 10323) ++unexpected;
                }).join();
            }
        });
    }
    std::vector<std::thread> owners;
    std::atomic<int> badInit{0}, badClear{0};
    for (int i = 0; i < 2; ++i) {
        owners.emplace_back([&] {
            for (int n = 0; n < 6; ++n) {
                char msg[256] = {};
                int len = sizeof msg;
                const uint64_t init = g_lib->VTPQ5x_Lib_Init("|LogInit:2|", 11, msg, &len);
                // With another owner at work, set-up may also find the library already up (10300)
                // or busy (10322).
                if (init != 0u && init != 10300u && init != 10322u) ++badInit;
                const uint64_t clear = g_lib->VTPQ5x_Lib_Clear();
                // Clearing may be refused as busy, but a library the other owner has already
                // cleared still gives 0.
                if (clear != 0u && clear != 10321u) ++badClear;
            }
        });
    }
    // The owners finish first and the callers are stopped after them, so requests keep coming
    // during all twelve rounds.
    for (auto& t : owners) t.join();
    stop = true;
    for (auto& t : callers) t.join();
    EXPECT_EQ(unexpected.load(), 0);
    EXPECT_EQ(badInit.load(), 0);
    EXPECT_EQ(badClear.load(), 0);
    while (g_lib->VTPQ5x_Lib_Clear() != 0u) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Init accepts nothing but 0, so the loop before it has to reach a cleared library first: an
    // owner whose last clear was refused may have left it up.
    Init();
    EXPECT_EQ(Call(R"({"Cmd":"GetLibInfo"})").rc, 0);
}

// Damaged or hostile requests: every one gets a result code and, where a
// handler ran, a reply that parses; none may crash or overrun.
TEST_F(Exports, HostileRequestsAreAnsweredNotCrashedOn) {
    Init();
    // Longer than 64 KiB, so a length kept in 16 bits would wrap.
    const std::string huge(70000, 'N');
    // 2000 levels, twice the depth that the parser accepts.
    const std::string nested = std::string(2000, '[') + std::string(2000, ']');
    const std::vector<std::string> requests = {
        R"({"Cmd":"OpenPrinter","PrinterSeries":"VQ4100","PrinterName":")" + huge + "\"}",
        R"({"Cmd":"OpenPrinter","PrinterSeries":"VQ4100","ServerIpPort":"127.0.0.1:99999999999"})",
        R"({"Cmd":"OpenPrinter","PrinterSeries":"VQ4100","ServerIpPort":"127.0.0.1:-1"})",
        R"({"Cmd":"OpenPrinter","PrinterSeries":"VQ4100","ServerIpPort":":"})",
        R"({"Cmd":"OpenPrinter","PrinterSeries":"VQ4100","ServerIpPort":"127.0.0.1:"})",
        R"({"Cmd":"OpenPrinter","PrinterSeries":"AutoAdapt","PrinterName":"@$$IPXFIRE"})",
        R"({"Cmd":"OpenPrinter","PrinterSeries":{"a":[1,2]},"PrinterName":7})",
        R"({"Cmd":"OpenPrinter","PrinterSeries":")" + huge + "\"}",
        R"({"Cmd":"ClosePrinter","PrinterName":")" + huge + "\"}",
        R"({"Cmd":"UseConnection","PrinterName":")" + huge + "\"}",
        R"({"Cmd":"SetCommTimeout","CommType":"2","SendTimeout":"-99999999999","RecvTimeout":"1e400"})",
        R"({"Cmd":"SetLanguage","Language":")" + huge + "\"}",
        R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"nan","MainStatus":"-1e999","ErrorStatus":"1e999"})",
        R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"-1e400","WarningStatus":"99999999999999999999"})",
        R"({"Cmd":["GetLibInfo"]})",
        R"({"Cmd":null})",
        R"({"Cmd":"GetLibInfo","Params":)" + nested + "}",
        "[\"Cmd\",\"GetLibInfo\"]",
        R"("GetLibInfo")",
        R"({"Cmd":"GetLibInfo"} trailing)",
    };
    for (const std::string& q : requests) {
        Reply r = Call(q, 512);
        // A reply of 511 bytes filled the 512-byte buffer and may have been cut in the middle, so
        // it need not parse. The others must, although a reply without a RsltMsg member passes as
        // well.
        if (r.len > 0 && r.len < 511 && r.rc != 10102)
            EXPECT_NE(Field(r.text, "RsltMsg"), "<unparsable>") << q.substr(0, 120) << " -> " << r.text;
    }
    EXPECT_EQ(Call(R"({"Cmd":"GetLibInfo"})").rc, 0);
}

// Two threads deleting one card face at once: one succeeds, the other is
// told the handle is invalid, and the context is freed once.
TEST_F(Exports, RacingDeletesOfOneCardFace) {
    Init();
    // Repeated because a single round may not make the two calls overlap.
    for (int round = 0; round < 200; ++round) {
        VTPQ5x_HANDLE face = 0;
        ASSERT_EQ(g_lib->VTPQ5x_CreateCardFaceContext(0, 0, &face), 0);
        std::atomic<int> ok{0}, invalid{0};
        std::atomic<bool> go{false};
        // Both threads spin on the flag, so they start their deletes as close together as possible
        // instead of one thread-start apart.
        auto del = [&] {
            while (!go) {
            }
            const int rc = g_lib->VTPQ5x_DeleteCardFaceContext(face);
            (rc == 0 ? ok : invalid)++;
            // Any failure is counted as invalid above; this line makes sure that it was 113.
            EXPECT_TRUE(rc == 0 || rc == 113) << rc;
        };
        std::thread a(del), b(del);
        go = true;
        a.join();
        b.join();
        // Fatal, so the loop stops at the first round in which both or neither succeeded.
        ASSERT_EQ(ok.load(), 1);
        ASSERT_EQ(invalid.load(), 1);
    }
}

TEST_F(Exports, CodeTablesExportedNextToTheLibrary) {
    Init();
    ASSERT_EQ(g_lib->VTPQ5x_Export_File(), 0);
    const std::string dir = std::string(PQ5X_LIBDIR) + "/";
    // Reads a whole file as raw bytes, so line ends and UTF-8 are compared exactly as written. A
    // file that cannot be opened gives an empty string.
    auto read = [&](const char* name) {
        std::ifstream in(dir + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_NE(read("VTPQ5x_ErrorCode_en-US.txt").find("|113|The handle is invalid|\n"), std::string::npos);
    // Code 113 must not carry its English text in the Chinese table.
    EXPECT_EQ(read("VTPQ5x_ErrorCode_zh-CN.txt").find("|113|The handle is invalid|"), std::string::npos);
    EXPECT_NE(read("VTPQ5x_StatusCode_en-US.txt").find("|0100|1|Ready|\n"), std::string::npos);
    EXPECT_NE(read("VTPQ5x_StatusCode_zh-CN.txt").find("|0100|1|就绪|\n"), std::string::npos);
}

// The magnetic module's codes read in Chinese as the module names them, in
// the message function and in the exported table alike.
TEST_F(Exports, MagneticModuleCodesCarryTheModulesChineseTexts) {
    Init();
    const struct {
        unsigned code;
        const char* text;
    } cases[] = {
        {90100, "传入指针为空"},
        {90101, "无效参数"},
        {90102, "实际接收的长度少于期望长度"},
        {90103, "接收缓存太小"},
        {90204, "应答ACK或者NAK控制字符失败超时"},
        {90303, "读磁信息不存在STX"},
        {90306, "命令执行失败,详情请查看磁道返回数据"},
        {90309, "无效磁道数据"},
    };
    ASSERT_EQ(g_lib->VTPQ5x_SetLibLang(0), 0);
    // The tables are written anew before one is read, so the check does not depend on files left
    // by another test.
    ASSERT_EQ(g_lib->VTPQ5x_Export_File(), 0);
    std::ifstream in(std::string(PQ5X_LIBDIR) + "/VTPQ5x_ErrorCode_zh-CN.txt", std::ios::binary);
    const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        char desc[256] = {};
        int len = sizeof desc - 1;
        ASSERT_EQ(g_lib->VTPQ5x_ApiRtnCodeToMsg(c.code, desc, &len), 0);
        EXPECT_EQ(std::string(desc, static_cast<size_t>(len)), c.text);
        // The line feeds at both ends tie the match to one complete row, so a code or text that is
        // merely part of a longer one does not count.
        EXPECT_NE(table.find("\n|" + std::to_string(c.code) + "|" + c.text + "|\n"), std::string::npos);
    }
    ASSERT_EQ(g_lib->VTPQ5x_SetLibLang(1), 0);
}

TEST_F(Exports, JsonNodeHelpers) {
    // They need no initialised library.
    VTPQ5x_HANDLE root = 0, item = 0, arr = 0, obj = 0;
    // A byte order mark is a parse error (10100), while bytes that are not UTF-8 have their own
    // code, 10214. Neither failure touches the handle.
    EXPECT_EQ(g_lib->VTPQ5x_Json_LoadString("\xEF\xBB\xBF{}", &root), 10100);
    EXPECT_EQ(g_lib->VTPQ5x_Json_LoadString("{\"a\":\"\xC4\xE3\"}", &root), 10214);
    EXPECT_EQ(root, 0u);
    // Text after the first complete value is accepted and dropped: the lookup of "second" further
    // down finds nothing.
    ASSERT_EQ(g_lib->VTPQ5x_Json_LoadString(R"({"Name":"x","N":12,"L":[1,2,3]} {"second":1})", &root), 0);
    int type = -9;
    // Finds "N" although asked for "n": names are matched without regard to case. The type
    // reported for a number is 3, and for the array below 5.
    ASSERT_EQ(g_lib->VTPQ5x_Json_GetChildItem(root, "n", &item, &type), 0);
    EXPECT_EQ(type, 3);
    char val[64];
    int size = sizeof val;
    ASSERT_EQ(g_lib->VTPQ5x_Json_GetItemVal(item, val, &size), 0);
    EXPECT_EQ(std::string(val, static_cast<size_t>(size)), "12");
    ASSERT_EQ(g_lib->VTPQ5x_Json_GetChildItem(root, "L", &arr, &type), 0);
    EXPECT_EQ(type, 5);
    // In an array the child's name is read as an index from 0: "2" gives the third element, 3,
    // while "3" and "-1" lie outside. A name that is not a number counts as 0, so "x" gives the
    // first element.
    struct {
        const char* name;
        int rc;
        const char* text;
    } idx[] = {{"2", 0, "3"}, {"3", 10101, ""}, {"-1", 10101, ""}, {"x", 0, "1"}};
    for (const auto& c : idx) {
        EXPECT_EQ(g_lib->VTPQ5x_Json_GetChildItem(arr, c.name, &item, &type), c.rc) << c.name;
        if (c.rc) {
            // A failed lookup sets the handle to 0, so the one found before it cannot be used by
            // mistake.
            EXPECT_EQ(item, 0u);
            continue;
        }
        size = sizeof val;
        g_lib->VTPQ5x_Json_GetItemVal(item, val, &size);
        EXPECT_EQ(std::string(val, static_cast<size_t>(size)), c.text) << c.name;
    }
    EXPECT_EQ(g_lib->VTPQ5x_Json_GetChildItem(root, "second", &item, &type), 10101);
    g_lib->VTPQ5x_Json_GetChildItem(root, "Name", &item, &type);
    // Node values are written without a terminator, so a buffer of exactly the text's length is
    // enough.
    size = 1;
    EXPECT_EQ(g_lib->VTPQ5x_Json_GetItemVal(item, val, &size), 0);  // exactly the text's length
    EXPECT_EQ(size, 1);
    EXPECT_EQ(val[0], 'x');
    EXPECT_EQ(g_lib->VTPQ5x_Json_DeleteRoot(root), 0);
    EXPECT_EQ(g_lib->VTPQ5x_Json_DeleteRoot(0), 0);

    ASSERT_EQ(g_lib->VTPQ5x_Json_CreateJson(&root), 0);
    VTPQ5x_HANDLE handed = 0;
    EXPECT_EQ(g_lib->VTPQ5x_Json_AppendItem(root, 4, "Name", "v", &handed), 0);
    // Adding a string hands back the object it was added to, whereas adding an array or an object,
    // as below, hands back the new node.
    EXPECT_EQ(handed, root);
    // The rows share one object, so their order matters. "name" is refused because "Name" is
    // already there, ignoring case. The empty name is accepted for a string once and refused the
    // second time as a duplicate, but refused for an object even before that. An array takes no
    // value, types 3 and 0 cannot be appended (10703), and numbers outside the known types give
    // 103.
    struct {
        int type;
        const char* name;
        const char* value;
        int rc;
    } append[] = {{4, "name", "w", 10101}, {4, "Other", nullptr, 100}, {5, "A", "x", 10101}, {6, "", nullptr, 10101},
                  {3, "Num", "1", 10703}, {0, "F", nullptr, 10703},     {7, "X", nullptr, 103}, {-1, "X", nullptr, 103},
                  {4, "", "e", 0},        {4, "", "f", 10101}};
    for (const auto& c : append) EXPECT_EQ(g_lib->VTPQ5x_Json_AppendItem(root, c.type, c.name, c.value, nullptr), c.rc);
    ASSERT_EQ(g_lib->VTPQ5x_Json_AppendItem(root, 5, "List", nullptr, &arr), 0);
    EXPECT_NE(arr, root);
    // An element of an array is an empty object; a value given with it is not read.
    VTPQ5x_HANDLE second = 0;
    ASSERT_EQ(g_lib->VTPQ5x_Json_AppendItem(arr, 6, "", "ignored", &second), 0);
    EXPECT_NE(second, arr);
    ASSERT_EQ(g_lib->VTPQ5x_Json_AppendItem(arr, 6, "", nullptr, &obj), 0);
    ASSERT_EQ(g_lib->VTPQ5x_Json_AppendItem(obj, 4, "Cmd", "GetLibInfo", nullptr), 0);
    char out[256];
    int outSize = sizeof out;
    ASSERT_EQ(g_lib->VTPQ5x_Json_OutputStr(root, out, &outSize), 0);
    const std::string printed(out, static_cast<size_t>(outSize));
    EXPECT_EQ(Field(printed, "Name"), "v");
    // One byte too few is an error that sets the size to 0. The text is not cut, unlike a reply of
    // the JSON command function.
    int shortSize = outSize - 1;
    EXPECT_EQ(g_lib->VTPQ5x_Json_OutputStr(root, out, &shortSize), 105);
    EXPECT_EQ(shortSize, 0);
    EXPECT_EQ(g_lib->VTPQ5x_Json_DeleteRoot(root), 0);
}

// Trees built node by node may go deeper than any text the parser reads
// back; printing one gives 10104 at any depth instead of running the stack out.
TEST_F(Exports, JsonTreesDeeperThanTheParserReadsAreNotPrinted) {
    // Builds a tree of the given depth with the root as level 1. Odd steps add an array named "a"
    // to an object and even steps add an unnamed object to that array, so a depth of 3 is
    // {"a":[{}]}. The ASSERTs leave the lambda only.
    auto chain = [](int depth, VTPQ5x_HANDLE* root, VTPQ5x_HANDLE* inner) {
        ASSERT_EQ(g_lib->VTPQ5x_Json_CreateJson(root), 0);
        VTPQ5x_HANDLE at = *root;
        // Objects and arrays in turn: both kinds count towards the depth.
        for (int d = 1; d < depth; ++d) {
            VTPQ5x_HANDLE next = 0;
            const bool array = d % 2 == 1;
            const bool inArray = d % 2 == 0;
            ASSERT_EQ(g_lib->VTPQ5x_Json_AppendItem(at, array ? 5 : 6, inArray ? "" : "a", nullptr, &next), 0) << d;
            at = next;
        }
        *inner = at;
    };
    // The last accepted depth, the first refused one, and one deep enough that a function calling
    // itself once per level could use up the stack.
    struct {
        int depth;
        int rc;
    } cases[] = {{1000, 0}, {1001, 10104}, {100000, 10104}};
    for (const auto& c : cases) {
        VTPQ5x_HANDLE root = 0, inner = 0;
        chain(c.depth, &root, &inner);
        // Four MiB hold the text of the deepest tree that prints, so the depth decides the result
        // and not the space.
        std::vector<char> out(4u << 20);
        int size = static_cast<int>(out.size());
        EXPECT_EQ(g_lib->VTPQ5x_Json_OutputStr(root, out.data(), &size), c.rc) << c.depth;
        if (c.rc == 0) {
            // The printed text is one the parser takes back.
            VTPQ5x_HANDLE again = 0;
            EXPECT_EQ(g_lib->VTPQ5x_Json_LoadString(std::string(out.data(), size).c_str(), &again), 0);
            EXPECT_EQ(g_lib->VTPQ5x_Json_DeleteRoot(again), 0);
        } else {
            EXPECT_EQ(size, 0);
        }
        // The call before has replaced the size with its result, so the capacity is set again.
        size = static_cast<int>(out.size());
        EXPECT_EQ(g_lib->VTPQ5x_Json_GetItemVal(root, out.data(), &size), c.rc) << c.depth;
        // The innermost node alone is shallow and prints.
        size = static_cast<int>(out.size());
        // Depth is measured from the node being printed, not from the root of its tree.
        EXPECT_EQ(g_lib->VTPQ5x_Json_GetItemVal(inner, out.data(), &size), 0) << c.depth;
        // Deleting has no depth limit: the tree of 100000 levels must go as well.
        EXPECT_EQ(g_lib->VTPQ5x_Json_DeleteRoot(root), 0);
    }
    // The same limit as the parser's: one level more does not load.
    auto nested = [](int depth) {
        std::string open, close;
        for (int d = 0; d < depth; ++d) {
            const bool array = d % 2 == 1;
            const bool last = d == depth - 1;
            // The last level opens without a child. For a depth of 3 the pieces are {"a": then [
            // then {, which the closers complete to {"a":[{}]}.
            open += array ? "[" : (last ? "{" : "{\"a\":");
            // Inserted at the front, because the brackets close in the reverse of the order in
            // which they opened.
            close.insert(0, array ? "]" : "}");
        }
        return open + close;
    };
    VTPQ5x_HANDLE loaded = 0;
    ASSERT_EQ(g_lib->VTPQ5x_Json_LoadString(nested(1000).c_str(), &loaded), 0);
    EXPECT_EQ(g_lib->VTPQ5x_Json_DeleteRoot(loaded), 0);
    // The parser reports excess depth as an ordinary parse failure, 10100, where printing has its
    // own code, 10104.
    EXPECT_EQ(g_lib->VTPQ5x_Json_LoadString(nested(1001).c_str(), &loaded), 10100);
}

}  // namespace
