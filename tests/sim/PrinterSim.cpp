/*
 * Plays a card printer from the library's own command table: bytes come in, and answers built from
 * a settable state go out. Feed cuts the stream into requests, framed ones by their header and the
 * others by their code, and finds the table entry through the index Load builds. For a framed
 * request Answer runs first, then Model changes the state, so an answer shows the printer as it
 * was before the command took effect. Faults, scripts, queued values and hooks bend single
 * answers. Answer, Model, DefaultData and the other helpers expect m_lock to be held already, and
 * hooks run under it too, so a hook must not call a method that locks.
 */
#include "PrinterSim.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "io/CmdImg.h"
#include "io/ImgScramble.h"
#include "io/IoRuntime.h"
#include "io/VTCmd.h"

namespace vtsim {

using vtpq5x::CVTCmd;

namespace {

// Binary mode keeps line ends and scrambled bytes as stored; a file that cannot be opened throws
// rather than giving an empty table.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("simulated printer: cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> CodeBytes(const CVTCmd& c) {
  std::vector<uint8_t> b;
  vtpq5x::iort::HexToBin(c.m_sCode, b);
  return b;
}

// Offsets of the header fields the simulator fills.
struct Layout {
  // Each field is a byte offset and a width. A field the header does not have keeps width 0, so
  // PutLE writes nothing for it and GetLE reads 0.
  size_t magic = 0, magicW = 0, cmd = 0, cmdW = 0, seq = 0, seqW = 0, len = 0, lenW = 0, hsum = 0, hsumW = 0,
         dsum = 0, dsumW = 0, size = 0;
};

// Adds up the widths in field order, so each offset is the sum of the fields before it. Fields
// with other names still move the position on, and one without a fixed width counts as 0.
Layout LayoutOf(const CVTCmd& c) {
  Layout l;
  size_t pos = 0;
  for (auto& f : c.m_pHeader->m_vtFields) {
    size_t w = f->Width() > 0 ? static_cast<size_t>(f->Width()) : 0;
    const std::string& n = f->m_sFillName;
    if (n == "Magic") l.magic = pos, l.magicW = w;
    else if (n == "Cmd") l.cmd = pos, l.cmdW = w;
    else if (n == "SeqNo") l.seq = pos, l.seqW = w;
    else if (n == "DataLen") l.len = pos, l.lenW = w;
    else if (n == "HdrChksum") l.hsum = pos, l.hsumW = w;
    else if (n == "DataChksum") l.dsum = pos, l.dsumW = w;
    pos += w;
  }
  l.size = pos;
  return l;
}

// Low byte first, so 0x0102 with width 2 becomes 02 01. A value too large for the width loses its
// high bytes, which is how the checksums wrap. Bytes past the eighth are written as 0, since
// shifting a 64-bit value by 64 or more is undefined.
void PutLE(std::vector<uint8_t>& b, size_t at, uint64_t v, size_t w) {
  for (size_t i = 0; i < w && at + i < b.size(); ++i) b[at + i] = static_cast<uint8_t>(i < 8 ? v >> (8 * i) : 0);
}

// The caller must have checked that w bytes are there; bytes past the eighth are ignored.
uint64_t GetLE(const uint8_t* p, size_t w) {
  uint64_t v = 0;
  for (size_t i = 0; i < w && i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

// "VQ4100_S_MoveCard" gives "MoveCard", the name that scripts, hooks and faults use; a key without
// the mark comes back whole.
std::string ShortName(const std::string& key) {
  size_t p = key.find("_S_");
  return p == std::string::npos ? key : key.substr(p + 3);
}

// Load takes the magic and the header layout from this one command, so the framed commands of a
// table must share one header.
const CVTCmd* AnyFramed(const vtpq5x::CmdParseAll& t) {
  for (auto& kv : t.m_vtCmdParse)
    if (kv.second->HasHeader()) return kv.second.get();
  return nullptr;
}

}  // namespace

// Every request of the table ("_S_" keys) in table order with its code and
// answer, and the layout of the framed header: a request is looked up by
// its code without going through the table again.
struct PrinterSim::Lookup {
  struct Entry {
    // The two command pointers point into m_table and are good only as long as that table lives.
    std::string shortName;
    std::vector<uint8_t> code;
    const CVTCmd* send;
    const CVTCmd* read;
  };
  // The maps below hold positions in framed, so its order must not change once they are filled.
  // Plain entries have no map: Feed walks them in order and compares code prefixes.
  std::vector<Entry> framed, plain;
  // The first framed entry in table order by series and code, and by code.
  std::map<std::pair<std::string, std::vector<uint8_t>>, size_t> framedOwn;
  std::map<std::vector<uint8_t>, size_t> framedAny;
  const CVTCmd* anyFramed = nullptr;
  Layout layout;
};

namespace {
// A ready printer with every option fitted and cards in its feeders.
SimState InitialState() {
  return SimState{{"MainStatus", 1},        {"ErrorStatus", 69},      {"PrintBuff", 1},        {"UpperFeeder", 1},   {"RCardBox", 1},
                  {"3In1Reader", 1},        {"ICWithContact", 1},    {"ICWithContactless", 1},
                  {"MagneticCardRW", 1},    {"FlipModule", 1},       {"ContactCardRW", 1},
                  {"ContactlessCardRW", 1}, {"SensorVal", 4}};
}

// Identity, counters and consumables a printer in use reports: firmware
// 1.2.3.4 and the like, a YMCKO ribbon on clear film.
SimState InUseState() {
  return SimState{{"MainFWVer", 0x04030201},   {"SubFWVer", 0x04030202},  {"MainFWBOOT", 0x04030203},
                  {"FPGAVer", 0x04030204},     {"LCDVer", 0x04030205},    {"ModelID", 4100},
                  {"CardIssuedTotal", 1200},   {"PrintTotal", 2300},      {"PrintHeadTotal", 2100},
                  {"PrintErrTotal", 7},        {"PrintCleanTotal", 150},  {"ContactRWTotal", 40},
                  {"PrintHeadRVal", 3200},     {"RbnType", 1},            {"FilmType", 1},
                  {"RbnRemain", 250},          {"FilmRemain", 480}};
}

// The texts carry no closing zero; DefaultData pads them with zeros, or cuts them, to the width of
// the field.
std::map<std::string, std::vector<uint8_t>> InUseFieldBytes() {
  auto text = [](const char* t) { return std::vector<uint8_t>(t, t + std::strlen(t)); };
  return {{"Model", text("VQ4100 Sim")},  {"Factory", text("Simulated Printers")}, {"PrtSN", text("SIM0004100")},
          {"Date", text("2026-01-15")},  {"PNPID", text("SIMPNP4100")},          {"PrtHeadSN", text("HEAD000417")}};
}
}  // namespace

// Reads the field as a little-endian number: 2C 01 gives 300. The first field of that name counts,
// bytes past the eighth are ignored, and an empty field gives 0. A missing field gives -1, which
// Model relies on to tell a parameter that was not parsed.
int64_t Request::Field(const std::string& name) const {
  for (auto& f : fields) {
    if (f.first != name) continue;
    uint64_t v = 0;
    for (size_t i = 0; i < f.second.size() && i < 8; ++i) v |= static_cast<uint64_t>(f.second[i]) << (8 * i);
    return static_cast<int64_t>(v);
  }
  return -1;
}

// The table comes from InitCmdParse, so it is released through FreeCmdParseAll, not a plain
// delete. The file is stored scrambled and has to be turned back into text before Load can parse
// it.
PrinterSim::PrinterSim() : m_table(nullptr, vtpq5x::FreeCmdParseAll) {
  m_state = InitialState();
  std::string stored = ReadFile(PQ5X_CMDTABLE_OUTPUT);
  std::string text;
  if (vtpq5x::DescrambleCmdFile(reinterpret_cast<const uint8_t*>(stored.data()), static_cast<int64_t>(stored.size()),
                                &text, nullptr) != 0)
    throw std::runtime_error("simulated printer: damaged command table");
  Load(text);
}

// A source with a "{" in it is taken as the table text itself, anything else as the path of a
// file, so a path must not contain that character.
PrinterSim::PrinterSim(const std::string& source) : m_table(nullptr, vtpq5x::FreeCmdParseAll) {
  m_state = InitialState();
  Load(vtpq5x::img::ToCrLf(source.find('{') != std::string::npos ? source : ReadFile(source)));
}

// Defined down here because destroying the owned Lookup needs its complete type.
PrinterSim::~PrinterSim() = default;

// Parses the table, then builds the index that Feed uses for each request. The new index is put in
// place last, when its entries all point into the new table.
void PrinterSim::Load(const std::string& text) {
  m_table.reset(vtpq5x::InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())));
  if (!m_table) throw std::runtime_error("simulated printer: no commands in the table");
  auto lookup = std::make_unique<Lookup>();
  if (const CVTCmd* c = AnyFramed(*m_table)) {
    for (auto& f : c->m_pHeader->m_vtFields)
      if (f->m_sFillName == "Magic") vtpq5x::iort::HexToBin(f->m_sDefData, m_magic);
    lookup->anyFramed = c;
    lookup->layout = LayoutOf(*c);
  }
  for (auto& kv : m_table->m_vtCmdParse) {
    const size_t s = kv.first.find("_S_");
    if (s == std::string::npos) continue;
    // The answer's key differs only in the middle mark: "VQ4100_S_MoveCard" is answered by
    // "VQ4100_R_MoveCard".
    std::string rkey = kv.first;
    rkey.replace(s, 3, "_R_");
    const CVTCmd& c = *kv.second;
    Lookup::Entry e{ShortName(kv.first), CodeBytes(c), &c, m_table->FindCmd(rkey)};
    if (c.HasHeader()) {
      // The size before push_back is the position this entry is about to get, so both maps must be
      // filled first; they also copy e.code, which the move below empties. emplace leaves an
      // existing key alone, so the first command of the table wins when codes repeat.
      lookup->framedOwn.emplace(std::make_pair(kv.first.substr(0, s), e.code), lookup->framed.size());
      lookup->framedAny.emplace(e.code, lookup->framed.size());
      lookup->framed.push_back(std::move(e));
    } else {
      lookup->plain.push_back(std::move(e));
    }
  }
  m_lookup = std::move(lookup);
}

