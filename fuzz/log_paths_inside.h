// Keeps the log folders a fuzzed settings file names inside the run's private
// root. The printer libraries do as their settings say: they make every level
// of the folder they are handed and clear old logs in it, and a fuzzer soon
// learns the bytes of a path. So the target reads each <LogPath> as the
// library will and points one that leads elsewhere (another absolute folder,
// a relative one that lands in the current folder) at a folder of the root
// before the library reads the settings.
#pragma once

#include <strings.h>
#include <tinyxml.h>

#include <functional>
#include <string>

namespace fuzzenv {

// What a library makes of a <LogPath> text (empty when the element holds no
// text) before it resolves it as a folder.
enum class LogText {
  Refused,        // it refuses the settings and logs to its temp root
  CurrentFolder,  // it logs to the current folder instead
  Taken,          // it takes the text as the folder
};
using LogTextRule = std::function<LogText(const std::string&)>;
// Parses the settings into the document as the library does; false when
// they do not parse.
using SettingsRead = std::function<bool(TiXmlDocument&)>;

// Whether a folder, as the libraries resolve it ("%temp%" in any case at its
// start stands for their temp root, which lies inside `root`; '\' is a
// separator), lies inside `root`, with no ".." step on the way.
inline bool FolderInsideRoot(const std::string& folder, const std::string& root) {
  std::string path = folder;
  for (char& c : path)
    if (c == '\\') c = '/';
  // The libraries' own test: letters in any case, every other byte as it is.
  std::string rest;
  if (strncasecmp(path.c_str(), "%temp%", 6) == 0)
    rest = path.substr(6);
  else if (path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/'))
    rest = path.substr(root.size());
  else
    return false;
  for (size_t from = 0; from <= rest.size();) {
    size_t to = rest.find('/', from);
    if (to == std::string::npos) to = rest.size();
    if (rest.compare(from, to - from, "..") == 0) return false;
    from = to + 1;
  }
  return true;
}

inline bool LogTextInside(const char* text, const std::string& root, const LogTextRule& rule) {
  const std::string t = text ? text : "";
  switch (rule(t)) {
  case LogText::Refused: return true;
  case LogText::CurrentFolder: return false;
  case LogText::Taken: return FolderInsideRoot(t, root);
  }
  return false;
}

// Points every <LogPath> below `node` whose folder lies outside `root` at
// `root`/"log"; true when it changed one.
inline bool PointLogPathsInside(TiXmlNode* node, const std::string& root, const LogTextRule& rule) {
  bool changed = false;
  for (TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (e->ValueStr() == "LogPath" && !LogTextInside(e->GetText(), root, rule)) {
      e->Clear();
      e->LinkEndChild(new TiXmlText((root + "/log").c_str()));
      changed = true;
      continue;
    }
    changed = PointLogPathsInside(e, root, rule) || changed;
  }
  return changed;
}

// Whether every <LogPath> below `node` lies inside `root`.
inline bool LogPathsInside(const TiXmlNode* node, const std::string& root, const LogTextRule& rule) {
  for (const TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (e->ValueStr() == "LogPath" && !LogTextInside(e->GetText(), root, rule)) return false;
    if (!LogPathsInside(e, root, rule)) return false;
  }
  return true;
}

// The settings `read` gives, with every log folder outside `root` pointed
// inside it, as text to hand the library instead; empty when they need no
// change (or do not parse: the library then logs to its temp root).
inline std::string LogPathsPointedInside(const SettingsRead& read, const std::string& root, const LogTextRule& rule) {
  TiXmlDocument doc;
  if (!read(doc) || !PointLogPathsInside(&doc, root, rule)) return std::string();
  TiXmlPrinter printer;
  doc.Accept(&printer);
  return printer.Str();
}

// Whether the settings `read` gives keep every log folder inside `root`:
// the check of the text handed on, read back as the library will read it.
inline bool LogPathsStayInside(const SettingsRead& read, const std::string& root, const LogTextRule& rule) {
  TiXmlDocument doc;
  return !read(doc) || LogPathsInside(&doc, root, rule);
}

}  // namespace fuzzenv
