// A simulated card printer that speaks the framed protocol of the command
// table byte for byte.
//
//   vtsim::PrinterSim sim;                       // the built command table
//   sim.Script("GetPrtStatus", {.data = {...}});  // answer of one command
//   sim.QueueFault({vtsim::Fault::StaleSeq});     // next answer goes wrong
//   auto out = sim.Feed(bytes, n);                // what the printer sends back
//
// Commands are named by their short name (the key without series and "_S_").
// The transports of SimTransports.h carry Feed() over TCP, USB and serial.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "SimDevice.h"

namespace vtpq5x {
class CmdParseAll;
class CVTCmd;
}  // namespace vtpq5x

namespace vtsim {

struct CommandScript {
  uint16_t resultCode = 0;
  std::vector<uint8_t> data;  // answer data behind the result code
  bool echo = false;          // answer with the request's data
  bool useData = false;       // data set: answer with it instead of the default fields
  int delayMs = 0;            // wait before answering
  size_t requestLength = 0;   // without header: the request is complete after this many bytes
};

enum class Fault {
  None,
  StrayBytes,    // param bytes of noise before the answer
  BadHeaderSum,  // header checksum off by one
  BadDataSum,    // data checksum off by one
  StaleSeq,      // the sequence number of the request before
  ShortAnswer,   // param bytes cut from the end
  LateAnswer,    // answer after param ms
  Oversized,     // the data length field announces param bytes
  Drop,          // the connection is dropped instead of an answer
  NoAnswer,      // nothing comes back
  Split,         // the answer in two writes, the first of param bytes, the rest laterMs after
};

struct FaultSpec {
  Fault fault = Fault::None;
  int param = 0;
  bool thenGood = false;  // the right answer follows the faulty one
  // The right answer comes this many ms after the faulty one; below 0 it
  // goes out with it in one write.
  int laterMs = 0;
};


constexpr size_t kRecordedData = 65536;

struct Request {
  std::string name;  // short name, empty when unknown
  std::vector<uint8_t> code;
  uint32_t seq = 0;
  std::vector<uint8_t> data;  // bytes behind the header (or the code), at most kRecordedData
  size_t length = 0;          // whole request
  // The request's data fields by the command table, in frame order.
  std::vector<std::pair<std::string, std::vector<uint8_t>>> fields;
  // A field as an unsigned little-endian number; -1 when the request lacks it.
  int64_t Field(const std::string& name) const;
};

// The printer's state: named values that answers carry in their fields of
// the same name (status words, card position, sensors, settings).
using SimState = std::map<std::string, int64_t>;

class PrinterSim : public SimDevice {
 public:
  // The stored table built next to the library.
  PrinterSim();
  // A readable table source (a path or the text itself when it holds "{").
  explicit PrinterSim(const std::string& tableSource);
  ~PrinterSim() override;

  void Script(const std::string& shortName, CommandScript script);

  // The series whose commands name the requests (several series share codes);
  // "VQ4100" until set. It also picks the card model below.
  void SetSeries(const std::string& series);
  // State values; an answer field with a state value carries it.
  void SetState(const std::string& field, int64_t value);
  int64_t State(const std::string& field) const;
  // A named printer state: "ready" (the start), "paper-out", "ribbon-end",
  // "card-jam", "cover-open", "busy" (every command but the two status
  // queries refused with result code 0x0002), "setting-mode", "sleeping",
  // "ribbon-near-end", "hopper-near-empty". It replaces the
  // state values and the field bytes set before. False for an unknown name.
  bool SetNamedState(const std::string& name);
  // A printer that has been in use: version, device, counter, print-head and
  // ribbon fields filled (a ready state with its fields, as after
  // SetNamedState("ready")); off, the start, they are 0 and empty.
  void SetInUse(bool on);
  // Raw bytes of an answer field (cut or zero-padded to its width), over
  // its state value; no bytes drop them again.
  void SetFieldBytes(const std::string& field, std::vector<uint8_t> bytes);
  // The bytes of a field of the answer to a command, in frame order, as the
  // next answer would carry them; false when the command lacks the field.
  bool AnswerField(const std::string& shortName, const std::string& field, std::vector<uint8_t>* bytes,
                   int32_t* width = nullptr) const;
  // Back to the start: "ready", no faults, no recorded requests (the series stays).
  void Reset();
  // Values one answer each, in order, before the state value holds again.
  void QueueState(const std::string& field, std::vector<int64_t> values);
  // Transfers, card moves and prints take this many status reads ("GetPrtStatus"
  // or "GetCardStatus") to finish; until then the status shows them under way.
  // 0, the start: an action has finished by the next read.
  void SetActionReads(int reads);
  // Runs after the built-in model for every request of that short name.
  void OnCommand(const std::string& shortName, std::function<void(SimState&, const Request&)> fn);
  // Runs before the answer to every request of that short name is built and
  // may set its raw field bytes (as SetFieldBytes does) from the request: a
  // device behind the printer that answers through it. Called under the
  // simulator's lock: it must not call the simulator.
  using FieldBytes = std::map<std::string, std::vector<uint8_t>>;
  void OnAnswer(const std::string& shortName, std::function<void(const Request&, FieldBytes&)> fn);
  // Runs when a framed request of that short name starts to come in (a large
  // one after its header, before its body) and before it is answered: a
  // printer that freezes or dies mid-job. Called under the
  // simulator's lock: it must not call the simulator.
  void OnFrameStart(const std::string& shortName, std::function<void()> fn);
  // Requests of one short name, in order.
  std::vector<Request> Requests(const std::string& shortName) const;
  void QueueFault(FaultSpec f);
  // The same for the next answer to one short name only.
  void QueueFaultFor(const std::string& shortName, FaultSpec f);
  void ClearFaults();