// Data in the script switches useData on by itself. To answer with no data at all, the caller sets
// useData and leaves data empty; otherwise the default data goes out.
void PrinterSim::Script(const std::string& shortName, CommandScript script) {
  std::lock_guard<std::mutex> g(m_lock);
  if (!script.data.empty()) script.useData = true;
  m_scripts[shortName] = std::move(script);
}

// The series decides which table entries are tried first and which card positions Model uses. It
// leaves the current state as it is.
void PrinterSim::SetSeries(const std::string& series) {
  std::lock_guard<std::mutex> g(m_lock);
  m_series = series;
}

void PrinterSim::SetState(const std::string& field, int64_t value) {
  std::lock_guard<std::mutex> g(m_lock);
  m_state[field] = value;
}

// Builds the state anew in layers: the initial values, then those of a printer in use if switched
// on, then the few the name stands for. An unknown name returns false and changes nothing.
// Scripts, faults and recorded requests stay.
bool PrinterSim::SetNamedState(const std::string& name) {
  // Status words as the configuration document describes them.
  static const std::map<std::string, SimState> kStates = {
      {"ready", {}},
      {"paper-out", {{"ErrorStatus", 4}, {"UpperFeeder", 0}, {"RCardBox", 0}, {"SensorVal", 0}}},
      {"ribbon-end", {{"ErrorStatus", 2}}},
      {"card-jam", {{"ErrorStatus", 1}, {"MainStatus", 3}}},
      {"cover-open", {{"ErrorStatus", 3}}},
      {"busy", {{"MainStatus", 2}, {"PrintBuff", 0}}},
      {"setting-mode", {{"MainStatus", 0x104D}}},
      {"sleeping", {{"MainStatus", 4}}},
      {"ribbon-near-end", {{"WarningStatus", 1}}},
      {"hopper-near-empty", {{"WarningStatus", 2}}},
  };
  auto it = kStates.find(name);
  if (it == kStates.end()) return false;
  std::lock_guard<std::mutex> g(m_lock);
  m_state = InitialState();
  m_fieldBytes.clear();
  if (m_inUse) {
    for (auto& kv : InUseState()) m_state[kv.first] = kv.second;
    m_fieldBytes = InUseFieldBytes();
  }
  for (auto& kv : it->second) m_state[kv.first] = kv.second;
  // Queued values go before the state in an answer, so leftovers would hide the new state.
  m_queued.clear();
  m_busy = name == "busy";
  // A running action is forgotten, not finished: its end values would otherwise overwrite the new
  // state at a later status read.
  m_acting = false;
  m_printHeld = false;
  return true;
}

