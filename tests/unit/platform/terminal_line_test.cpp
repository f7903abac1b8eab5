#include "platform/terminal_line.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/scripted_terminal.hpp"

namespace platform {
namespace {

// In the results: the end of the input, and a failed read.
const std::string end = "<end>";

struct Row {
  const char* name;
  Mode mode;
  std::vector<std::string> reads;      // what the terminal delivers, step by step
  std::vector<std::string> presented;  // what the program gets, read by read
  int size = 132;                      // the program's reads ask for this much
  // What stays in the terminal for the next reader, where the row says.
  std::optional<std::string> left = std::nullopt;
};

// The program's reads of the line assembly, until it has had `count` results.
std::vector<std::string> presented(TerminalLines& lines, ScriptedTerminal& terminal,
                                   std::size_t count, int size) {
  std::vector<std::string> results;
  while (results.size() < count) {
    char buffer[256];
    const ReadResult r = lines.read(terminal, buffer, size);
    results.push_back(r.failed       ? failed
                      : r.count == 0 ? end
                                     : std::string(buffer, std::size_t(r.count)));
  }
  return results;
}

// What a real terminal would punish never happened.
void expect_fair_use(const ScriptedTerminal& terminal, const std::string& name) {
  EXPECT_FALSE(terminal.read_beyond_available) << name;
  EXPECT_FALSE(terminal.read_with_old_settings) << name;
  EXPECT_FALSE(terminal.waited_in_vain) << name;
}

// Runs the row's reads through the line assembly and checks what the program gets, how the
// terminal was asked and what it still holds.
void check(const Row& row) {
  ScriptedTerminal terminal(row.mode, row.reads);
  TerminalLines lines;
  EXPECT_EQ(presented(lines, terminal, row.presented.size(), row.size), row.presented) << row.name;
  expect_fair_use(terminal, row.name);
  if (row.left) {
    EXPECT_EQ(terminal.left(), *row.left) << row.name;
  }
}

std::string repeated(int n, char c) { return std::string(std::size_t(n), c); }

TEST(TerminalLines, PresentWholeLinesEndingInOneCrLf) {
  const std::string x130 = repeated(130, 'x');
  // clang-format off
  const Row rows[] = {
      {"a typed line",                 canonical,     {"12\n"},             {"12\r\n"}},
      {"an empty line",                canonical,     {"\n"},               {"\r\n"}},
      {"the end at the start",         canonical,     {no_bytes},           {end}},
      // The end-of-file key in mid-line hands over what is typed so far.
      {"the end key in mid-line",      canonical,     {"1", "5\n"},         {"15\r\n"}},
      {"the end key twice",            canonical,     {"1", no_bytes},      {"1\r\n", end}},
      {"the end key, then more",       canonical,     {"ec", "ho\n", no_bytes},
                                                                            {"echo\r\n", end}},
      // With the CR-to-LF mapping off, a line typed as CR LF already ends as a console's.
      {"a line ending in CR LF",       canonical,     {"12\r\n"},           {"12\r\n"}},
      {"CR LF alone",                  canonical,     {"\r\n"},             {"\r\n"}},
      {"a CR in mid-line is a character", canonical,  {"1\r2\n"},           {"1\r2\r\n"}},
      {"Ctrl-Z CR LF",                 canonical,     {"\x1a\r\n"},         {"\x1a\r\n"}},
      {"a key a read",                 non_canonical, {"1", "2", "\n", "3", "\n"},
                                                                            {"12\r\n", "3\r\n"}},
      {"CR as Enter",                  non_canonical, {"12\r34\r"},         {"12\r\n", "34\r\n"}},
      {"CR LF as one Enter",           non_canonical, {"12\r\n34\r"},       {"12\r\n", "34\r\n"}},
      // Enter as CR LF is one line end however the reads split it (issue 18), when both come
      // in one burst; an LF typed later is a line of its own (issue 28), and so is an LF after
      // an LF, or a second LF.
      {"CR and LF in separate writes", non_canonical, {"12\r", at_once, "\n", "3\r"},
                                                                            {"12\r\n", "3\r\n"}},
      {"an LF typed after a CR",       non_canonical, {"12\r", "\n", "3\r"},
                                                                  {"12\r\n", "\r\n", "3\r\n"}},
      {"CR, nothing typed, LF",        non_canonical, {"12\r", no_bytes, "\n3\r"},
                                                                  {"12\r\n", "\r\n", "3\r\n"}},
      {"CR in one write, LF LF next",  non_canonical, {"1\r", at_once, "\n\n"},
                                                                            {"1\r\n", "\r\n"}},
      {"LF in one read, LF next",      non_canonical, {"1\n", "\n"},         {"1\r\n", "\r\n"}},
      {"the end key at the start",     non_canonical, {"\x04"},             {end}},
      // The end-of-file key acts as in canonical mode (issue 28): in mid-line it hands the
      // piece over, and the line goes on; once more, it ends the input after the line.
      {"the end key in mid-line",      non_canonical, {"1\x04", "5\r"},     {"15\r\n"}},
      {"the end key twice",            non_canonical, {"12\x04\x04"},       {"12\r\n", end}},
      {"the end key twice, apart",     non_canonical, {"12\x04", no_bytes, "\x04"},
                                                                            {"12\r\n", end}},
      // A read of no bytes (VMIN 0, timed or polling) is nothing typed yet: the terminal is
      // waited on, and the line goes on; only a hang-up ends it, as a failed read.
      {"nothing typed, then a line",   non_canonical, {no_bytes, no_bytes, "12\r"}, {"12\r\n"}},
      {"nothing typed in mid-line",    non_canonical, {"1", no_bytes, "2", no_bytes, "\r"},
                                                                            {"12\r\n"}},
      {"nothing typed, then the end key", non_canonical, {no_bytes, "\x04"},  {end}},
      {"a hang-up at the start",       non_canonical, {hang_up},            {failed}},
      {"a hang-up after nothing typed",non_canonical, {no_bytes, hang_up},  {failed}},
      {"a hang-up in mid-line",        non_canonical, {"1", no_bytes, hang_up}, {failed}},
      {"a hang-up after a line",       non_canonical, {"1\r", hang_up},     {"1\r\n", failed}},
      {"a hang-up in canonical mode",  canonical,     {"1", hang_up},       {failed}},
      {"a failed read",                canonical,     {failed},             {failed}},
      {"a failed read in mid-line",    canonical,     {"1", failed},        {failed}},
      // 130 characters fill the 132 bytes with their CR LF; a longer line gives 132 bytes
      // without LF, and what is beyond them is read and dropped.
      {"130 characters",               canonical,     {x130 + "\n"},        {x130 + "\r\n"}},
      {"131 characters",               canonical,     {x130 + "y\n", "2\n"},
                                                                    {x130 + "y\r", "2\r\n"}},
      {"300 characters",               canonical,     {x130 + "yz" + repeated(168, 'w') + "\n",
                                                       "2\n"},      {x130 + "yz", "2\r\n"}},
      {"300 characters, no CR LF kept",non_canonical, {repeated(299, 'x') + "\r\n" + "2\n"},
                                                                    {repeated(132, 'x'), "2\r\n"}},
      // A read that asks for less gets the rest of the line with the next reads.
      {"a short read",                 canonical,     {"123456\n"},         {"1234", "56\r\n"}, 4},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

// Another program may change the settings while the program waits (issue 28): each read
// and each wait uses those of the moment, and the same keys give the same lines.
TEST(TerminalLines, FollowSettingsThatChangeBetweenSteps) {
  // clang-format off
  const Row rows[] = {
      // "2" typed after the change from canonical to a polling or timed mode (VMIN 0) or to
      // VMIN 5: the rest of the line follows as typed, and no read asks for more than is
      // there.
      {"canonical, then not, mid-line",  canonical,     {to_non_canonical, "2", ".5", "\n"},
                                                                            {"2.5\r\n"}},
      {"canonical, then not, nothing typed", canonical, {to_non_canonical, no_bytes, "2", no_bytes,
                                                         ".5\n"},           {"2.5\r\n"}},
      {"not canonical, then canonical",  non_canonical, {"1", to_canonical, "2\n"},
                                                                            {"12\r\n"}},
      // The end-of-file key at the start of a line ends the input, whichever mode gave it.
      {"canonical at the end key",       non_canonical, {to_canonical, no_bytes},  {end}},
      {"canonical after a line",         non_canonical, {"1\r", to_canonical, no_bytes},
                                                                            {"1\r\n", end}},
      // A piece typed in one mode is handed over by the end-of-file key of the other; the
      // key once more ends the input.
      {"a piece, canonical end key",     non_canonical, {"12", to_canonical, no_bytes, "5\n"},
                                                                            {"125\r\n"}},
      {"a piece, canonical end key twice", non_canonical, {"12", to_canonical, no_bytes, no_bytes},
                                                                            {"12\r\n", end}},
      {"a canonical piece, end key",     canonical,     {"12", to_non_canonical, "\x04"},
                                                                            {"12\r\n", end}},
      {"a canonical piece, the rest",    canonical,     {"12", to_non_canonical, "5\r"},
                                                                            {"125\r\n"}},
      // CR LF in one burst across the change is still one Enter; a CR is an ordinary
      // character in canonical mode.
      {"CR, canonical, LF at once",      non_canonical, {"1\r", at_once, "\n", to_canonical, "2\n"},
                                                                            {"1\r\n", "2\r\n"}},
      {"a CR in canonical, then not",    canonical,     {"1\r", to_non_canonical, "2\r"},
                                                                            {"1\r2\r\n"}},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

// In canonical mode a line ends where the terminal ends it: at LF or at one of its
// end-of-line keys (VEOL, VEOL2), which counts as the line's end, as LF does.
TEST(TerminalLines, EndLinesAtTheTerminalsEndOfLineKeys) {
  // clang-format off
  const Row rows[] = {
      {"a reply ended by VEOL",          canonical,     {eol('!'), "echo hi!"}, {"echo hi\r\n"}},
      {"a value ended by VEOL2",         canonical,     {eol2('!'), "2.5!", "1\n"},
                                                                            {"2.5\r\n", "1\r\n"}},
      {"VEOL alone",                     canonical,     {eol('!'), "!"},      {"\r\n"}},
      {"CR before VEOL, as before LF",   canonical,     {eol('!'), "12\r!"},  {"12\r\n"}},
      // Typed after the quoting key, the key is a character in mid-line.
      {"a quoted VEOL in mid-line",      canonical,     {eol('!'), "a!b\n"},  {"a!b\r\n"}},
      {"VEOL and VEOL2 both",            canonical,     {eol('!'), eol2('#'), "1#", "2!"},
                                                                            {"1\r\n", "2\r\n"}},
      // Outside canonical mode the terminal ends no line at them: characters.
      {"VEOL when not canonical",        non_canonical, {eol('!'), "a!b\r"},  {"a!b\r\n"}},
      {"VEOL set, then not canonical",   canonical,     {eol('!'), "1!", to_non_canonical, "2!3\n"},
                                                                            {"1\r\n", "2!3\r\n"}},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

// Outside canonical mode no byte past the line's end is read: the rest of a burst stays in
// the terminal for the next reader, as a canonical terminal keeps it (issue 28).
TEST(TerminalLines, TakeNothingPastTheLineEnd) {
  const std::string paste = repeated(20'000, 'p') + "\r";
  const std::string x300 = repeated(300, 'x');
  // clang-format off
  const Row rows[] = {
      {"two lines in one burst",         non_canonical, {"echo hi\recho second\r"}, {"echo hi\r\n"},
                                          132, "echo second\r"},
      {"LF lines in one burst",          non_canonical, {"1\n2\n"},           {"1\r\n"}, 132, "2\n"},
      {"a paste after the reply",        non_canonical, {"echo hi\r" + paste}, {"echo hi\r\n"},
                                          132, paste},
      {"a line ending in CR LF",         non_canonical, {"1\r\n2\r"},         {"1\r\n"}, 132, "\n2\r"},
      {"the end key, then more",         non_canonical, {"\x04" "1\r"},       {end}, 132, "1\r"},
      {"a partial line, the end key twice", non_canonical, {"12\x04\x04" "3\r"},
                                                                  {"12\r\n", end}, 132, "3\r"},
      {"a long line is read to its end", non_canonical, {x300 + "\rnext\r"},  {repeated(132, 'x')},
                                          132, "next\r"},
      {"a long paste, a line after it",  non_canonical, {paste + "next\r"},   {repeated(132, 'p')},
                                          132, "next\r"},
      {"canonical lines stay as typed",  canonical,     {"1\n", "2\n"},      {"1\r\n"}, 132, "2\n"},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

// --- The same keys give the lines a canonical terminal gives ---------------------------

// Keys typed in one stretch of settings; the settings change only while nothing typed is
// waiting, between the program's reads.
struct Stretch {
  bool canonical;
  bool maps_cr = true;  // CR to LF, always in canonical mode
  std::string keys;     // characters, CR, LF, Ctrl-D, and in canonical mode '!' and '#'
};

constexpr char veof = '\x04';

// A line of what a canonical terminal gives, as the console form shows it, or the end of
// the input; and the count of keys typed up to the key that finished it.
struct Event {
  std::string presented;
  std::size_t keys;
};

// The canonical line discipline: CR, LF and the end-of-line keys end a line, the
// end-of-file key hands a piece over or, at a piece's start, ends the input.
std::vector<Event> canonical_events(const std::vector<Stretch>& stretches) {
  std::vector<Event> events;
  std::string line;
  bool piece = false;
  std::size_t count = 0;
  const auto line_out = [&] {
    events.push_back({(line + "\r\n").substr(0, 132), count});
    line.clear();
    piece = false;
  };
  for (const Stretch& stretch : stretches) {
    for (char c : stretch.keys) {
      ++count;
      const bool ends_line =
          c == '\r' || c == '\n' || (stretch.canonical && (c == '!' || c == '#'));
      if (ends_line) {
        line_out();
      } else if (c == veof && piece) {
        piece = false;
      } else if (c == veof) {
        if (!line.empty()) line_out();
        events.push_back({end, count});
      } else {
        line += c;
        piece = true;
      }
    }
  }
  return events;
}

// What the terminal delivers for the stretches: in canonical mode one read a line or a
// handed-over piece (an end-of-file key at a piece's start a read of no bytes), otherwise
// the bytes as typed, CR mapped where the stretch says. A canonical stretch's unfinished
// piece reaches the program with the next stretch, at once where that is not canonical. Each
// step's count of keys is noted.
struct Script {
  std::vector<std::string> steps;
  std::vector<std::size_t> keys;  // for each step
};

// A number from 0 to n - 1.
std::size_t below(std::mt19937& random, std::size_t n) { return std::size_t(random()) % n; }

// Builds a script step by step, with each step's count of keys.
class ScriptWriter {
 public:
  explicit ScriptWriter(std::mt19937& random) : random_(random) {
    step(eol('!'), 0);
    step(eol2('#'), 0);
  }

  void add(const Stretch& stretch) {
    if (stretch.canonical != canonical_) {
      step(stretch.canonical ? to_canonical : to_non_canonical, 0);
    }
    canonical_ = stretch.canonical;
    if (canonical_) {
      for (char c : stretch.keys) add_canonical(c);
    } else {
      add_burst(stretch);
    }
  }
  Script script() const { return script_; }

 private:
  void step(const std::string& bytes, std::size_t keys) {
    script_.steps.push_back(bytes);
    script_.keys.push_back(keys);
  }
  // A canonical read once a key ends the line or hands the piece over.
  void add_canonical(char c) {
    ++piece_keys_;
    const bool ends_line = c == '\r' || c == '\n' || c == '!' || c == '#';
    if (c != veof) piece_ += c == '\r' ? '\n' : c;
    if (c != veof && !ends_line) return;
    step(piece_.empty() ? no_bytes : piece_, piece_keys_);
    piece_.clear();
    piece_keys_ = 0;
  }
  // The bytes as typed, after what a canonical stretch left unfinished; sometimes after a
  // wait with nothing typed, sometimes in two writes, the second at once.
  void add_burst(const Stretch& stretch) {
    if (below(random_, 3) == 0) step(no_bytes, 0);
    std::string burst = piece_;
    for (char c : stretch.keys) burst += c == '\r' && stretch.maps_cr ? '\n' : c;
    const std::size_t keys = piece_keys_ + stretch.keys.size();
    piece_.clear();
    piece_keys_ = 0;
    if (burst.empty()) return;
    const std::size_t cut = below(random_, burst.size());
    if (cut > 0) {
      step(burst.substr(0, cut), cut);
      step(at_once, 0);
    }
    step(burst.substr(cut), keys - cut);
  }

  std::mt19937& random_;
  Script script_;
  bool canonical_ = true;
  std::string piece_;  // of a canonical stretch, not handed over yet
  std::size_t piece_keys_ = 0;
};

Script script_of(const std::vector<Stretch>& stretches, std::mt19937& random) {
  ScriptWriter writer(random);
  for (const Stretch& stretch : stretches) writer.add(stretch);
  return writer.script();
}

// A random key; the end-of-line keys only where they end lines.
char random_key(std::mt19937& random, bool canonical) {
  const std::size_t pick = below(random, 20);
  if (pick < 8) return char('0' + pick);
  if (pick < 11) return '\r';
  if (pick < 14) return '\n';
  if (pick < 16) return veof;
  if (pick < 18 && canonical) return pick == 16 ? '!' : '#';
  return ' ';
}

std::vector<Stretch> random_stretches(std::mt19937& random) {
  std::vector<Stretch> stretches(1 + below(random, 5));
  for (Stretch& stretch : stretches) {
    stretch.canonical = below(random, 2) == 0;
    stretch.maps_cr = stretch.canonical || below(random, 2) == 0;
    const std::size_t length = below(random, 12);
    for (std::size_t i = 0; i < length; ++i) {
      char c = random_key(random, stretch.canonical);
      // Where the terminal leaves CR alone, an LF in the same burst would join it as one
      // Enter, which a canonical terminal does not do: no comparison there.
      if (c == '\n' && !stretch.keys.empty() && stretch.keys.back() == '\r' && !stretch.maps_cr) {
        c = '5';
      }
      // Now and then a line longer than a console's.
      if (below(random, 40) == 0) stretch.keys += std::string(125 + below(random, 10), 'x');
      stretch.keys += c;
    }
  }
  return stretches;
}

// The keys of the steps that the reads have taken.
std::size_t keys_taken(const Script& script, const ScriptedTerminal& terminal) {
  std::size_t keys = 0;
  for (std::size_t i = 0; i < terminal.steps_taken(); ++i) keys += script.keys[i];
  return keys + terminal.offset();  // bytes into a burst, one key each
}

TEST(TerminalLines, GiveWhatACanonicalTerminalGivesForTheSameKeys) {
  const char* chosen = std::getenv("TERMINAL_LINES_SEED");
  const std::uint32_t seed =
      chosen != nullptr ? std::uint32_t(std::strtoul(chosen, nullptr, 10)) : std::random_device{}();
  std::mt19937 random(seed);
  for (int round = 0; round < 5000 && !testing::Test::HasFailure(); ++round) {
    const std::vector<Stretch> stretches = random_stretches(random);
    const std::vector<Event> events = canonical_events(stretches);
    const Script script = script_of(stretches, random);
    ScriptedTerminal terminal(canonical, script.steps);
    TerminalLines lines;
    // The program takes some of the lines, or all and then meets the script's end.
    const std::size_t taken = events.empty() ? 0 : below(random, events.size() + 1);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < taken; ++i) expected.push_back(events[i].presented);
    const std::string name =
        "seed " + std::to_string(seed) + " (TERMINAL_LINES_SEED), round " + std::to_string(round);
    EXPECT_EQ(presented(lines, terminal, taken, 132), expected) << name;
    expect_fair_use(terminal, name);
    // Nothing past the last line taken has been read.
    EXPECT_EQ(keys_taken(script, terminal), taken == 0 ? 0 : events[taken - 1].keys) << name;
  }
}

}  // namespace
}  // namespace platform
