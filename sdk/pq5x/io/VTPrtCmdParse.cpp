#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "io/VTCmd.h"

#define PQ5X_IO_FILE "VTPrtCmdParse"
#include "io/IoRuntime.h"

namespace vtpq5x {

std::string ModuleDirForIo();  // defined in the runtime adapter

namespace {

const char kBegin[] = "++CmdParse++";
const char kEnd[] = "--CmdParse--";

std::vector<std::string> SplitAll(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    if (p == std::string::npos) {
      parts.push_back(s.substr(start));
      break;
    }
    parts.push_back(s.substr(start, p - start));
    start = p + 1;
  }
  return parts;
}

bool IsDefinitionLine(const std::string& line) {
  size_t open = line.find('{');
  size_t close = line.rfind('}');
  if (open == std::string::npos || close == std::string::npos) return false;
  if (close < 6 || open >= close) return false;
  size_t s = line.find("//");
  return s == std::string::npos || s > close;
}

bool IsSectionLine(const std::string& line) {
  size_t open = line.find("$<");
  if (open == std::string::npos) return false;
  size_t close = line.rfind(">$");
  if (close == std::string::npos || close <= open) return false;
  size_t s = line.find("//");
  return s == std::string::npos || s > close;
}

// Text between the first "{" and the first "}"; false when nothing stands between.
bool BraceBody(const std::string& line, std::string& body) {
  size_t open = line.find('{');
  if (open == std::string::npos) return false;
  size_t close = line.find('}');
  if (close == std::string::npos || close <= open + 1) return false;
  body = line.substr(open + 1, close - open - 1);
  return true;
}

}  // namespace

uint64_t ReadFileLines(const char* path, const char* text, int64_t textLen,
                       std::vector<std::string>& vtFileLines) {
  std::string desc;
  if (text && textLen >= 1) {
    size_t n = strnlen(text, static_cast<size_t>(textLen));
    std::string all(text, n);
    size_t b = all.find(kBegin);
    size_t e = b == std::string::npos ? std::string::npos : all.find(kEnd, b + sizeof kBegin - 1);
    if (b != std::string::npos && e != std::string::npos && e > b + sizeof kBegin - 1)
      desc = all.substr(b + sizeof kBegin - 1, e - b - (sizeof kBegin - 1));
    else
      desc = all;
  } else {
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    // Only a plain file has a size at its end (a directory reports nonsense).
    struct stat st;
    if (f && (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))) {
      std::fclose(f);
      f = nullptr;
    }
    if (!f) {
      PQ5X_LOG(iort::kWarn, "打开文件失败![%s]", path ? path : "");
      return 108;
    }
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    if (size < 1) size = 1024000;
    char* buf = new (std::nothrow) char[static_cast<size_t>(size) + 1024];
    if (!buf) {
      std::fclose(f);
      PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
      return 101;
    }
    std::memset(buf, 0, static_cast<size_t>(size) + 1024);
    size_t got = std::fread(buf, 1, static_cast<size_t>(size) + 1023, f);
    std::fclose(f);
    desc.assign(buf, strnlen(buf, got));
    delete[] buf;
  }
  size_t z = desc.find('\0');
  if (z != std::string::npos) desc.resize(z);

  size_t start = 0;
  for (;;) {
    size_t p = desc.find("\r\n", start);
    std::string line = desc.substr(start, p == std::string::npos ? std::string::npos : p - start);
    if (line.size() > 1 && (IsDefinitionLine(line) || IsSectionLine(line)))
      vtFileLines.push_back(line);
    if (p == std::string::npos) break;
    start = p + 2;
  }
  return 0;
}

std::string GetCmdSectionName(const std::string& line) {
  size_t open = line.find("$<");
  size_t close = line.rfind(">$");
  if (open == std::string::npos || close == std::string::npos || close <= open + 2)
    return std::string();
  return line.substr(open + 2, close - open - 2);
}