void PrinterSim::SetInUse(bool on) {
  {
    // The inner block gives the lock back before SetNamedState takes it; the mutex cannot be taken
    // twice by one thread.
    std::lock_guard<std::mutex> g(m_lock);
    m_inUse = on;
  }
  SetNamedState("ready");
}

// The number of status reads that still show an action as running; 0 or less ends each action at
// once. An action already running keeps the count it began with.
void PrinterSim::SetActionReads(int reads) {
  std::lock_guard<std::mutex> g(m_lock);
  m_actionReads = reads > 0 ? reads : 0;
}

// Shows the during values first and sets the end values later, counted in status reads and not in
// time. With m_actionReads 2, two status reads see the action running and the third already sees
// its end.
void PrinterSim::StartAction(const SimState& during, const SimState& end) {
  FinishAction();  // one action ends before the next begins
  if (m_actionReads == 0) {
    for (auto& kv : end) m_state[kv.first] = kv.second;
    return;
  }
  for (auto& kv : during) m_state[kv.first] = kv.second;
  m_actionEnd = end;
  m_readsLeft = m_actionReads;
  m_acting = true;
}

void PrinterSim::FinishAction() {
  if (!m_acting) return;
  for (auto& kv : m_actionEnd) m_state[kv.first] = kv.second;
  m_acting = false;
}

// Counts reads of the printer and the card status together. Answer calls it before it builds the
// data, so the read that finds the count at 0 finishes the action and reports the end values
// itself.
void PrinterSim::StatusRead(const Request& r) {
  if (!m_acting || (r.name != "GetPrtStatus" && r.name != "GetCardStatus")) return;
  if (m_readsLeft-- > 0) return;
  FinishAction();
}

// Fixed bytes for a field, which go before its number in m_state; empty bytes take them away
// again.
void PrinterSim::SetFieldBytes(const std::string& field, std::vector<uint8_t> bytes) {
  std::lock_guard<std::mutex> g(m_lock);
  if (bytes.empty()) m_fieldBytes.erase(field);
  else m_fieldBytes[field] = std::move(bytes);
}

// Looks in the printer's own series only, whereas FindFramed falls back to other series.
const CVTCmd* PrinterSim::FindRead(const std::string& shortName) const {
  auto it = m_table->m_vtCmdParse.find(m_series + "_R_" + shortName);
  return it == m_table->m_vtCmdParse.end() ? nullptr : it->second.get();
}

// Tells which bytes a field of the default answer would have, without scripts, answer hooks or
// faults. Returns false, with the outputs untouched, when the series has no such answer or the
// answer no such field.
bool PrinterSim::AnswerField(const std::string& shortName, const std::string& field, std::vector<uint8_t>* bytes,
                             int32_t* width) const {
  std::lock_guard<std::mutex> g(m_lock);
  const CVTCmd* read = FindRead(shortName);
  if (!read) return false;
  // The answer as it would go, without taking queued values.
  PrinterSim* self = const_cast<PrinterSim*>(this);
  // DefaultData takes values off the queues, so they are copied before and put back after; else
  // looking at an answer would change the next real one.
  auto queued = self->m_queued;
  std::vector<uint8_t> data = self->DefaultData(read);
  self->m_queued = std::move(queued);
  bool started = !read->HasHeader();
  size_t pos = 0;
  for (auto& f : read->m_vtFields) {
    // In a framed command the fields up to and including DataLen belong to the header, while data
    // holds only what follows.
    if (!started) {
      started = f->m_sFillName == "DataLen";
      continue;
    }
    // A field without a fixed width takes all the data that is left; the limits below give a short
    // or empty result when the data ends early.
    size_t w = f->Width() > 0 ? static_cast<size_t>(f->Width()) : data.size() - std::min(data.size(), pos);
    if (f->m_sFillName == field) {
      if (bytes) bytes->assign(data.begin() + std::min(data.size(), pos), data.begin() + std::min(data.size(), pos + w));
      if (width) *width = f->Width();
      return true;
    }
    pos += w;
  }
  return false;
}