  // Bytes from the host; the answers of every complete request in them.
  std::vector<Output> Feed(const uint8_t* data, size_t len) override;
  // Drops a partly received request (a new connection starts clean).
  void ResetStream() override;

  // Keeps the whole frames (header and data) of the requests of that short
  // name as they arrive, large print data included; TakeFrames hands them
  // over in order and forgets them.
  void KeepFrames(const std::string& shortName);
  std::vector<std::vector<uint8_t>> TakeFrames();

  std::vector<Request> Requests() const;
  size_t RequestCount() const;
  uint64_t BytesReceived() const;
  const vtpq5x::CmdParseAll* Table() const { return m_table.get(); }

  // A framed answer built by the simulator's own rules (for tests).
  std::vector<uint8_t> BuildFramedAnswer(const std::vector<uint8_t>& cmd, uint32_t seq, uint16_t resultCode,
                                         const std::vector<uint8_t>& data) const;

 private:
  void Load(const std::string& text);
  std::vector<Output> Answer(const Request& r, const uint8_t* body, size_t bodyLen, const vtpq5x::CVTCmd* send,
                             const vtpq5x::CVTCmd* read, bool framed);
  std::vector<uint8_t> DefaultData(const vtpq5x::CVTCmd* read);
  const vtpq5x::CVTCmd* FindRead(const std::string& shortName) const;
  void ParseFields(const vtpq5x::CVTCmd* send, const uint8_t* body, size_t len, Request& r) const;
  void Model(const Request& r);
  // An action of the printer: `during` now, `end` once it has finished.
  void StartAction(const SimState& during, const SimState& end);
  void FinishAction();
  void StatusRead(const Request& r);
  void Record(Request r);
  void FindFramed(Request& r, const vtpq5x::CVTCmd** send, const vtpq5x::CVTCmd** read) const;
  // The table's requests by code and the frame layout, worked out once.
  struct Lookup;
  std::unique_ptr<const Lookup> m_lookup;

  mutable std::mutex m_lock;
  std::unique_ptr<vtpq5x::CmdParseAll, void (*)(vtpq5x::CmdParseAll*)> m_table;
  std::vector<uint8_t> m_magic;
  std::map<std::string, CommandScript> m_scripts;
  std::vector<std::pair<FaultSpec, std::string>> m_faults;  // fault, command (empty: any)
  std::string m_series = "VQ4100";
  SimState m_state;
  std::map<std::string, std::vector<uint8_t>> m_fieldBytes;
  bool m_busy = false;
  bool m_inUse = false;
  std::map<std::string, std::deque<int64_t>> m_queued;
  std::map<std::string, std::function<void(SimState&, const Request&)>> m_reactions;
  std::vector<uint8_t> m_pending;
  std::vector<Request> m_requests;
  uint64_t m_bytes = 0;
  // A large frame whose body passes without being kept.
  static constexpr size_t kStreamAbove = 1u << 20;
  Request m_stream;
  size_t m_streamLeft = 0;
  std::string m_keepName;                    // whose frames are kept (empty: none)
  std::vector<std::vector<uint8_t>> m_kept;  // the last one may still be arriving
  bool m_keeping = false;                    // the streamed frame is kept
  const vtpq5x::CVTCmd* m_streamSend = nullptr;
  const vtpq5x::CVTCmd* m_streamRead = nullptr;
  std::map<std::string, std::function<void(const Request&, FieldBytes&)>> m_answerHooks;
  std::map<std::string, std::function<void()>> m_frameStartHooks;
  void FrameStarted(const std::string& shortName);
  int m_actionReads = 0;
  bool m_acting = false;
  int m_readsLeft = 0;
  SimState m_actionEnd;
  bool m_printHeld = false;  // panels on the film, waiting for their transfer
};

}  // namespace vtsim