namespace {

// The parts below, with *refused set for a field the library cannot build
// (its width no frame carries, or bytes made from its width alone beyond
// the bound): the table that holds it is refused whole.
CCmdDataField* MakeField(const std::string& textIn, const std::string& open, const std::string& close,
                         bool* refused) {
  std::string text = textIn;
  for (;;) {
    size_t o = text.find(open);
    size_t c = text.find(close);
    if (o == std::string::npos || c == std::string::npos || c <= o + open.size()) return nullptr;
    std::string inner = iort::TrimSpace(text.substr(o + open.size(), c - o - open.size()));
    std::vector<std::string> pieces;
    if (!inner.empty()) {
      pieces = SplitAll(inner, ';');
      if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    }
    if (pieces.empty()) {
      text = text.substr(c + close.size());
      continue;
    }
    CCmdDataField* f = new (std::nothrow) CCmdDataField();
    if (!f) {
      PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
      return nullptr;
    }
    for (std::string piece : pieces) {
      if (piece.empty()) continue;
      piece = iort::TrimSpace(piece);
      size_t colon = piece.find(':');
      if (colon == std::string::npos || colon == 0) continue;
      std::string key = piece.substr(0, colon);
      std::string value = piece.substr(colon + 1);
      if (key == "FN") f->m_sFillName = value;
      else if (key == "DT") f->m_sDataType = value;
      else if (key == "DL") f->m_sDataLen = value;
      else if (key == "BO") f->m_sByteOrder = value;
      else if (key == "DA") f->m_sDefData = value;
      else if (key == "GETRULE") f->m_sGetRule = value;
      else if (key == "SETRULE") f->m_sSetRule = value;
    }
    if (!f->Normalize()) {
      PQ5X_LOG(iort::kError, "A field no frame can be built with: %s", inner.c_str());
      *refused = true;
      delete f;
      return nullptr;
    }
    return f;
  }
}

// Cuts "<...>" or "[...]" groups out of text, one field each.
void ParseGroups(std::string text, const std::string& open, const std::string& close, CmdFieldList& fields,
                 bool* refused) {
  for (;;) {
    size_t o = text.find(open);
    size_t c = text.find(close);
    if (o == std::string::npos || c == std::string::npos || c < o) break;
    CCmdDataField* f = MakeField(text.substr(o, c - o + close.size()), open, close, refused);
    if (f) fields.emplace_back(f);
    text = text.substr(c + close.size());
  }
}

CCmdProtocolHeader* MakeHeader(const std::string& line, bool* refused) {
  std::string body;
  if (!BraceBody(line, body)) return nullptr;
  CCmdProtocolHeader* h = new (std::nothrow) CCmdProtocolHeader();
  if (!h) {
    PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
    return nullptr;
  }
  ParseGroups(body, "<", ">", h->m_vtFields, refused);
  // A header's fields take no value: their bytes come from the command or
  // from the width alone (the sequence number's always do), once per frame,
  // so the whole header keeps to the bound of bytes made from a width.
  int64_t total = 0;
  for (const auto& f : h->m_vtFields) {
    if (f->Width() > 0) total += f->Width();
    if (total > CCmdDataField::kMaxMadeDefaultWidth) {
      PQ5X_LOG(iort::kError, "A header wider than %d bytes at field %s", CCmdDataField::kMaxMadeDefaultWidth,
               f->m_sFillName.c_str());
      *refused = true;
      break;
    }
  }
  if (h->m_vtFields.empty() || *refused) {
    delete h;
    return nullptr;
  }
  return h;
}

CVTCmd* MakeCommand(const std::string& line, bool* refused) {
  std::string body;
  if (!BraceBody(line, body)) return nullptr;
  std::vector<std::string> parts = SplitAll(body, '#');
  size_t first = 0;
  bool useHeader = true;
  if (parts.size() >= 5) {
    first = 1;
    useHeader = false;
  }
  if (parts.size() < first + 4) return nullptr;
  CVTCmd* cmd = new (std::nothrow) CVTCmd();
  if (!cmd) return nullptr;
  cmd->m_bUseHeader = useHeader;
  cmd->m_sName = iort::TrimSpace(parts[first]);
  std::string ans = iort::TrimSpace(parts[first + 1]);
  size_t colon = ans.find(':');
  if (colon != std::string::npos && colon > 0) cmd->m_sAnswerLen = ans.substr(colon + 1);
  std::string code = iort::TrimSpace(parts[first + 2]);
  if (!code.empty()) {
    size_t c = code.find(':');
    std::string v = c == std::string::npos ? code : code.substr(c + 1);
    std::string nodots;
    for (char ch : v)
      if (ch != '.') nodots += ch;
    cmd->m_sCode = nodots;
  }
  ParseGroups(iort::TrimSpace(parts[first + 3]), "[", "]", cmd->m_vtFields, refused);
  if (cmd->m_vtFields.empty() || *refused) {
    delete cmd;
    return nullptr;
  }
  return cmd;
}

}  // namespace

CCmdDataField* CreateCmdDataField(const std::string& text, const std::string& open, const std::string& close) {
  bool refused = false;
  return MakeField(text, open, close, &refused);
}

CCmdProtocolHeader* CreateCmdProtocolHeader(const std::string& line) {
  bool refused = false;
  return MakeHeader(line, &refused);
}

CVTCmd* CreateCmdDefinition(const std::string& line) {
  bool refused = false;
  return MakeCommand(line, &refused);
}

CmdParseAll* InitCmdParse(const char* fileName, const char* text, int64_t textLen) {
  std::vector<std::string> lines;
  std::string path;
  if (!(text && textLen >= 1)) path = ModuleDirForIo() + (fileName ? fileName : "");
  if (ReadFileLines(path.c_str(), text, textLen, lines) != 0) return nullptr;
  if (lines.empty()) {
    PQ5X_LOG(iort::kWarn, "No information available![vtFileLines.size() == 0]");
    return nullptr;
  }
  CmdParseAll* table = new (std::nothrow) CmdParseAll();
  if (!table) {
    PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
    return nullptr;
  }
  std::string section;
  std::shared_ptr<CCmdProtocolHeader> header;
  bool pending = false;
  for (const std::string& line : lines) {
    std::string name = GetCmdSectionName(line);
    if (!name.empty()) {
      if (name != section) {
        header.reset();
        pending = false;
      }
      section = name;
      continue;
    }
    bool refused = false;
    CCmdProtocolHeader* h = MakeHeader(line, &refused);
    CVTCmd* cmd = h || refused ? nullptr : MakeCommand(line, &refused);
    if (refused) {
      PQ5X_LOG(iort::kError, "The command table is refused at: %s", line.c_str());
      delete table;
      return nullptr;
    }
    if (h) {
      h->m_sName = section;
      header.reset(h);
      pending = true;
    } else if (cmd) {
      if (cmd->m_bUseHeader) {
        cmd->m_pHeader = header;
        cmd->m_bOwnHeader = header && pending;
        pending = false;
      }
      table->m_vtCmdParse[cmd->m_sName].reset(cmd);
    }
  }
  if (table->m_vtCmdParse.empty()) {
    PQ5X_LOG(iort::kWarn, "No instructions available![pCmdParseAll->m_vtCmdParse.size() == 0]");
    delete table;
    return nullptr;
  }
  return table;
}

void FreeCmdParseAll(CmdParseAll* table) {
  if (!table) return;
  table->m_vtCmdParse.clear();
  delete table;
}

}  // namespace vtpq5x