// SetNamedState locks for itself, so it has to run before the guard below. Hooks, the series, the
// in-use switch, kept frames and a partly received request outlast a reset.
void PrinterSim::Reset() {
  SetNamedState("ready");
  std::lock_guard<std::mutex> g(m_lock);
  m_faults.clear();
  m_requests.clear();
  m_scripts.clear();
  m_bytes = 0;
  m_actionReads = 0;
}

int64_t PrinterSim::State(const std::string& field) const {
  std::lock_guard<std::mutex> g(m_lock);
  auto it = m_state.find(field);
  return it == m_state.end() ? 0 : it->second;
}

// Each answer that holds the field as a number takes one value off the front. When the queue is
// empty the field falls back to its fixed bytes or m_state, not to the last queued value: with
// state 1 and 2, 2 queued, the answers are 2, 2, 1.
void PrinterSim::QueueState(const std::string& field, std::vector<int64_t> values) {
  std::lock_guard<std::mutex> g(m_lock);
  auto& q = m_queued[field];
  q.insert(q.end(), values.begin(), values.end());
}

// Runs at the end of Model, so it can override the built-in changes, and its own changes first
// show in the next answer. Requests without a header do not reach Model and so do not set it off.
void PrinterSim::OnCommand(const std::string& shortName, std::function<void(SimState&, const Request&)> fn) {
  std::lock_guard<std::mutex> g(m_lock);
  m_reactions[shortName] = std::move(fn);
}

// Runs before the data is built, so it can still shape this very answer. What it puts in the field
// bytes stays there for later answers as well.
void PrinterSim::OnAnswer(const std::string& shortName, std::function<void(const Request&, FieldBytes&)> fn) {
  std::lock_guard<std::mutex> g(m_lock);
  m_answerHooks[shortName] = std::move(fn);
}

std::vector<Request> PrinterSim::Requests(const std::string& shortName) const {
  std::lock_guard<std::mutex> g(m_lock);
  std::vector<Request> out;
  for (auto& r : m_requests)
    if (r.name == shortName) out.push_back(r);
  return out;
}

// Cuts the body by the widths of the send command's fields. A body that ends early gives short,
// then empty fields: 5 bytes for two 4-byte fields give 4 and 1. Without a known command there are
// no fields, and Request::Field returns -1.
void PrinterSim::ParseFields(const CVTCmd* send, const uint8_t* body, size_t len, Request& r) const {
  if (!send || !body) return;
  bool started = !send->HasHeader();
  size_t pos = 0;
  for (auto& f : send->m_vtFields) {
    if (!started) {
      started = f->m_sFillName == "DataLen";
      continue;
    }
    size_t w = f->Width() > 0 ? static_cast<size_t>(f->Width()) : len - std::min(len, pos);
    if (pos + w > len) w = len - std::min(len, pos);
    r.fields.emplace_back(f->m_sFillName, std::vector<uint8_t>(body + pos, body + pos + w));
    pos += w;
  }
}

// How the card and the state follow the transport commands. Position codes
// are the ones the library's flows expect of each series.
void PrinterSim::Model(const Request& r) {
  const std::string& n = r.name;
  const bool t710 = m_series == "T710";
  const bool vq = m_series == "VQ4100";
  // The fields are stored under their own names, which is where DefaultData looks when an answer
  // has a field of the same name.
  if (n.size() > 2 && n.compare(n.size() - 2, 2, "_1") == 0) {
    // A group write replaces what its read answers, bytes set by a test included.
    for (auto& f : r.fields) {
      m_state[f.first] = r.Field(f.first);
      // Fixed bytes go before m_state in an answer, so for a field of up to 8 bytes they must go,
      // or the written number would not show.
      if (f.second.size() > 8) m_fieldBytes[f.first] = f.second;  // wider than a number
      else m_fieldBytes.erase(f.first);
    }
  } else if (n == "LoadCard") {
    m_state["CardPos"] = t710 ? 2 : 1;
    // The VQ4100 tells a finished move by its card status: moving, then
    // stopped at its place (0x280), out (0x480) or turned (0x380).
    if (vq) StartAction({{"CardStatus", 0x200}}, {{"CardStatus", 0x280}});
  } else if (n == "EjectCard") {
    m_state["CardPos"] = 0;
    ++m_state["CardIssuedTotal"];
    if (vq) StartAction({{"CardStatus", 0x400}}, {{"CardStatus", 0x480}});
  } else if (n == "TurnoverCard" && vq) {
    StartAction({{"CardStatus", 0x300}}, {{"CardStatus", 0x380}});
  } else if (n == "MoveCard" && vq) {
    // The end of a running transfer sets CardPos to 2. Finished only inside StartAction, it would
    // overwrite the position set on the next line.
    FinishAction();
    m_state["CardPos"] = r.Field("MovePos");
    StartAction({{"CardStatus", 0x200}}, {{"CardStatus", 0x280}});  // moving, then stopped at its place
  } else if (n == "PrintCard") {
    ++m_state["PrintTotal"];
    ++m_state["PrintHeadTotal"];
    if (m_state["RbnRemain"] > 0) --m_state["RbnRemain"];
    // A retransfer printer puts the panels on the film and prints the card
    // with the transfer; a direct printer prints the card as they come.
    if (t710 || vq) {
      // The print is only held here; PrintBuff turns to 2 when a later PrtTransfer ends.
      m_state["PrintBuff"] = 1;
      m_printHeld = true;
    } else {
      StartAction({{"MainStatus", 2}}, {{"MainStatus", 0x0102004D}, {"PrintBuff", 2}});
    }
  } else if (n == "PrtTransfer" && (t710 || vq)) {
    // Action 1 passes the card through without an image. The VQ4100 card
    // stops at the transfer's end, position 2.
    SimState during{{"MainStatus", 2}}, end{{"MainStatus", 0x0102004D}};
    // A missing Action reads as -1 and so counts as a transfer with an image. Without a held print
    // PrintBuff keeps its value.
    if (r.Field("Action") != 1 && m_printHeld) {
      end["PrintBuff"] = 2;
      m_printHeld = false;
    }
    if (vq) {
      during["CardStatus"] = 0x200;
      end["CardStatus"] = 0x280;
      end["CardPos"] = 2;
    }
    StartAction(during, end);
  } else if (n == "TakebackCard") {
    m_state["CardPos"] = t710 ? 2 : 1;
    m_state["MainStatus"] = 0;
    m_state["MainExStatus"] = 0;
  } else if ((n == "RFIDInject" || n == "RFIDEject") && r.Field("Action") >= 0) {
    // Only the low four bits choose the station: Mode 0x13 counts as 3.
    const int64_t mode = r.Field("Mode") & 15;
    if (n == "RFIDEject") {
      // Mode 2 moves the card whatever Action says; modes 0 and 4 do so as well, and other modes
      // only with Action 1.
      if (mode == 2) m_state["CardPos"] = t710 ? 4 : 6;
      else if (r.Field("Action") == 1 || mode == 0 || mode == 4) m_state["CardPos"] = t710 ? 2 : 1;
    } else if (r.Field("Action") == 1) {
      // Indexed by mode; entry 1 is a filler, as mode 1 leaves the position alone. Action 1 with
      // mode 3 puts a T710 card at 5 and that of another series at 9.
      static const int64_t kT710[5] = {1, 0, 1, 5, 6};
      static const int64_t kM420[5] = {5, 0, 4, 9, 7};
      if (mode >= 0 && mode <= 4 && mode != 1) m_state["CardPos"] = t710 ? kT710[mode] : kM420[mode];
    }
  }
  auto it = m_reactions.find(n);
  if (it != m_reactions.end()) it->second(m_state, r);
}

// For a large frame that is taken in as a stream, the hook runs before the body is complete, so a
// test can act in the middle of a transfer. For other frames it runs once the whole frame is
// there, just before the answer.
void PrinterSim::OnFrameStart(const std::string& shortName, std::function<void()> fn) {
  std::lock_guard<std::mutex> g(m_lock);
  m_frameStartHooks[shortName] = std::move(fn);
}

void PrinterSim::FrameStarted(const std::string& shortName) {
  auto it = m_frameStartHooks.find(shortName);
  if (it != m_frameStartHooks.end() && it->second) it->second();
}

// The empty name fits any request, so the next one that finds no earlier match in the queue uses
// the fault up.
void PrinterSim::QueueFault(FaultSpec f) {
  std::lock_guard<std::mutex> g(m_lock);
  m_faults.emplace_back(f, std::string());
}

// Waits for its command while other requests pass it by and may take unnamed faults queued behind
// it.
void PrinterSim::QueueFaultFor(const std::string& shortName, FaultSpec f) {
  std::lock_guard<std::mutex> g(m_lock);
  m_faults.emplace_back(f, shortName);
}

void PrinterSim::ClearFaults() {
  std::lock_guard<std::mutex> g(m_lock);
  m_faults.clear();
}

// Drops the half-received request, so the first bytes of the new connection are read as the start
// of a request and not as the rest of an old body. The state, faults and finished requests stay.
void PrinterSim::ResetStream() {
  std::lock_guard<std::mutex> g(m_lock);
  m_pending.clear();
  m_streamLeft = 0;
  m_stream = Request();
  // A frame cut off by the new connection is no frame the printer received.
  if (m_keeping) m_kept.pop_back();
  m_keeping = false;
}

void PrinterSim::KeepFrames(const std::string& shortName) {
  std::lock_guard<std::mutex> g(m_lock);
  m_keepName = shortName;
}

std::vector<std::vector<uint8_t>> PrinterSim::TakeFrames() {
  std::lock_guard<std::mutex> g(m_lock);
  std::vector<std::vector<uint8_t>> out;
  // While a frame is still coming in, the last element of m_kept is the one Feed appends to, so it
  // stays behind: of three frames with one unfinished, two are handed over.
  const size_t whole = m_kept.size() - (m_keeping ? 1 : 0);
  out.assign(std::make_move_iterator(m_kept.begin()), std::make_move_iterator(m_kept.begin() + static_cast<long>(whole)));
  m_kept.erase(m_kept.begin(), m_kept.begin() + static_cast<long>(whole));
  return out;
}

std::vector<Request> PrinterSim::Requests() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_requests;
}

size_t PrinterSim::RequestCount() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_requests.size();
}

uint64_t PrinterSim::BytesReceived() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_bytes;
}

// Builds the answer's data field by field. A queued value goes first, then fixed bytes, then the
// number in m_state, and last the table's own default. Queued values are used up, so each call
// counts as one answer.
std::vector<uint8_t> PrinterSim::DefaultData(const CVTCmd* read) {
  std::vector<uint8_t> out;
  if (!read) return out;
  bool started = !read->HasHeader();
  for (auto& f : read->m_vtFields) {
    if (!started) {
      started = f->m_sFillName == "DataLen";
      continue;
    }
    const std::string& name = f->m_sFillName;
    auto q = m_queued.find(name);
    auto st = m_state.find(name);
    auto raw = m_fieldBytes.find(name);
    if (raw != m_fieldBytes.end() && (q == m_queued.end() || q->second.empty())) {
      std::vector<uint8_t> b = raw->second;
      if (f->Width() > 0) b.resize(static_cast<size_t>(f->Width()), 0);
      out.insert(out.end(), b.begin(), b.end());
      continue;
    }
    // A number needs a fixed width to be laid out; a field without one takes the table's default
    // instead.
    if (f->Width() > 0 && ((q != m_queued.end() && !q->second.empty()) || st != m_state.end())) {
      int64_t v = st != m_state.end() ? st->second : 0;
      if (q != m_queued.end() && !q->second.empty()) {
        v = q->second.front();
        q->second.pop_front();
      }
      const int32_t w = f->Width();
      for (int32_t i = 0; i < w; ++i) {
        // k is the place of the byte within the number, 0 the lowest. 0x0102 in four bytes goes
        // out as 02 01 00 00 little-endian and as 00 00 01 02 big-endian.
        const int32_t k = f->IsLittleEndian() ? i : w - 1 - i;
        out.push_back(static_cast<uint8_t>(k < 8 ? static_cast<uint64_t>(v) >> (8 * k) : 0));
      }
      continue;
    }
    uint8_t* b = nullptr;
    int32_t n = 0;
    // A failing call adds nothing to the answer. The buffer is ours to free either way, and
    // delete[] on null does nothing.
    if (f->GetNewData(&b, &n, nullptr) == 0) out.insert(out.end(), b, b + n);
    delete[] b;
  }
  return out;
}

// The frame is the header, a two-byte result code and the data. A table without framed commands
// gives an empty answer.
std::vector<uint8_t> PrinterSim::BuildFramedAnswer(const std::vector<uint8_t>& cmd, uint32_t seq, uint16_t rc,
                                                   const std::vector<uint8_t>& data) const {
  if (!m_lookup->anyFramed) return {};
  const Layout& l = m_lookup->layout;
  std::vector<uint8_t> f(l.size + 2 + data.size(), 0);
  std::copy(m_magic.begin(), m_magic.begin() + std::min(m_magic.size(), l.magicW), f.begin() + l.magic);
  std::copy(cmd.begin(), cmd.begin() + std::min(cmd.size(), l.cmdW), f.begin() + l.cmd);
  PutLE(f, l.seq, seq, l.seqW);
  // The length counts the result code too: 10 data bytes give 12.
  PutLE(f, l.len, 2 + data.size(), l.lenW);
  uint64_t hs = 0;
  // Sums the bytes in front of the checksum field, so magic, command, sequence number and length
  // must be in place by now.
  for (size_t i = 0; i < l.hsum; ++i) hs += f[i];
  PutLE(f, l.hsum, hs, l.hsumW);
  uint64_t ds = 0;
  // The result code is not part of this sum, only the data after it.
  for (uint8_t b : data) ds += b;
  PutLE(f, l.dsum, ds, l.dsumW);
  f[l.size] = static_cast<uint8_t>(rc);
  f[l.size + 1] = static_cast<uint8_t>(rc >> 8);
  std::copy(data.begin(), data.end(), f.begin() + l.size + 2);
  return f;
}

std::vector<Output> PrinterSim::Answer(const Request& r, const uint8_t* body, size_t bodyLen, const CVTCmd* send,
                                       const CVTCmd* read, bool framed) {
  // Has to come before the data is built, so that an action ending with this read shows in its
  // answer.
  StatusRead(r);
  auto hook = m_answerHooks.find(r.name);
  if (hook != m_answerHooks.end()) hook->second(r, m_fieldBytes);
  CommandScript s;
  auto it = m_scripts.find(r.name);
  if (it != m_scripts.end()) s = it->second;
  else s.echo = r.name == "Echo" || r.name == "DirectTransmitCmd";
  // A busy printer refuses with result code 2, but still tells its status. A script for the
  // command takes precedence, so a test can let single commands through.
  if (it == m_scripts.end() && m_busy && r.name != "GetPrtStatus" && r.name != "GetCardStatus") s.resultCode = 2;
  FaultSpec fault;
  // One request uses up one fault at most: the first in the queue that is unnamed or carries this
  // request's name.
  for (auto f = m_faults.begin(); f != m_faults.end(); ++f) {
    if (!f->second.empty() && f->second != r.name) continue;
    fault = f->first;
    m_faults.erase(f);
    break;
  }
  // A negative AnswerLength marks a command that is not answered; a fault queued for it is still
  // played. Returning here leaves the queued values untouched.
  if (send && send->AnswerLength() < 0 && fault.fault == Fault::None) return {};
  std::vector<uint8_t> data = s.echo ? std::vector<uint8_t>(body, body + bodyLen) : s.useData ? s.data : DefaultData(read);
  std::vector<uint8_t> good;
  if (framed) {
    good = BuildFramedAnswer(r.code, r.seq, s.resultCode, data);
  } else {
    // Without a header the answer is the request's code and the data, so result code, sequence
    // number and checksums do not occur.
    good = r.code;
    good.insert(good.end(), data.begin(), data.end());
  }
  std::vector<Output> out;
  Output o;
  o.delayMs = s.delayMs;
  o.bytes = good;
  const Layout l = framed ? m_lookup->layout : Layout();
  switch (fault.fault) {
    case Fault::None:
      break;
    case Fault::StrayBytes: {
      std::vector<uint8_t> noise(static_cast<size_t>(fault.param), 0x5A);
      o.bytes.insert(o.bytes.begin(), noise.begin(), noise.end());
      break;
    }
    case Fault::BadHeaderSum:
      if (framed) o.bytes[l.hsum] ^= 0x01;
      break;
    case Fault::BadDataSum:
      if (framed) {
        uint64_t v = GetLE(o.bytes.data() + l.dsum, l.dsumW) + 1;
        PutLE(o.bytes, l.dsum, v, l.dsumW);
      }
      break;
    case Fault::StaleSeq:
      // The frame is built anew with the number before, 255 coming before 1, so its checksums fit
      // and only the sequence number is wrong.
      if (framed) o.bytes = BuildFramedAnswer(r.code, r.seq == 1 ? 255 : r.seq - 1, s.resultCode, data);
      break;
    case Fault::ShortAnswer:
      // A 30-byte answer with param 4 keeps 26 bytes; one no longer than param becomes empty and
      // is not sent.
      o.bytes.resize(o.bytes.size() > static_cast<size_t>(fault.param) ? o.bytes.size() - fault.param : 0);
      break;
    case Fault::LateAnswer:
      o.delayMs += fault.param;
      break;
    case Fault::Oversized:
      if (framed) {
        // Only the announced length is false: the header sum is worked out again over the changed
        // bytes, so the receiver cannot reject the header by its checksum.
        PutLE(o.bytes, l.len, static_cast<uint64_t>(fault.param), l.lenW);
        uint64_t hs = 0;
        for (size_t i = 0; i < l.hsum; ++i) hs += o.bytes[i];
        PutLE(o.bytes, l.hsum, hs, l.hsumW);
      }
      break;
    case Fault::Drop:
      o.bytes.clear();
      o.drop = true;
      break;
    case Fault::NoAnswer:
      o.bytes.clear();
      break;
    case Fault::Split: {
      // Limited to the length of the answer. The first part keeps the script's delay, the rest
      // follows after laterMs.
      const size_t head = std::min(o.bytes.size(), static_cast<size_t>(std::max(fault.param, 0)));
      out.push_back(Output{o.delayMs, std::vector<uint8_t>(o.bytes.begin(), o.bytes.begin() + head), false});
      o.bytes.erase(o.bytes.begin(), o.bytes.begin() + head);
      o.delayMs = fault.laterMs;
      break;
    }
  }
  // The untouched answer can follow the spoilt one: in the same output when laterMs is negative,
  // else as an output of its own after that delay. After a drop there is no connection left to
  // carry it.
  const bool follows = fault.fault != Fault::None && fault.thenGood && !o.drop;
  if (follows && fault.laterMs < 0) {
    o.bytes.insert(o.bytes.end(), good.begin(), good.end());
  }
  if (!o.bytes.empty() || o.drop) out.push_back(o);
  if (follows && fault.laterMs >= 0) out.push_back(Output{fault.laterMs, good, false});
  return out;
}

// An unknown code leaves the name empty and the pointers as the caller set them, so both must be
// null beforehand. Such a frame still gets an answer with a result code and no data.
void PrinterSim::FindFramed(Request& r, const CVTCmd** send, const CVTCmd** read) const {
  // The printer's own series first, then any series that knows the code.
  const Lookup& k = *m_lookup;
  auto own = k.framedOwn.find(std::make_pair(m_series, r.code));
  size_t at = own != k.framedOwn.end() ? own->second : k.framed.size();
  if (own == k.framedOwn.end()) {
    auto any = k.framedAny.find(r.code);
    if (any == k.framedAny.end()) return;
    at = any->second;
  }
  const Lookup::Entry& e = k.framed[at];
  *send = e.send;
  r.name = e.shortName;
  *read = e.read;
}

void PrinterSim::Record(Request r) {
  // Large print data is kept by its head only.
  if (r.data.size() > kRecordedData) r.data.resize(kRecordedData);
  m_requests.push_back(std::move(r));
}

// Takes any cut of the stream: part of a request, or several at once. What is not yet complete
// waits in m_pending, or is counted down in m_streamLeft, until the next call.
std::vector<Output> PrinterSim::Feed(const uint8_t* data, size_t len) {
  std::lock_guard<std::mutex> g(m_lock);
  m_bytes += len;
  std::vector<Output> out;
  // The body of a large frame is counted as it passes, not kept.
  if (m_streamLeft > 0) {
    // No more than the rest of this body; bytes beyond it belong to the next request and go on to
    // m_pending below.
    size_t n = std::min(len, m_streamLeft);
    size_t keep = std::min(n, kRecordedData > m_stream.data.size() ? kRecordedData - m_stream.data.size() : 0);
    m_stream.data.insert(m_stream.data.end(), data, data + keep);
    if (m_keeping) m_kept.back().insert(m_kept.back().end(), data, data + n);
    m_streamLeft -= n;
    data += n;
    len -= n;
    if (m_streamLeft == 0) {
      // The body is gone by now, so none is passed, and no fields were parsed: Model sees -1 for
      // each parameter of a streamed command.
      auto a = Answer(m_stream, nullptr, 0, m_streamSend, m_streamRead, true);
      out.insert(out.end(), a.begin(), a.end());
      Model(m_stream);
      Record(std::move(m_stream));
      m_stream = Request();
      m_keeping = false;
    }
  }
  m_pending.insert(m_pending.end(), data, data + len);
  const CVTCmd* framedCmd = m_lookup->anyFramed;
  // Each round takes one request off the front; a break means that more bytes are needed first.
  for (;;) {
    if (m_pending.empty()) break;
    if (!m_magic.empty() && m_pending.size() < m_magic.size() &&
        std::equal(m_pending.begin(), m_pending.end(), m_magic.begin()))
      break;  // the rest of a framed request is still to come
    const bool framed = framedCmd && m_pending.size() >= m_magic.size() && !m_magic.empty() &&
                        std::equal(m_magic.begin(), m_magic.end(), m_pending.begin());
    if (framed) {
      const Layout& l = m_lookup->layout;
      if (m_pending.size() < l.size) break;
      size_t dataLen = static_cast<size_t>(GetLE(m_pending.data() + l.len, l.lenW));
      // Only a large body that is still incomplete is streamed; one that came whole is handled
      // below like a small frame.
      if (m_pending.size() < l.size + dataLen && dataLen > kStreamAbove) {
        Request r;
        r.code.assign(m_pending.begin() + l.cmd, m_pending.begin() + l.cmd + l.cmdW);
        r.seq = static_cast<uint32_t>(GetLE(m_pending.data() + l.seq, l.seqW));
        r.length = l.size + dataLen;
        m_streamSend = m_streamRead = nullptr;
        FindFramed(r, &m_streamSend, &m_streamRead);
        auto it = m_scripts.find(r.name);
        // An echo has to send the whole body back, so such a frame is collected in m_pending
        // however large it is.
        bool echo = it != m_scripts.end() ? it->second.echo : (r.name == "Echo" || r.name == "DirectTransmitCmd");
        if (!echo) {
          FrameStarted(r.name);
          size_t have = m_pending.size() - l.size;
          r.data.assign(m_pending.begin() + l.size, m_pending.begin() + l.size + std::min(have, kRecordedData));
          m_keeping = !m_keepName.empty() && r.name == m_keepName;
          if (m_keeping) m_kept.emplace_back(m_pending.begin(), m_pending.end());
          m_stream = std::move(r);
          // The frame is incomplete, so this is above 0 and the pending bytes all belong to it,
          // which is why they can be cleared at once.
          m_streamLeft = dataLen - have;
          m_pending.clear();
          break;
        }
      }
      if (m_pending.size() < l.size + dataLen) break;
      Request r;
      r.code.assign(m_pending.begin() + l.cmd, m_pending.begin() + l.cmd + l.cmdW);
      r.seq = static_cast<uint32_t>(GetLE(m_pending.data() + l.seq, l.seqW));
      const uint8_t* body = m_pending.data() + l.size;
      r.data.assign(body, body + std::min(dataLen, kRecordedData));
      r.length = l.size + dataLen;
      const CVTCmd* send = nullptr;
      const CVTCmd* read = nullptr;
      FindFramed(r, &send, &read);
      FrameStarted(r.name);
      if (!m_keepName.empty() && r.name == m_keepName)
        m_kept.emplace_back(m_pending.begin(), m_pending.begin() + static_cast<long>(r.length));
      // Above this size the fields stay unparsed, and Request::Field gives -1 for them.
      if (dataLen <= kRecordedData) ParseFields(send, body, dataLen, r);
      // body points into m_pending, so the answer must be built before the erase below, and the
      // erase needs r.length before Record takes the request away.
      auto a = Answer(r, body, dataLen, send, read, true);
      Model(r);
      m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(r.length));
      Record(std::move(r));
      out.insert(out.end(), a.begin(), a.end());
      continue;
    }
    // Without a header: the request is what arrived (or the length the
    // script expects), named by its code.
    Request r;
    // Nothing in such a request tells its length, so two that arrive together count as one unless
    // a script sets requestLength.
    r.length = m_pending.size();
    const CVTCmd* send = nullptr;
    const CVTCmd* read = nullptr;
    // The first code in table order that fits the start wins, whatever the series, so a short code
    // ahead of a longer one with the same beginning hides it.
    for (const auto& e : m_lookup->plain) {
      if (!e.code.empty() && m_pending.size() >= e.code.size() &&
          std::equal(e.code.begin(), e.code.end(), m_pending.begin())) {
        send = e.send;
        r.name = e.shortName;
        r.code = e.code;
        read = e.read;
        break;
      }
    }
    if (send) {
      auto sc = m_scripts.find(r.name);
      if (sc != m_scripts.end() && sc->second.requestLength > 0) {
        // requestLength includes the code bytes. Until that many have come the request waits; any
        // beyond it begin the next one.
        if (m_pending.size() < sc->second.requestLength) break;
        r.length = sc->second.requestLength;
      }
    }
    const uint8_t* body = m_pending.data() + r.code.size();
    const size_t bodyLen = r.length - r.code.size();
    r.data.assign(body, body + std::min(bodyLen, kRecordedData));
    // Bytes that fit no code get no answer, but are recorded with an empty name, so a test can
    // still see them.
    if (send) {
      auto a = Answer(r, body, bodyLen, send, read, false);
      out.insert(out.end(), a.begin(), a.end());
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(r.length));
    Record(std::move(r));
  }
  return out;
}

}  // namespace vtsim
