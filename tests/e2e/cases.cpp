// The case table: the program's whole observable behaviour, one row per case.
//
// With either standard handle redirected, output statements have a unit of their own and
// every record after the first starts with CR LF. At a console (stdin and stdout both
// terminals) the unit is shared: an input statement writes the prompt's CR LF before it
// reads, and the record after the input gets none. Both give the same bytes for a full run;
// they differ when a run stops inside an input statement (the shared unit's line end is
// still pending then, so the end of the run writes one more CR LF).
#include <csignal>
#include <string>

#include "case.hpp"

namespace coulomb::e2e {

namespace {

using namespace std::string_literals;

const std::string banner =
    "*   *  *   *  ****       ***      *   *****\r\n"
    "*   *  *   *  *   *     *   *    **       *\r\n"
    "*   *  *   *  *   *         *   * *      *\r\n"
    "*****  *   *  ****        **   *  *     *\r\n"
    "*   *  *   *  *             *  *****    *\r\n"
    "*   *  *   *  *         *   *     *     *\r\n"
    "*   *   ***   *          ***      *     *   Orhun Tezmaki";
const std::string ask_r = "Please enter the distance in meters:(r)";
const std::string ask_z = "Please enter the particle charge: (z)";
const std::string result_text = "The Columb potential is ";
const std::string pause_text = "Programi sonlandirmak icin enter a basiniz.\r\n";

// stdout up to the prompt for r, and up to the prompt for z.
const std::string up_to_r = banner + "\r\n\r\n" + ask_r;
const std::string up_to_z = up_to_r + "\r\n" + ask_z;

// stdout of a whole run: the result line, the empty line, the pause, what the command
// wrote, and the last CR LF of the end of the run.
std::string run_printing(const std::string& field, const std::string& command_output = "") {
  return up_to_z + "\r\n" + result_text + field + "\r\n\r\n" + pause_text + command_output + "\r\n";
}
const std::string whole_run = run_printing("   1.437061E-09");  // r = 1, z = 1
// A whole run ended before the last CR LF of the end of the run.
const std::string whole_run_cut = whole_run.substr(0, whole_run.size() - 2);

// A typed line as a Windows console of 80 columns echoes it: wrapped at the window's
// width, and Enter as CR LF.
std::string echo(const std::string& line) {
  std::string result;
  for (std::size_t at = 0; at < line.size(); at += 80) {
    result += (at == 0 ? "" : "\r\n") + line.substr(at, 80);
  }
  return result + "\r\n";
}

// stdout of a whole run (r = 1, z = 1) at a Windows console, with its echo.
std::string echoed_run(const std::string& r_line, const std::string& z_line,
                       const std::string& reply) {
  return up_to_r + "\r\n" + echo(r_line) + ask_z + "\r\n" + echo(z_line) + result_text +
         "   1.437061E-09\r\n\r\n" + pause_text + echo(reply) + "\r\n";
}

const std::string line_of_130 = "1." + std::string(128, '0');  // r = 1 on a line of 130

const std::string end_of_file =  // 62 bytes
    "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n";
const std::string not_open =
    "\r\nrun-time error F6500: READ(CON)\r\n- file not open for reading or file locked\r\n";
const std::string invalid_integer =  // 54 bytes
    "\r\nrun-time error F6101: READ(CON)\r\n- invalid INTEGER\r\n";
const std::string zero_divide =  // 70 bytes
    "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n";
const std::string overflow =
    "\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n";
const std::string invalid_real = "\r\nrun-time error F6103: READ(CON)\r\n- invalid REAL\r\n";
const std::string real_too_large =
    "\r\nrun-time error F6102: READ(CON)\r\n- REAL indefinite ( uninitialized or previous error )"
    "\r\n";
const std::string integer_overflow =
    "\r\nrun-time error F6100: READ(CON)\r\n- INTEGER overflow on input\r\n";
const std::string heap_limit = "\r\nrun-time error F6700\r\n- heap space limit exceeded\r\n";
const std::string end_of_file_at_pause =
    "\r\nrun-time error F6501: WRITE(CON)\r\n- end of file encountered\r\n";

const std::string invalid_operation =
    "\r\nrun-time error M6101: MATH\r\n- floating-point error: invalid\r\n";
const std::string real_overflow = "\r\nrun-time error F6104: READ(CON)\r\n- REAL math overflow\r\n";
const std::string invalid_number =
    "\r\nrun-time error F6504: READ(CON)\r\n- invalid number in input\r\n";
const std::string no_space =
    "\r\nrun-time error F6422: WRITE(CON)\r\n- no space left on device\r\n";
const std::string read_only_output =
    "\r\nrun-time error F6421: WRITE(CON)\r\n- file read-only or locked against writing\r\n";
const std::string buffer_overflow =
    "\r\nrun-time error F6407: READ(CON)\r\n- terminal buffer overflow\r\n";

// Redirected input is read 132 bytes at a time: `head`, blanks, then `tail` fill one read.
std::string block(const std::string& head, const std::string& tail) {
  return head + std::string(132 - head.size() - tail.size(), ' ') + tail;
}

// Large inputs: a line of ten million blanks, a million-digit exponent, 100,000 digits.
// NOLINTNEXTLINE(bugprone-string-constructor): ten million blanks are what the rows need
const std::string ten_million_blanks(10'000'000, ' ');
const std::string million_nines(1'000'000, '9');
const std::string one_after_zeros = std::string(99'999, '0') + "1";  // 100,000 digits for 1

// About as large an environment as a program may start with, and an address space that
// holds the program and that environment but not a copy of its table of entries: the
// table's pointers take half the room on a 32-bit target. (Under qemu's user-mode emulator
// the emulator itself needs more room than either, so the runner leaves these rows out.)
constexpr std::size_t huge_environment = 560'000;
constexpr std::size_t small_address_space = std::size_t{9} << 20;
constexpr std::size_t small_address_space_32 = std::size_t{11} << 19;

// An interpreter that writes its arguments, one per line in brackets, into {dir}/argv.
// A script's $0 is the path it was started by.
const File recorder{"rec", "#!/bin/sh\nprintf '[%s]\\n' \"$0\" \"$@\" > {dir}/argv\n", true};
const Env recorder_as_comspec{"COMSPEC", "{dir}/rec"};
// What the recorder writes into argv when `interpreter` is started for `command`.
std::string argv_of(const std::string& command, const std::string& interpreter = "{dir}/rec") {
  return "[" + interpreter + "]\n[-c]\n[" + command + "]\n";
}

// The rows where the program must see that a start failed, and go on: under qemu's
// user-mode emulator it cannot, as the emulator makes the C library's vfork a fork and the
// child's failure reaches the program only as an exit status 127.
constexpr unsigned failed_starts_seen = native & ~emulated;
// A PATH whose first directory holds sh, for the rows about something else than the
// search: their first start succeeds on every POSIX target, the emulated ones included.
const Env shell_first{"PATH", "/bin:/usr/bin"};

// The same for a Windows program: the recorder writes its command line into argv.txt.
const Env recorder_as_windows_comspec{"COMSPEC", "{recorder}.exe"};
// What the Windows recorder writes into argv.txt: the command line `interpreter` got.
std::string command_line_of(const std::string& command,
                            const std::string& interpreter = "{recorder}.exe") {
  return interpreter + " /c " + command + "\r\n";
}

const std::string reply_of_126 = "echo " + std::string(121, 'x');

// Input that arrives in pieces: the first piece waits for the prompt for r (the program is
// reading by then), each further one for gap after the one before, long enough for the
// program to have read what came before it.
constexpr int gap = 200;

// `text` written in two pieces, cut at byte `at`.
std::vector<Step> cut(const std::string& text, std::size_t at) {
  return {{ask_r, text.substr(0, at)}, {"", text.substr(at), gap}};
}

// After the prompt for r, `text` a byte at a time, 20 ms apart.
std::vector<Step> bytes_apart(const std::string& text) {
  std::vector<Step> steps = {{ask_r, ""}};
  for (char c : text) steps.push_back({"", std::string(1, c), 20});
  return steps;
}

// A pause in typing, three times as long as a timed read (VTIME 5) waits.
constexpr int typing_pause = 1500;

// stdout of a whole run at a POSIX terminal that echoes: each typed line and its LF (Enter,
// mapped from CR) after the prompt's CR LF.
std::string echoing_run(const std::string& r_line, const std::string& z_line,
                        const std::string& reply, const std::string& field) {
  return up_to_r + "\r\n" + r_line + "\n" + ask_z + "\r\n" + z_line + "\n" + result_text + field +
         "\r\n\r\n" + pause_text + reply + "\n\r\n";
}

// A whole run at a terminal: r typed after a pause in typing, z with the pause between its
// digits (z = 12), the reply at once.
// {stdout shows, then type, pause_ms}
const std::vector<Step> typed_slowly = {{ask_r + "\r\n", ""},
                                        {"", "1\r", typing_pause},
                                        {ask_z + "\r\n", "1"},
                                        {"", "2\r", typing_pause},
                                        {pause_text, "\r"}};
// r = 1 and z = 1 at once, then a reply with a pause in its middle.
// {stdout shows, then type, pause_ms}
const std::vector<Step> reply_typed_slowly = {{ask_r + "\r\n", "1\r"},
                                              {ask_z + "\r\n", "1\r"},
                                              {pause_text, "echo half"},
                                              {"", "-line\r", typing_pause}};
const std::string half_line = argv_of("echo half-line");
// The terminal hangs up a while after `expect`.
Step hang_up_after(const std::string& expect) { return {expect, "", 1000, true}; }
const std::vector<Step> hang_up_at_first_prompt = {hang_up_after(ask_r + "\r\n")};
const std::vector<Step> hang_up_at_pause = {
    {ask_r + "\r\n", "1\r"}, {ask_z + "\r\n", "1\r"}, hang_up_after(pause_text)};

// Lines longer than a block, r = 2.5 ending past byte 100 and past byte 140.
const std::string line_of_142 = std::string(98, ' ') + "2.5" + std::string(40, ' ') + "\n7\n\n";
const std::string line_of_141 = std::string(138, ' ') + "2.5\n7\n\n";

// --- A hostile environment: helpers ---------------------------------------------------

// An interpreter planted where a careless search would find it; it leaves a file if run.
const std::string planted_script = "#!/bin/sh\necho planted > {dir}/planted\n";
const std::string real_sh_argv = argv_of("echo hi", "{dir}/real/sh");
const std::string long_name(5000, 'x');

// POSIX: PATH holds `entry` ahead of the directory of the real interpreter; `planted` is
// where the entry would lead from the current directory.
Case ahead_of_real_sh(const std::string& what, const std::string& entry,
                      const std::string& planted) {
  return {.name = "hostile: PATH with " + what + " ahead of the real sh",
          .targets = native,
          .input = "1\n1\necho hi\n",
          .files = {{planted, planted_script, true}, {"real/sh", recorder.content, true}},
          .env = {{"PATH", entry + ":{dir}/real"}},
          .expected_out = whole_run,
          .checks = {{"argv", real_sh_argv}, {"planted", std::nullopt}}};
}

// Windows: no COMSPEC, and PATH holds `entry` ahead of the directory whose cmd.exe is the
// recorder. A planted cmd.exe that is no program would fail to start and end the search.
Case ahead_of_real_cmd(const std::string& what, const std::string& entry,
                       const std::string& planted) {
  return {.name = "hostile: PATH with " + what + " ahead of the real cmd.exe",
          .targets = windows,
          .input = "1\n1\necho hi\n",
          .files = {{planted, "planted\r\n"}},
          .expected_out = whole_run,
          .checks = {{"argv.txt", command_line_of("echo hi", "cmd.exe")}},
          .windows_env = {{"COMSPEC", std::nullopt}, {"PATH", entry + ";{interpreters}"}}};
}

// Writes the signals 1 to 31 that it started with blocked and ignored into {dir}/signals,
// as hexadecimal masks. (The C library's posix_spawn leaves its own two internal signals, 32
// and 33, ignored in the new program: that is the library's, not the program's doing.)
const File signal_recorder{
    "signals.sh",
    "#!/bin/sh\n"
    "while read -r name mask; do\n"
    "  case $name in SigBlk:|SigIgn:) printf '%s %x\\n' $name $((0x$mask & 0x7fffffff));; esac\n"
    "done < /proc/self/status > {dir}/signals\n",
    true};
const std::string no_signal_state = "SigBlk: 0\nSigIgn: 0\n";

// --- One behaviour on POSIX and on Windows ------------------------------------------------

// The command a row's recorder must be given, or none when nothing may run.
struct Recorded {
  std::optional<std::string> command;
};
Recorded runs(const std::string& command) { return {command}; }
const Recorded runs_nothing{};

// How the Windows row of a pair differs from its POSIX row, beside the targets.
struct WindowsTwin {
  // Each row runs its system's recorder as COMSPEC and checks what it recorded.
  std::optional<Recorded> recorded = {};
  // stdout at wine's console, which echoes what is typed; none: the POSIX row's.
  std::optional<std::string> console_out = {};
};

// The row for the POSIX targets, and its twin for Windows.
std::vector<Case> posix_and_windows(const WindowsTwin& twin, Case posix_row) {
  posix_row.targets = native;
  Case windows_row = posix_row;
  windows_row.targets = windows;
  if (twin.recorded) {
    const std::optional<std::string>& command = twin.recorded->command;
    posix_row.files.push_back(recorder);
    posix_row.env.push_back(recorder_as_comspec);
    posix_row.checks.push_back({"argv", command ? std::optional(argv_of(*command)) : std::nullopt});
    windows_row.env.push_back(recorder_as_windows_comspec);
    windows_row.checks.push_back(
        {"argv.txt", command ? std::optional(command_line_of(*command)) : std::nullopt});
  }
  if (twin.console_out) windows_row.expected_out = *twin.console_out;
  return {std::move(posix_row), std::move(windows_row)};
}

// A whole run typed at a console: each line after its prompt's CR LF.
std::vector<Step> typed(const std::string& r, const std::string& z, const std::string& reply) {
  return {{ask_r + "\r\n", r}, {ask_z + "\r\n", z}, {pause_text, reply}};
}

// Another program sets the terminal to `mode` a while after `expect` has appeared, while the
// program waits in its read; then the `steps` follow.
std::vector<Step> changed_after(const std::string& expect, TerminalMode mode,
                                std::vector<Step> steps) {
  steps.insert(steps.begin(), {{expect, ""}, {"", "", gap, false, mode}});
  return steps;
}
// r = 2.5 typed in two pieces, the second `apart` ms after the first, z = 1, an empty reply.
std::vector<Step> r_in_two_pieces(int apart = gap) {
  return {{"", "2", gap}, {"", ".5\r", apart}, {ask_z + "\r\n", "1\r"}, {pause_text, "\r"}};
}
// r = 1 and z = 1, then the pause.
const std::vector<Step> ones = {{ask_r + "\r\n", "1\r"}, {ask_z + "\r\n", "1\r"}};
std::vector<Step> ones_then(std::vector<Step> steps) {
  steps.insert(steps.begin(), ones.begin(), ones.end());
  return steps;
}
// An interpreter that records its arguments as `recorder` does, then reads a line from the
// terminal they share, as the next program to read it, into {dir}/next.
const File next_reader{"rec",
                       "#!/bin/sh\nprintf '[%s]\\n' \"$0\" \"$@\" > {dir}/argv\n"
                       "IFS= read -r line\nprintf '%s\\n' \"$line\" > {dir}/next\n",
                       true};
const std::string paste(3000, 'p');

// A trap with SIGFPE blocked by the parent. The POSIX program unblocks it at start-up, so
// the trap reports. A Windows program cannot unblock a POSIX signal, and wine does not
// either: the trap's SIGFPE ends the process at once, nothing reported.
std::vector<Case> trap_with_sigfpe_blocked(const std::string& values, const std::string& outcome,
                                           const std::string& input, const std::string& report) {
  const std::string name = "hostile: SIGFPE blocked by the parent, " + values;
  return {{.name = name + " " + outcome,
           .targets = native,
           .input = input,
           .expected_out = up_to_z + "\r\n",
           .expected_err = report,
           .status = 1,
           .blocked_signals = {SIGFPE}},
          {.name = name + " (wine: killed, nothing reported)",
           .targets = windows,
           .input = input,
           .expected_out = up_to_z,
           .signal = SIGFPE,
           .blocked_signals = {SIGFPE}}};
}

// A row with the huge environment in the small address space of each POSIX target: the
// i686 build's is smaller, as its pointers take half the room.
std::vector<Case> in_small_address_space(Case row) {
  row.filler_environment_entries = huge_environment;
  Case narrow = row;
  row.targets = native & ~linux_i686;
  row.address_space_limit = small_address_space;
  narrow.targets = linux_i686;
  narrow.address_space_limit = small_address_space_32;
  return {std::move(row), std::move(narrow)};
}

// One row per line group, laid out by hand. Fields given by position in the rows:
// a step {stdout shows, then type, pause_ms}, a file {path, content, executable, symlink_to},
// an environment change {name, value}, a check {path, content}.
// clang-format off
// Each entry is one behaviour: a row of its own, {{...}}, or the rows a builder makes for it.
const std::vector<std::vector<Case>> entries = {
    // --- Whole runs with redirected standard handles -----------------------------------
    {{.name = "run: stdin file, stdout pipe", .input = "1\n1\n\n", .expected_out = whole_run}},
    {{.name = "run: stdin pipe, stdout file",
      .in = Stdin::Pipe, .input = "1\n1\n\n", .out = Stdout::File, .expected_out = whole_run}},
    {{.name = "run: stdin file, stdout file",
      .input = "1\n1\n\n", .out = Stdout::File, .expected_out = whole_run}},
    {{.name = "run: stdin pipe written byte by byte",
      .in = Stdin::PipeTrickle, .input = "1\n1\n\n", .expected_out = whole_run}},
    {{.name = "run: stdin pipe kept open",
      .in = Stdin::PipeOpen, .input = "1\n1\n\n", .expected_out = whole_run}},
    {{.name = "run: CR LF line ends in the input", .input = "1\r\n1\r\n\r\n", .expected_out = whole_run}},
    {{.name = "run: arguments change nothing",
      .input = "1\n1\n\n", .args = {"-x", "/c", "echo", "5"}, .expected_out = whole_run}},

    // --- The result line ---------------------------------------------------------------
    {{.name = "result: r=1 z=1", .input = "1\n1\n\n", .expected_out = whole_run}},
    {{.name = "result: r=0.5E-10 z=79",
      .input = "0.5E-10\n79\n\n", .expected_out = run_printing("    2270.557000")}},
    {{.name = "result: r=1.0E-10 z=1",
      .input = "1.0E-10\n1\n\n", .expected_out = run_printing("      14.370620")}},
    {{.name = "result: r=1.0E-15 z=1 (tie at the 8th digit rounds up)",
      .input = "1.0E-15\n1\n\n", .expected_out = run_printing(" 1437062.000000")}},
    {{.name = "result: r=2.5 z=-3",
      .input = "2.5\n-3\n\n", .expected_out = run_printing("  -1.724474E-09")}},
    {{.name = "result: r=1 z=2147483647",
      .input = "1\n2147483647\n\n", .expected_out = run_printing("       3.086066")}},
    {{.name = "result: r=3 z=0",
      .input = "3\n0\n\n", .expected_out = run_printing("   0.000000E+00")}},
    {{.name = "result: r=-3 z=0 (no sign on a zero)",
      .input = "-3\n0\n\n", .expected_out = run_printing("   0.000000E+00")}},
    {{.name = "result: r=1.0E+38 z=1 (underflow to zero)",
      .input = "1.0E+38\n1\n\n", .expected_out = run_printing("   0.000000E+00")}},
    {{.name = "result: r=1.0E+38 z=1000 (subnormal)",
      .input = "1.0E+38\n1000\n\n", .expected_out = run_printing("   1.401298E-44")}},
    {{.name = "result: r=1.4E-45 z=1",
      .input = "1.4E-45\n1\n\n", .expected_out = run_printing("   1.025521E+36")}},
    {{.name = "result: r=1E-45 z=331 (just below overflow)",
      .input = "1E-45\n331\n\n", .expected_out = run_printing("   3.394476E+38")}},

    // --- Floating-point traps: no result line, the report, status 1 --------------------
    {{.name = "trap: r=0 z=5 divides by zero",
      .input = "0\n5\n\n", .expected_out = up_to_z + "\r\n", .expected_err = zero_divide,
      .status = 1}},
    {{.name = "trap: r=0 z=0 is invalid",
      .input = "0\n0\n\n", .expected_out = up_to_z + "\r\n",
      .expected_err = invalid_operation,
      .status = 1}},
    {{.name = "trap: r=-0 z=5 divides by zero",
      .input = "-0\n5\n\n", .expected_out = up_to_z + "\r\n", .expected_err = zero_divide,
      .status = 1}},
    {{.name = "trap: r=1E-50 is stored as zero, then z=5 divides by zero",
      .input = "1E-50\n5\n\n", .expected_out = up_to_z + "\r\n", .expected_err = zero_divide,
      .status = 1}},
    {{.name = "trap: r=1E-45 z=332 overflows",
      .input = "1E-45\n332\n\n", .expected_out = up_to_z + "\r\n", .expected_err = overflow,
      .status = 1}},
    {{.name = "trap: r=1.4E-45 z=1000 overflows",
      .input = "1.4E-45\n1000\n\n", .expected_out = up_to_z + "\r\n", .expected_err = overflow,
      .status = 1}},

    // --- Redirected input: values and their errors -------------------------------------
    {{.name = "input: empty, end of file at the first prompt",
      .input = "", .expected_out = up_to_r + "\r\n", .expected_err = end_of_file, .status = 1}},
    {{.name = "input: empty, report into a stderr file",
      .input = "", .err = Stderr::File, .expected_out = up_to_r + "\r\n",
      .expected_err = end_of_file, .status = 1}},
    {{.name = "input: /dev/null (a character device that ends at once)",
      .in = Stdin::DevNull, .expected_out = up_to_r + "\r\n", .expected_err = end_of_file,
      .status = 1}},
    {{.name = "input: stdin closed (counts as a character device; the read fails)",
      .in = Stdin::Closed, .expected_out = up_to_r + "\r\n", .expected_err = not_open,
      .status = 1}},
    {{.name = "input: stdin a directory",
      .in = Stdin::Directory, .expected_out = up_to_r + "\r\n", .expected_err = not_open,
      .status = 1}},
    {{.name = "input: abc for z",
      .input = "1\nabc\n\n", .expected_out = up_to_z + "\r\n", .expected_err = invalid_integer,
      .status = 1}},
    {{.name = "input: 1.5 for z",
      .input = "1\n1.5\n\n", .expected_out = up_to_z + "\r\n", .expected_err = invalid_integer,
      .status = 1}},
    {{.name = "input: 2147483648 for z",
      .input = "1\n2147483648\n\n", .expected_out = up_to_z + "\r\n",
      .expected_err = integer_overflow,
      .status = 1}},
    {{.name = "input: abc for r",
      .input = "abc\n1\n\n", .expected_out = up_to_r + "\r\n",
      .expected_err = invalid_real, .status = 1}},
    {{.name = "input: 1e39 for r",
      .input = "1e39\n1\n\n", .expected_out = up_to_r + "\r\n",
      .expected_err = real_overflow,
      .status = 1}},
    {{.name = "input: +-2.5 for r, a second sign is no part of the value",
      .input = "+-2.5\n1\n\n", .expected_out = up_to_r + "\r\n",
      .expected_err = invalid_real, .status = 1}},
    {{.name = "input: 'a''b' for r, a doubled quote is a character of a quoted value",
      .input = "'a''b'\n1\n\n", .expected_out = up_to_r + "\r\n",
      .expected_err = invalid_number, .status = 1}},
    {{.name = "input: '  ' for r, quoted blanks are no null value",
      .input = "'  '\n1\n\n", .expected_out = up_to_r + "\r\n",
      .expected_err = invalid_number, .status = 1}},
    {{.name = "input: (1) for r",
      .input = "(1)\n1\n\n", .expected_out = up_to_r + "\r\n",
      .expected_err = invalid_number,
      .status = 1}},
    {{.name = "input: 1.5 without a line end, then end of file at z",
      .input = "1.5", .expected_out = up_to_z + "\r\n", .expected_err = end_of_file,
      .status = 1}},
    {{.name = "input: empty and blank lines are skipped",
      .input = "\n   \t\n1\n\n \n1\n\n", .expected_out = whole_run}},
    {{.name = "input: a second value on the line is not used",
      .input = "1 2\n1\n\n", .expected_out = whole_run}},
    {{.name = "input: a comma ends the value",
      .input = "1,2\n1\n\n", .expected_out = whole_run}},
    {{.name = "input: an empty line between two statements",
      .input = "2.5 7\n\n3\n\n", .expected_out = run_printing("   1.724474E-09")}},
    {{.name = "input: a comma alone keeps r at 0, so z=5 divides by zero",
      .input = ",\n5\n\n", .expected_out = up_to_z + "\r\n", .expected_err = zero_divide,
      .status = 1}},
    {{.name = "input: r=7 between 20 and 50 blanks, z=2",
      .input = std::string(20, ' ') + "7" + std::string(50, ' ') + "\n2\n\n",
      .expected_out = run_printing("   4.105890E-10")}},
    {{.name = "input: a comma alone keeps z at 0",
      .input = "1\n,\n\n", .expected_out = run_printing("   0.000000E+00")}},
    {{.name = "input: a line of 300 characters from a file",
      .input = std::string(299, ' ') + "1\n1\n\n", .expected_out = whole_run}},

    // --- Unusual bytes in redirected input ---------------------------------------------
    // The conversions read a value text up to its first zero byte.
    {{.name = "bytes: a zero byte inside r's value ends it (1\\0x is 1)",
      .input = "1\0x\n1\n\n"s, .expected_out = whole_run}},
    {{.name = "bytes: a zero byte inside z's value ends it (1\\0x is 1)",
      .input = "1\n1\0x\n\n"s, .expected_out = whole_run}},
    {{.name = "bytes: a zero byte before r's value is no blank: an empty text, invalid",
      .input = "\0" "1\n1\n\n"s, .expected_out = up_to_r + "\r\n", .expected_err = invalid_real,
      .status = 1}},
    {{.name = "bytes: a zero byte alone for z is an empty text, 0",
      .input = "1\n\0\n\n"s, .expected_out = run_printing("   0.000000E+00")}},
    {{.name = "bytes: 0xE9 for r",
      .input = "\xE9\n1\n\n", .expected_out = up_to_r + "\r\n", .expected_err = invalid_real,
      .status = 1}},
    {{.name = "bytes: 0xE9 for z",
      .input = "1\n\xE9\n\n", .expected_out = up_to_z + "\r\n", .expected_err = invalid_integer,
      .status = 1}},
    // A CR ends the value, and finishing its line takes everything up to the next LF: here
    // the one added after the last byte read, so nothing is left for z.
    {{.name = "bytes: lone CRs as line ends (1\\r1\\r\\r): r is 1, then end of file at z",
      .input = "1\r1\r\r", .expected_out = up_to_z + "\r\n", .expected_err = end_of_file,
      .status = 1}},
    {{.name = "bytes: CR CR LF line ends",
      .input = "1\r\r\n1\r\r\n\r\n", .expected_out = whole_run}},
    // The pause takes a CR with the byte after it, which is the LF added at the end.
    {{.name = "bytes: a lone CR as the last byte is an empty reply at the pause",
      .input = "1\n1\n\r", .expected_out = whole_run}},

    // --- Ctrl-Z in redirected input: the end only as the third byte from a read's end ----
    {{.name = "ctrl-z: third from the end of the first read (5\\r\\n^Z\\r\\n)",
      .input = "5\r\n\x1a\r\n", .expected_out = up_to_r + "\r\n", .expected_err = end_of_file,
      .status = 1}},
    {{.name = "ctrl-z: third from the end of a full first read, after both values",
      .input = block("1\n1\n", "\x1a  ") + "\n", .expected_out = up_to_r + "\r\n",
      .expected_err = end_of_file, .status = 1}},
    {{.name = "ctrl-z: third from the end of z's read loses the 1 before it",
      .input = block("1", "\n") + "1\n\x1a\r\n", .expected_out = up_to_z + "\r\n",
      .expected_err = end_of_file, .status = 1}},
    {{.name = "ctrl-z: third from the end of the pause's read",
      .input = block("1", "\n") + block("1", "\n") + "\x1a\r\n", .expected_out = whole_run,
      .expected_err = end_of_file_at_pause, .status = 1}},
    // Two bytes read: the LF added after them does not make the Ctrl-Z third from the end.
    {{.name = "ctrl-z: ^Z1 without a line end is an ordinary text for r",
      .input = "\x1a" "1", .expected_out = up_to_r + "\r\n", .expected_err = invalid_real,
      .status = 1}},
    {{.name = "ctrl-z: inside r's value is an ordinary character (1^Z5)",
      .input = "1\x1a" "5\n1\n\n", .expected_out = up_to_r + "\r\n", .expected_err = invalid_real,
      .status = 1}},
    {{.name = "ctrl-z: ends z's decimal digits (1^Z5 is 1)",
      .input = "1\n1\x1a" "5\n\n", .expected_out = whole_run}},
    {{.name = "ctrl-z: among z's radix digits is invalid (#F^Z0)",
      .input = "1\n#F\x1a" "0\n\n", .expected_out = up_to_z + "\r\n",
      .expected_err = invalid_integer, .status = 1}},

    // --- Very long lines and values from a file -----------------------------------------
    {{.name = "long: ten million blanks before r's value",
      .input = ten_million_blanks + "1\n1\n\n", .expected_out = whole_run}},
    {{.name = "long: ten million blanks after r's value",
      .input = "1" + ten_million_blanks + "\n1\n\n", .expected_out = whole_run}},
    {{.name = "long: an exponent of a million digits, 0.1e000...0001 is 1",
      .input = "0.1e" + std::string(999'999, '0') + "1\n1\n\n", .expected_out = whole_run}},
    {{.name = "long: an exponent of a million nines is too large",
      .input = "1e" + million_nines + "\n1\n\n", .expected_out = up_to_r + "\r\n",
      .expected_err = real_too_large, .status = 1}},
    {{.name = "long: an exponent of minus a million nines is 0, so z=5 divides by zero",
      .input = "1e-" + million_nines + "\n5\n\n", .expected_out = up_to_z + "\r\n",
      .expected_err = zero_divide, .status = 1}},
    // The first block holds r's value and no LF: finishing its line reads on to the LF.
    {{.name = "long: r=111111111 on a line of 310 characters, z=1 on the next",
      .input = "111111111 " + std::string(300, 'y') + "\n1\n\n",
      .expected_out = run_printing("   1.293355E-17")}},
    {{.name = "long: 100,000 digits for r (000...01)",
      .input = one_after_zeros + "\n1\n\n", .expected_out = whole_run}},
    {{.name = "long: 100,000 digits for z (000...01)",
      .input = "1\n" + one_after_zeros + "\n\n", .expected_out = whole_run}},
    {{.name = "long: 100,000 ones for r are too large",
      .input = std::string(100'000, '1') + "\n1\n\n", .expected_out = up_to_r + "\r\n",
      .expected_err = real_too_large, .status = 1}},
    {{.name = "long: 100,000 ones for z overflow",
      .input = "1\n" + std::string(100'000, '1') + "\n\n", .expected_out = up_to_z + "\r\n",
      .expected_err = integer_overflow, .status = 1}},

    // --- Input that arrives in pieces: a block ends only at LF, 132 bytes or the end ------
    // (issue 9: each short read was taken for a last line and got an LF of its own)
    {{.name = "pieces: a value split across two writes (1, then 5)",
      .in = Stdin::PipePieces, .script = {{ask_r, "1"}, {"", "5\n2\n\n", gap}},
      .expected_out = run_printing("   1.916082E-10")}},
    {{.name = "pieces: a line longer than a block cut at byte 100",
      .in = Stdin::PipePieces, .script = cut(line_of_142, 100),
      .expected_out = run_printing("   4.023772E-09")}},
    {{.name = "pieces: a line longer than a block cut at byte 140",
      .in = Stdin::PipePieces, .script = cut(line_of_141, 140),
      .expected_out = run_printing("   4.023772E-09")}},
    {{.name = "pieces: Ctrl-Z inside a split write is a character (z = 12)",
      .in = Stdin::PipePieces,
      .script = {{ask_r, "1\n"}, {"", "12\x1a" "34", gap}, {"", "\n\n", gap}},
      .expected_out = run_printing("   1.724474E-08")}},
    {{.name = "pieces: the end of input right after a partial value",
      .in = Stdin::PipePieces, .script = {{ask_r, "1\n"}, {"", "2", gap}},
      .expected_out = run_printing("   2.874123E-09"), .expected_err = end_of_file_at_pause,
      .status = 1}},
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "pieces: values and a reply a byte every 20 ms",
         .in = Stdin::PipePieces, .script = bytes_apart("25\n3\necho hi\n"),
         .expected_out = run_printing("   1.724474E-10")}),
    posix_and_windows({.recorded = runs("echo hello")},
        {.name = "pieces: a reply split across writes runs whole",
         .in = Stdin::PipePieces,
         .script = {{ask_r, "1\n1\n"}, {pause_text, "echo hel"}, {"", "lo\n", gap}},
         .expected_out = whole_run}),
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "pieces: a reply the input ends after, without its line end",
         .in = Stdin::PipePieces, .script = {{ask_r, "1\n1\n"}, {pause_text, "echo hi"}},
         .expected_out = whole_run}),

    // --- A non-blocking stdin pipe: the program waits for input, it is no failed read ----
    {{.name = "nonblocking stdin: a writer that starts late",
      .in = Stdin::PipePieces, .script = {{ask_r, ""}, {"", "1\n1\n\n", gap}},
      .expected_out = whole_run, .stdin_nonblocking = true}},
    {{.name = "nonblocking stdin: a writer that closes without writing ends the input",
      .in = Stdin::PipePieces, .script = {{ask_r, ""}, {"", "", gap}},
      .expected_out = up_to_r + "\r\n", .expected_err = end_of_file, .status = 1,
      .stdin_nonblocking = true}},
    {{.name = "nonblocking stdin: a writer that closes at the pause ends the input",
      .in = Stdin::PipePieces, .script = {{ask_r, "1\n1\n"}, {pause_text, ""}, {"", "", gap}},
      .expected_out = whole_run, .expected_err = end_of_file_at_pause, .status = 1,
      .stdin_nonblocking = true}},
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "nonblocking stdin: a reply sent late",
         .in = Stdin::PipePieces,
         .script = {{ask_r, "1\n1\n"}, {pause_text, ""}, {"", "echo hi\n", gap}},
         .expected_out = whole_run, .stdin_nonblocking = true}),

    // --- The pause with redirected input -----------------------------------------------
    {{.name = "pause: input ends right after the two values",
      .input = "1\n1\n", .expected_out = whole_run,
      .expected_err = end_of_file_at_pause,
      .status = 1}},
    posix_and_windows({.recorded = runs_nothing},
        {.name = "pause: a reply of blanks and tabs runs nothing",
         .input = "1\n1\n \t  \t\n", .expected_out = whole_run}),
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "pause: a zero byte ends the command",
         .input = "1\n1\necho hi\0there\n"s, .expected_out = whole_run}),
    // A redirected reply keeps 128 characters, the room of the reply before its zero byte.
    posix_and_windows({.recorded = runs(reply_of_126 + "yy")},
        {.name = "pause: a redirected reply of 200 characters runs its first 128",
         .input = "1\n1\n" + reply_of_126 + std::string(74, 'y') + "\n",
         .expected_out = whole_run}),
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "pause: a reply followed by ten million blanks",
         .input = "1\n1\necho hi" + ten_million_blanks + "\n", .expected_out = whole_run}),

    // --- Standard output that cannot take the bytes ------------------------------------
    {{.name = "stdout: /dev/full",
      .input = "1\n1\n\n", .out = Stdout::DevFull,
      .expected_err = no_space,
      .status = 1}},
    // Both are character devices, so the unit is shared; its records still go to stdout.
    {{.name = "stdout: /dev/full, stdin a terminal",
      .targets = native, .in = Stdin::Terminal, .out = Stdout::DevFull,
      .expected_err = no_space,
      .status = 1}},
    {{.name = "stdout: a read-only descriptor",
      .targets = native, .input = "1\n1\n\n", .out = Stdout::ReadOnly,
      .expected_err = read_only_output,
      .status = 1}},
    // Wine reports a write to a read-only handle as error 6 (invalid handle), not 5, so the
    // cause is "other": the output is lost and the run goes on.
    {{.name = "stdout: a read-only descriptor",
      .targets = windows, .input = "1\n1\n\n", .out = Stdout::ReadOnly}},
    {{.name = "stdout: closed (output lost, no report)",
      .input = "1\n1\n\n", .out = Stdout::Closed}},
    {{.name = "stdout: a pipe without a reader (output lost, no report, no signal)",
      .input = "1\n1\n\n", .out = Stdout::BrokenPipe}},

    {{.name = "stdout: the reader goes away at the first prompt (the rest lost, no signal)",
      .in = Stdin::Pipe, .input = "1\n1\n\n", .out = Stdout::PipeReaderQuits,
      .expected_out = up_to_r}},

    // --- At a console: stdin and stdout on a terminal, one shared unit -----------------
    // Wine's console echoes what is typed: a pair's Windows row expects the echo.
    posix_and_windows({.console_out = echoed_run("1", "1", "")},
        {.name = "console: a whole run",
         .in = Stdin::Terminal, .script = typed("1\r", "1\r", "\r"), .out = Stdout::Terminal,
         .expected_out = whole_run}),
    {{.name = "console: stdin at the terminal, stdout to a file (two units)",
      .in = Stdin::Terminal,
      .script = {{ask_r, "1\r"}, {ask_z, "1\r"}, {pause_text, "\r"}},
      .out = Stdout::File, .expected_out = whole_run}},
    {{.name = "console: empty and blank lines are skipped",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("\r \t \r1\r", "1\r", "\r"),
      .out = Stdout::Terminal, .expected_out = whole_run}},
    posix_and_windows({.console_out = echoed_run("1 2", "1", "")},
        {.name = "console: the rest of the line is dropped",
         .in = Stdin::Terminal, .script = typed("1 2\r", "1\r", "\r"), .out = Stdout::Terminal,
         .expected_out = whole_run}),
    posix_and_windows({.console_out = echoed_run(line_of_130, "1", "")},
        {.name = "console: a line of 130 characters is accepted",
         .in = Stdin::Terminal, .script = typed(line_of_130 + "\r", "1\r", "\r"),
         .out = Stdout::Terminal, .expected_out = whole_run}),
    posix_and_windows({.console_out = up_to_r + "\r\n" + echo(std::string(131, '1')) + "\r\n"},
        {.name = "console: a line of 131 characters overflows",
         .in = Stdin::Terminal, .script = {{ask_r + "\r\n", std::string(131, '1') + "\r"}},
         .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n\r\n",
         .expected_err = buffer_overflow, .status = 1}),
    {{.name = "console: end of input (Ctrl-D) at the first prompt",
      .targets = native, .in = Stdin::Terminal, .script = {{ask_r + "\r\n", "\x04"}},
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n\r\n",
      .expected_err = end_of_file, .status = 1}},
    // A POSIX terminal takes Ctrl-Z as its suspend key: Ctrl-V before it types the byte.
    // (Wine's console drops a typed Ctrl-Z and the line with it, so this row is POSIX only.)
    {{.name = "console: Ctrl-Z Enter at the second prompt",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1\r"}, {ask_z + "\r\n", "\x16\x1a\r"}},
      .out = Stdout::Terminal, .expected_out = up_to_z + "\r\n\r\n",
      .expected_err = end_of_file, .status = 1}},
    {{.name = "console: end of input at the pause runs nothing",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r", "1\r", "\x04"),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", std::nullopt}}}},
    {{.name = "console: Ctrl-C at the pause ends the run at once, without the last CR LF",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r", "1\r", "\x03"),
      .out = Stdout::Terminal, .expected_out = whole_run_cut,
      .signal = SIGINT}},
    posix_and_windows({.recorded = runs(reply_of_126),
                       .console_out = echoed_run("1", "1", reply_of_126 + std::string(74, 'y'))},
        {.name = "console: a reply of 200 characters runs its first 126",
         .in = Stdin::Terminal, .script = typed("1\r", "1\r", reply_of_126 + std::string(74, 'y') + "\r"),
         .out = Stdout::Terminal, .expected_out = whole_run}),
    posix_and_windows({.recorded = runs(reply_of_126), .console_out = echoed_run("1", "1", reply_of_126)},
        {.name = "console: a reply of 126 characters is used whole",
         .in = Stdin::Terminal, .script = typed("1\r", "1\r", reply_of_126 + "\r"),
         .out = Stdout::Terminal, .expected_out = whole_run}),

    // A POSIX terminal in any mode gives whole lines ending in one CR LF (issue 9): Ctrl-D
    // in mid-line hands over a piece of the line, which waits for the rest.
    {{.name = "console: Ctrl-D in the middle of a value, then the rest",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1\x04"}, {"", "5\r", gap}, {ask_z + "\r\n", "2\r"},
                 {pause_text, "\r"}},
      .out = Stdout::Terminal, .expected_out = run_printing("   1.916082E-10")}},
    {{.name = "console: Ctrl-D in the middle of a reply, then the rest",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1\r"}, {ask_z + "\r\n", "1\r"}, {pause_text, "echo abc\x04"},
                 {"", "def\r", gap}},
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo abcdef")}}}},
    {{.name = "console: Ctrl-D after a partial value, then Ctrl-D again",
      .targets = native, .in = Stdin::Terminal, .script = {{ask_r + "\r\n", "1\x04\x04"}},
      .out = Stdout::Terminal, .expected_out = up_to_z + "\r\n\r\n", .expected_err = end_of_file,
      .status = 1}},
    {{.name = "console: Ctrl-D after a partial reply, then Ctrl-D again",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r", "1\r", "echo abcdef\x04\x04"),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo abcdef")}}}},
    // With the CR-to-LF mapping off, Enter is typed as CR LF; the line keeps its one CR.
    {{.name = "console: no CR-to-LF, lines typed with CR LF, Enter alone at the pause",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r\n", "1\r\n", "\r\n"),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", std::nullopt}},
      .terminal_mode = TerminalMode::NoCrToLf}},
    {{.name = "console: no CR-to-LF, a line of 130 characters is accepted",
      .targets = native, .in = Stdin::Terminal,
      .script = typed(line_of_130 + "\r\n", "1\r\n", "\r\n"),
      .out = Stdout::Terminal, .expected_out = whole_run, .terminal_mode = TerminalMode::NoCrToLf}},
    {{.name = "console: no CR-to-LF, Ctrl-Z CR LF ends the input",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1\r\n"}, {ask_z + "\r\n", "\x16\x1a\r\n"}},
      .out = Stdout::Terminal, .expected_out = up_to_z + "\r\n\r\n", .expected_err = end_of_file,
      .status = 1, .terminal_mode = TerminalMode::NoCrToLf}},
    // Without line editing every key comes on its own; the layer makes the lines.
    {{.name = "console: non-canonical mode, a key at a time",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1"}, {"", "2", 20}, {"", "\r", 20}, {ask_z + "\r\n", "3"},
                 {"", "4", 20}, {"", "\r", 20}, {pause_text, "\r"}},
      .out = Stdout::Terminal, .expected_out = run_printing("   4.071674E-09"),
      .terminal_mode = TerminalMode::NonCanonical}},
    {{.name = "console: raw mode, Enter as CR, a key at a time",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1"}, {"", "2", 20}, {"", "\r", 20}, {ask_z + "\r\n", "3"},
                 {"", "4", 20}, {"", "\r", 20}, {pause_text, "e"}, {"", "cho hi\r", 20}},
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = run_printing("   4.071674E-09"),
      .checks = {{"argv", argv_of("echo hi")}}, .terminal_mode = TerminalMode::Raw}},

    // The settings other programs leave behind (issue 18). A read that gives up or returns at
    // once with no bytes means nothing is typed yet; a minimum count never holds a typed
    // line back; CR LF is one Enter however it arrives; a hang-up ends the input as ever,
    // and waiting costs no processor time. Wine's console reads the terminal itself, in a
    // mode of its own, so a Windows program never meets these settings: POSIX only.
    {{.name = "console: VMIN 0 VTIME 5, r typed 1.5 s after its prompt, z with 1.5 s in its middle",
      .targets = native, .in = Stdin::Terminal, .script = typed_slowly, .out = Stdout::Terminal,
      .expected_out = run_printing("   1.724474E-08"), .terminal_mode = TerminalMode::Timed,
      .waits_idle = true}},
    {{.name = "console: VMIN 0 VTIME 5 with echo, r typed 1.5 s after its prompt, z with 1.5 s in its middle",
      .targets = native, .in = Stdin::Terminal, .script = typed_slowly, .out = Stdout::Terminal,
      .expected_out = echoing_run("1", "12", "", "   1.724474E-08"),
      .terminal_mode = TerminalMode::Timed, .echo = true}},
    {{.name = "console: VMIN 0 VTIME 5, a reply with 1.5 s in its middle runs whole, once, after Enter",
      .targets = native, .in = Stdin::Terminal, .script = reply_typed_slowly,
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", half_line}}, .terminal_mode = TerminalMode::Timed}},
    {{.name = "console: VMIN 0 VTIME 0, r typed 1.5 s after its prompt, z with 1.5 s in its middle",
      .targets = native, .in = Stdin::Terminal, .script = typed_slowly, .out = Stdout::Terminal,
      .expected_out = run_printing("   1.724474E-08"), .terminal_mode = TerminalMode::Polling,
      .waits_idle = true}},
    {{.name = "console: VMIN 0 VTIME 0 with echo, a reply with 1.5 s in its middle runs whole after Enter",
      .targets = native, .in = Stdin::Terminal, .script = reply_typed_slowly,
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = echoing_run("1", "1", "echo half-line", "   1.437061E-09"),
      .checks = {{"argv", half_line}}, .terminal_mode = TerminalMode::Polling, .echo = true,
      .waits_idle = true}},
    {{.name = "console: VMIN 5, lines of two bytes at the prompts and a reply of one",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r", "1\r", "\r"),
      .out = Stdout::Terminal, .expected_out = whole_run, .terminal_mode = TerminalMode::MinimumFive}},
    {{.name = "console: VMIN 5 with echo, a reply of four bytes runs",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r", "1\r", "e x\r"),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = echoing_run("1", "1", "e x", "   1.437061E-09"),
      .checks = {{"argv", argv_of("e x")}},
      .terminal_mode = TerminalMode::MinimumFive, .echo = true}},
    // Non-blocking, the terminal is waited on; poll calls it readable only once it holds
    // VMIN bytes.
    {{.name = "console: VMIN 5 on a non-blocking terminal, r typed 1.5 s after its prompt, z with 1.5 s in its middle",
      .targets = native, .in = Stdin::Terminal, .script = typed_slowly, .out = Stdout::Terminal,
      .expected_out = run_printing("   1.724474E-08"), .terminal_mode = TerminalMode::MinimumFive,
      .stdin_nonblocking = true, .waits_idle = true}},
    // A line of one byte, Enter alone, is taken as soon as it is there.
    {{.name = "console: VMIN 5 on a non-blocking terminal, Enter alone at the pause",
      .targets = native, .in = Stdin::Terminal, .script = typed("1\r", "1\r", "\r"),
      .out = Stdout::Terminal, .expected_out = whole_run, .terminal_mode = TerminalMode::MinimumFive,
      .stdin_nonblocking = true}},
    // Enter typed as CR LF where the CR-to-LF mapping is off: the LF of a line that ended at
    // its CR is dropped when it comes with the next read. The LF is written right after the
    // CR, in a write of its own: one that comes more than 10 ms after its CR is a line of its
    // own (issue 28), so the 200 ms between the writes that this row had are gone.
    {{.name = "console: raw mode, CR LF split over two writes at both prompts",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1\r"}, {"", "\n"}, {ask_z + "\r\n", "1\r"},
                 {"", "\n"}, {pause_text, "echo hi\r\n"}},
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo hi")}},
      .terminal_mode = TerminalMode::Raw}},
    // The reply ends at its CR: the program runs it and ends before the LF comes.
    {{.name = "console: raw mode, CR LF split over two writes at the pause",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1\r\n"}, {ask_z + "\r\n", "1\r\n"}, {pause_text, "echo hi\r"},
                 {"\r\n", "\n"}},
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo hi")}},
      .terminal_mode = TerminalMode::Raw}},
    // A hang-up ends the program by SIGHUP; where the parent ignores SIGHUP, the read fails
    // (F6500 at a prompt, an empty reply at the pause) and what comes after it is lost.
    {{.name = "console: VMIN 0 VTIME 5, a hang-up at the first prompt ends the run by SIGHUP",
      .targets = native, .in = Stdin::Terminal, .script = hang_up_at_first_prompt,
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n", .signal = SIGHUP,
      .terminal_mode = TerminalMode::Timed, .waits_idle = true}},
    {{.name = "console: VMIN 0 VTIME 5, SIGHUP ignored, a hang-up at the first prompt fails the read",
      .targets = native, .in = Stdin::Terminal, .script = hang_up_at_first_prompt,
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n", .expected_err = not_open,
      .status = 1, .terminal_mode = TerminalMode::Timed, .ignored_signals = {SIGHUP},
      .waits_idle = true}},
    {{.name = "console: VMIN 0 VTIME 0, SIGHUP ignored, a hang-up at the first prompt fails the read",
      .targets = native, .in = Stdin::Terminal, .script = hang_up_at_first_prompt,
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n", .expected_err = not_open,
      .status = 1, .terminal_mode = TerminalMode::Polling, .ignored_signals = {SIGHUP},
      .waits_idle = true}},
    {{.name = "console: VMIN 0 VTIME 5, SIGHUP ignored, a hang-up at the pause runs nothing",
      .targets = native, .in = Stdin::Terminal, .script = hang_up_at_pause,
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run_cut, .checks = {{"argv", std::nullopt}},
      .terminal_mode = TerminalMode::Timed, .ignored_signals = {SIGHUP}, .waits_idle = true}},
    {{.name = "console: VMIN 0 VTIME 0, SIGHUP ignored, a hang-up at the pause runs nothing",
      .targets = native, .in = Stdin::Terminal, .script = hang_up_at_pause,
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run_cut, .checks = {{"argv", std::nullopt}},
      .terminal_mode = TerminalMode::Polling, .ignored_signals = {SIGHUP}, .waits_idle = true}},
    // A read that waits by itself fails with EIO at a hang-up: no retry.
    {{.name = "console: canonical, SIGHUP ignored, a hang-up at the first prompt fails the read",
      .targets = native, .in = Stdin::Terminal, .script = hang_up_at_first_prompt,
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n", .expected_err = not_open,
      .status = 1, .ignored_signals = {SIGHUP}}},
    // A terminal that is not the program's controlling one sends it no SIGHUP at a hang-up,
    // and the program raises none itself: the read fails.
    {{.name = "console: not the controlling terminal, a hang-up at the first prompt fails the read",
      .targets = native, .in = Stdin::Terminal, .script = hang_up_at_first_prompt,
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n", .expected_err = not_open,
      .status = 1, .controlling_terminal = false}},
    {{.name = "console: non-canonical, SIGHUP ignored, a hang-up at the first prompt fails the read",
      .targets = native, .in = Stdin::Terminal, .script = hang_up_at_first_prompt,
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n", .expected_err = not_open,
      .status = 1, .terminal_mode = TerminalMode::NonCanonical, .ignored_signals = {SIGHUP}}},

    // Settings that another program changes while the program waits (issue 28): each read
    // and each wait uses those of the moment, so that the same keys give the same lines.
    {{.name = "console: VMIN 0 VTIME 0 set while r is awaited, r typed in two pieces",
      .targets = native, .in = Stdin::Terminal,
      .script = changed_after(ask_r + "\r\n", TerminalMode::Polling, r_in_two_pieces()),
      .out = Stdout::Terminal, .expected_out = run_printing("   5.748246E-10"),
      .waits_idle = true}},
    {{.name = "console: VMIN 0 VTIME 5 set while r is awaited, r typed in two pieces 1.5 s apart",
      .targets = native, .in = Stdin::Terminal,
      .script = changed_after(ask_r + "\r\n", TerminalMode::Timed, r_in_two_pieces(typing_pause)),
      .out = Stdout::Terminal, .expected_out = run_printing("   5.748246E-10")}},
    {{.name = "console: VMIN 0 VTIME 0 set at the pause, a reply typed in two pieces",
      .targets = native, .in = Stdin::Terminal,
      .script = ones_then(changed_after(pause_text, TerminalMode::Polling,
                                        {{"", "ech", gap}, {"", "o hi\r", gap}})),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo hi")}}}},
    // Reads never ask for more than is there: a VMIN above what is typed holds nothing back.
    {{.name = "console: VMIN 5 set while r is awaited, r typed in two pieces",
      .targets = native, .in = Stdin::Terminal,
      .script = changed_after(ask_r + "\r\n", TerminalMode::MinimumFive, r_in_two_pieces()),
      .out = Stdout::Terminal, .expected_out = run_printing("   5.748246E-10")}},
    {{.name = "console: VMIN 5 set at the pause, a reply of four bytes typed in two pieces",
      .targets = native, .in = Stdin::Terminal,
      .script = ones_then(changed_after(pause_text, TerminalMode::MinimumFive,
                                        {{"", "e", gap}, {"", "cho\r", gap}})),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo")}}}},
    // Canonical mode set back while the program waits: Ctrl-D at the start of a line is the
    // end of the input.
    {{.name = "console: canonical mode set while r is awaited, Ctrl-D",
      .targets = native, .in = Stdin::Terminal,
      .script = changed_after(ask_r + "\r\n", TerminalMode::Canonical, {{"", "\x04", gap}}),
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n\r\n", .expected_err = end_of_file,
      .status = 1, .terminal_mode = TerminalMode::NonCanonical}},
    {{.name = "console: canonical mode set at the pause, Ctrl-D runs nothing",
      .targets = native, .in = Stdin::Terminal,
      .script = ones_then(changed_after(pause_text, TerminalMode::Canonical, {{"", "\x04", gap}})),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", std::nullopt}},
      .terminal_mode = TerminalMode::NonCanonical}},
    // Non-blocking, VMIN raised from 1 to 5 while the program waits: the wait looks at the
    // terminal again, and sees the typed bytes that poll does not count as readable.
    {{.name = "console: VMIN 5 set on a non-blocking terminal while r is awaited, a line of four bytes",
      .targets = native, .in = Stdin::Terminal,
      .script = changed_after(ask_r + "\r\n", TerminalMode::MinimumFive,
                              {{"", "2.5\r", gap}, {ask_z + "\r\n", "1\r"}, {pause_text, "\r"}}),
      .out = Stdout::Terminal, .expected_out = run_printing("   5.748246E-10"),
      .terminal_mode = TerminalMode::NonCanonical, .stdin_nonblocking = true, .waits_idle = true}},
    {{.name = "console: VMIN 5 set on a non-blocking terminal at the pause, a reply of four bytes",
      .targets = native, .in = Stdin::Terminal,
      .script = ones_then(changed_after(pause_text, TerminalMode::MinimumFive, {{"", "e x\r", gap}})),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("e x")}},
      .terminal_mode = TerminalMode::NonCanonical, .stdin_nonblocking = true}},
    // A line ends where the terminal ends it: at its end-of-line keys too, which count as
    // the line's end, as LF does.
    {{.name = "console: eol '!' ends r's line, z typed after it",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "2.5!"}, {"", "1\r", gap}, {pause_text, "\r"}},
      .out = Stdout::Terminal, .expected_out = run_printing("   5.748246E-10"),
      .terminal_mode = TerminalMode::ExclamationEndsLines}},
    {{.name = "console: eol2 '!' ends r's line, z typed after it",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "2.5!"}, {"", "1\r", gap}, {pause_text, "\r"}},
      .out = Stdout::Terminal, .expected_out = run_printing("   5.748246E-10"),
      .terminal_mode = TerminalMode::ExclamationEndsLines2}},
    {{.name = "console: eol '!' ends the reply",
      .targets = native, .in = Stdin::Terminal, .script = typed("1\r", "1\r", "echo hi!"),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo hi")}},
      .terminal_mode = TerminalMode::ExclamationEndsLines}},
    // Outside canonical mode nothing past the reply's end is read: the command, the next
    // program to read the terminal, gets the rest of what was typed, as in canonical mode.
    {{.name = "console: non-canonical mode, two lines typed at once at the pause, the second left for the command",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r", "1\r", "echo hi\recho second\r"),
      .out = Stdout::Terminal, .files = {next_reader}, .env = {recorder_as_comspec},
      .expected_out = whole_run,
      .checks = {{"argv", argv_of("echo hi")}, {"next", "echo second\n"}},
      .terminal_mode = TerminalMode::NonCanonical}},
    {{.name = "console: non-canonical mode, a paste after the reply is left for the command",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r", "1\r", "echo hi\r" + paste + "\r"),
      .out = Stdout::Terminal, .files = {next_reader}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo hi")}, {"next", paste + "\n"}},
      .terminal_mode = TerminalMode::NonCanonical}},
    // An LF typed on its own after a line that ended at its CR is a line of its own.
    {{.name = "console: raw mode, z ends at CR, Ctrl-J a second later at the pause runs nothing",
      .targets = native, .in = Stdin::Terminal,
      .script = ones_then({{pause_text, "\n", 1000}}),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", std::nullopt}},
      .terminal_mode = TerminalMode::Raw}},
    // Ctrl-D acts as in canonical mode: after a partial line it hands the line over, and a
    // second one ends the input.
    {{.name = "console: non-canonical mode, Ctrl-D at the first prompt",
      .targets = native, .in = Stdin::Terminal, .script = {{ask_r + "\r\n", "\x04"}},
      .out = Stdout::Terminal, .expected_out = up_to_r + "\r\n\r\n",
      .expected_err = end_of_file, .status = 1, .terminal_mode = TerminalMode::NonCanonical}},
    {{.name = "console: non-canonical mode, Ctrl-D at the pause runs nothing",
      .targets = native, .in = Stdin::Terminal, .script = typed("1\r", "1\r", "\x04"),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", std::nullopt}},
      .terminal_mode = TerminalMode::NonCanonical}},
    // A zero byte is no end-of-line key: where none is set, the line goes on after it.
    {{.name = "console: a zero byte and Ctrl-D hand over part of r's line, the rest follows",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "12\0\x04"s}, {"", "3\r", gap}, {ask_z + "\r\n", "5\r"},
                 {pause_text, "\r"}},
      .out = Stdout::Terminal, .expected_out = run_printing("   5.987756E-10")}},
    {{.name = "console: non-canonical mode, Ctrl-D after a partial value, then Ctrl-D again",
      .targets = native, .in = Stdin::Terminal, .script = {{ask_r + "\r\n", "12\x04\x04"}},
      .out = Stdout::Terminal, .expected_out = up_to_z + "\r\n\r\n", .expected_err = end_of_file,
      .status = 1, .terminal_mode = TerminalMode::NonCanonical}},
    {{.name = "console: non-canonical mode, Ctrl-D after a partial reply, then Ctrl-D again",
      .targets = native, .in = Stdin::Terminal,
      .script = typed("1\r", "1\r", "echo abcdef\x04\x04"),
      .out = Stdout::Terminal, .files = {recorder}, .env = {recorder_as_comspec},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo abcdef")}},
      .terminal_mode = TerminalMode::NonCanonical}},

    // --- The pause's command: argv {interpreter, "-c", reply} on POSIX, the command line
    // "interpreter /c reply" on Windows -----------------------------------------------------
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "command: COMSPEC runs the reply",
         .input = "1\n1\necho hi\n", .expected_out = whole_run}),
    posix_and_windows({.recorded = runs("  echo hi")},
        {.name = "command: leading blanks are kept",
         .input = "1\n1\n  echo hi\n", .expected_out = whole_run}),
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "command: trailing blanks and tabs are cut",
         .input = "1\n1\necho hi \t \t\n", .expected_out = whole_run}),
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "command: CR LF ends the reply",
         .input = "1\r\n1\r\necho hi\r\n", .expected_out = whole_run}),
    {{.name = "command: no COMSPEC, sh from PATH",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n", .files = {{"bin/sh", recorder.content, true}},
      .env = {{"PATH", "{dir}/none::{dir}/bin:/usr/bin:/bin"}}, .expected_out = whole_run,
      .checks = {{"argv", argv_of("echo hi", "{dir}/bin/sh")}}}},
    {{.name = "command: COMSPEC names no file, sh from PATH",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n", .files = {{"bin/sh", recorder.content, true}},
      .env = {{"COMSPEC", "{dir}/missing"}, {"PATH", "{dir}/bin:/usr/bin:/bin"}},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo hi", "{dir}/bin/sh")}}}},
    {{.name = "command: COMSPEC names a directory, sh from PATH",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n",
      .files = {{"bin/sh", recorder.content, true}, {"dir/file", ""}},
      .env = {{"COMSPEC", "{dir}/dir"}, {"PATH", "{dir}/bin:/usr/bin:/bin"}},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo hi", "{dir}/bin/sh")}}}},
    {{.name = "command: COMSPEC names a file without the run bit, sh from PATH",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n",
      .files = {{"bin/sh", recorder.content, true}, {"rec", recorder.content}},
      .env = {{"COMSPEC", "{dir}/rec"}, {"PATH", "{dir}/bin:/usr/bin:/bin"}},
      .expected_out = whole_run, .checks = {{"argv", argv_of("echo hi", "{dir}/bin/sh")}}}},
    // A start that fails for another reason than a missing file or a denied access runs
    // nothing at all.
    {{.name = "command: COMSPEC names a file that is no program, nothing runs",
      .targets = native, .input = "1\n1\necho hi\n",
      .files = {{"bin/sh", recorder.content, true}, {"junk", "\x01\x02junk\n", true}},
      .env = {{"COMSPEC", "{dir}/junk"}, {"PATH", "{dir}/bin:/usr/bin:/bin"}},
      .expected_out = whole_run, .checks = {{"argv", std::nullopt}}}},
    {{.name = "command: an sh in the current directory is not run",
      .targets = native, .input = "1\n1\necho real > out\n",
      .files = {{"sh", planted_script, true}},
      .env = {{"PATH", "/usr/bin:/bin"}}, .expected_out = whole_run,
      .checks = {{"planted", std::nullopt}, {"out", "real\n"}}}},
    {{.name = "command: COMSPEC is found whatever its letter case",
      .targets = native, .input = "1\n1\necho hi\n", .files = {recorder},
      .env = {{"ComSpec", "{dir}/rec"}}, .expected_out = whole_run,
      .checks = {{"argv", argv_of("echo hi")}}}},
    {{.name = "command: it runs in the program's current directory",
      .targets = native, .input = "1\n1\npwd > here\n", .env = {shell_first}, .cwd = "sub",
      .expected_out = whole_run,
      .checks = {{"sub/here", "{dir}/sub\n"}}}},
    {{.name = "command: its output comes before the last line end",
      .targets = native, .input = "1\n1\necho hello\n", .env = {shell_first},
      .expected_out = run_printing("   1.437061E-09", "hello\n")}},
    {{.name = "command: it gets the program's environment, one-letter names too",
      .targets = native, .input = "1\n1\nprintenv X _ LONGER_NAME > env\n",
      .env = {shell_first, {"X", "1"}, {"_", "2"}, {"LONGER_NAME", "3"}},
      .expected_out = whole_run, .checks = {{"env", "1\n2\n3\n"}}}},
    {{.name = "command: its exit status is ignored",
      .targets = native, .input = "1\n1\nexit 3\n", .env = {shell_first}, .expected_out = whole_run}},
    // yes is ended by SIGPIPE (status 141) when the signal is at its default, as at a shell;
    // with SIGPIPE ignored it would complain on stderr and exit 1.
    {{.name = "command: SIGPIPE is at its default in the command",
      .targets = native, .input = "1\n1\nyes; echo $? > status\n", .out = Stdout::BrokenPipe,
      .env = {shell_first},
      .checks = {{"status", "141\n"}}}},

    // --- The pause's command, Windows only ----------------------------------------------
    {{.name = "command: cmd.exe from PATH runs the reply",
      .targets = windows, .input = "1\n1\necho hello\n",
      .expected_out = run_printing("   1.437061E-09", "hello\r\n")}},
    // Were the planted file started, it would fail as no program and nothing would run. The
    // launcher leaves COMSPEC out, so the fallback runs: the recorder found through PATH.
    {{.name = "command: a cmd.exe in the current directory is not run",
      .targets = windows, .input = "1\n1\necho hi\n", .files = {{"cmd.exe", "planted\r\n"}},
      .expected_out = whole_run, .checks = {{"argv.txt", command_line_of("echo hi", "cmd.exe")}},
      .windows_env = {{"COMSPEC", std::nullopt}, {"PATH", "{interpreters}"}}}},
    // Windows variable names are the same in any case: "Path" is PATH there (issue 18).
    {{.name = "command: no COMSPEC, cmd.exe from a variable \"Path\"",
      .targets = windows, .input = "1\n1\necho hi\n", .expected_out = whole_run,
      .checks = {{"argv.txt", command_line_of("echo hi", "cmd.exe")}},
      .windows_env = {{"COMSPEC", std::nullopt}, {"Path", "{interpreters}"}}}},
    {{.name = "command: COMSPEC without extension finds the .exe",
      .targets = windows, .input = "1\n1\necho hi\n", .env = {{"COMSPEC", "{recorder}"}},
      .expected_out = whole_run, .checks = {{"argv.txt", command_line_of("echo hi", "{recorder}")}}}},
    {{.name = "command: COMSPEC is found whatever its letter case",
      .targets = windows, .input = "1\n1\necho hi\n", .env = {{"ComSpec", "{recorder}.exe"}},
      .expected_out = whole_run, .checks = {{"argv.txt", command_line_of("echo hi")}}}},
    {{.name = "command: it runs in the program's current directory",
      .targets = windows, .input = "1\n1\ncd > here.txt\n", .cwd = "sub", .expected_out = whole_run,
      .checks = {{"sub/here.txt", "{windir}\\sub\r\n"}}}},
    {{.name = "command: COMSPEC names no file, cmd.exe from PATH",
      .targets = windows, .input = "1\n1\necho hello\n",
      .env = {{"COMSPEC", "{windir}\\missing.exe"}},
      .expected_out = run_printing("   1.437061E-09", "hello\r\n")}},
    {{.name = "command: COMSPEC names a directory, cmd.exe from PATH",
      .targets = windows, .input = "1\n1\necho hello\n", .files = {{"dir/file", ""}},
      .env = {{"COMSPEC", "{windir}\\dir"}},
      .expected_out = run_printing("   1.437061E-09", "hello\r\n")}},
    // A name without extension is looked for with .com, .exe, .bat and .cmd only.
    {{.name = "command: COMSPEC names a file without extension, cmd.exe from PATH",
      .targets = windows, .input = "1\n1\necho hello\n", .files = {{"plain", "echo planted\n"}},
      .env = {{"COMSPEC", "{windir}\\plain"}},
      .expected_out = run_printing("   1.437061E-09", "hello\r\n")}},
    {{.name = "command: COMSPEC names a file that is no program, nothing runs",
      .targets = windows, .input = "1\n1\necho hello\n", .files = {{"junk.txt", "junk\r\n"}},
      .env = {{"COMSPEC", "{windir}\\junk.txt"}}, .expected_out = whole_run}},
    {{.name = "command: its exit status is ignored",
      .targets = windows, .input = "1\n1\nexit 3\n", .expected_out = whole_run}},

    // --- A hostile environment: the fallback interpreter's search ----------------------
    // A relative PATH entry is the current directory in disguise: skipped like an empty one.
    {ahead_of_real_sh("\".\"", ".", "sh")},
    {ahead_of_real_sh("\"./\"", "./", "sh")},
    {ahead_of_real_sh("a relative name", "bin", "bin/sh")},
    {ahead_of_real_sh("a relative path", "x/y", "x/y/sh")},
    {ahead_of_real_cmd("\".\"", ".", "cmd.exe")},
    {ahead_of_real_cmd("\".\\\"", ".\\", "cmd.exe")},
    {ahead_of_real_cmd("a relative name", "sub", "sub/cmd.exe")},
    // POSIX names are case-sensitive: the search reads PATH, never a "path" ahead of it
    // (issue 18).
    {{.name = "hostile: a variable \"path\" ahead of PATH, the planted sh in it never runs",
      .targets = native, .input = "1\n1\necho hi\n",
      .files = {{"lower/sh", planted_script, true}, {"real/sh", recorder.content, true}},
      .env = {{"path", "{dir}/lower"}, {"PATH", "{dir}/real"}}, .expected_out = whole_run,
      .checks = {{"argv", real_sh_argv}, {"planted", std::nullopt}}}},
    // A directory that cannot be searched, a symlink loop and a name too long are "not
    // found here"; the search goes on. Root searches any directory, so the program runs as
    // another user. (Windows: a directory's rights are not the runner's to take away under
    // wine; the Windows layer takes any failed look-up as not found.)
    {{.name = "hostile: PATH with an unsearchable directory ahead of the real sh",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n",
      .files = {{"locked/sh", planted_script, true}, {"real/sh", recorder.content, true}},
      .env = {{"PATH", "{dir}/locked:{dir}/real"}}, .expected_out = whole_run,
      .checks = {{"argv", real_sh_argv}, {"planted", std::nullopt}}, .unsearchable = {"locked"}}},
    {{.name = "hostile: PATH with a symlink loop ahead of the real sh",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n",
      .files = {{"loop", "", false, "loop"}, {"real/sh", recorder.content, true}},
      .env = {{"PATH", "{dir}/loop:{dir}/real"}}, .expected_out = whole_run,
      .checks = {{"argv", real_sh_argv}}}},
    {{.name = "hostile: PATH with a name too long ahead of the real sh",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n", .files = {{"real/sh", recorder.content, true}},
      .env = {{"PATH", "{dir}/" + long_name + ":{dir}/real"}}, .expected_out = whole_run,
      .checks = {{"argv", real_sh_argv}}}},
    {{.name = "hostile: PATH with a symlink loop ahead of the real cmd.exe",
      .targets = windows, .input = "1\n1\necho hi\n", .files = {{"loop", "", false, "loop"}},
      .expected_out = whole_run, .checks = {{"argv.txt", command_line_of("echo hi", "cmd.exe")}},
      .windows_env = {{"COMSPEC", std::nullopt}, {"PATH", "{windir}\\loop;{interpreters}"}}}},
    {{.name = "hostile: PATH with a name too long ahead of the real cmd.exe",
      .targets = windows, .input = "1\n1\necho hi\n", .expected_out = whole_run,
      .checks = {{"argv.txt", command_line_of("echo hi", "cmd.exe")}},
      .windows_env = {{"COMSPEC", std::nullopt},
                      {"PATH", "{windir}\\" + long_name + ";{interpreters}"}}}},
    // The same errors for COMSPEC give the fallback.
    {{.name = "hostile: COMSPEC a symlink loop, sh from PATH",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n",
      .files = {{"loop", "", false, "loop"}, {"real/sh", recorder.content, true}},
      .env = {{"COMSPEC", "{dir}/loop"}, {"PATH", "{dir}/real"}}, .expected_out = whole_run,
      .checks = {{"argv", real_sh_argv}}}},
    {{.name = "hostile: COMSPEC a name of 5,000 characters, sh from PATH",
      .targets = failed_starts_seen, .input = "1\n1\necho hi\n", .files = {{"real/sh", recorder.content, true}},
      .env = {{"COMSPEC", "{dir}/" + long_name}, {"PATH", "{dir}/real"}}, .expected_out = whole_run,
      .checks = {{"argv", real_sh_argv}}}},
    {{.name = "hostile: COMSPEC a symlink loop, cmd.exe from PATH",
      .targets = windows, .input = "1\n1\necho hi\n", .files = {{"loop.exe", "", false, "loop.exe"}},
      .expected_out = whole_run, .checks = {{"argv.txt", command_line_of("echo hi", "cmd.exe")}},
      .windows_env = {{"COMSPEC", "{windir}\\loop.exe"}, {"PATH", "{interpreters}"}}}},
    {{.name = "hostile: COMSPEC a name of 5,000 characters, cmd.exe from PATH",
      .targets = windows, .input = "1\n1\necho hi\n", .expected_out = whole_run,
      .checks = {{"argv.txt", command_line_of("echo hi", "cmd.exe")}},
      .windows_env = {{"COMSPEC", "{windir}\\" + long_name + ".exe"}, {"PATH", "{interpreters}"}}}},

    // --- A hostile environment: the command's start and end ----------------------------
    // The command starts with nothing blocked and the program's ignored signals at their
    // defaults, whatever the parent blocked. (Windows programs have no POSIX signals.)
    {{.name = "hostile: the command sees no blocked and no ignored signal",
      .targets = native, .input = "1\n1\necho hi\n", .files = {signal_recorder},
      .env = {{"COMSPEC", "{dir}/signals.sh"}}, .expected_out = whole_run,
      .checks = {{"signals", no_signal_state}},
      .blocked_signals = {SIGPIPE, SIGINT, SIGTERM, SIGFPE, SIGXFSZ, SIGCHLD}}},
    // With SIGCHLD ignored the wait fails once the command has ended: its output still
    // comes before the program's last line end.
    {{.name = "hostile: SIGCHLD ignored by the parent, the command is waited for",
      .targets = native, .input = "1\n1\nsleep 0.2; echo done\n", .env = {shell_first},
      .expected_out = run_printing("   1.437061E-09", "done\n"), .ignored_signals = {SIGCHLD}}},
    // What is passed on ends at the first zero byte: blanks before it are trimmed.
    posix_and_windows({.recorded = runs_nothing},
        {.name = "hostile: a reply of a blank, a zero byte and a blank runs nothing",
         .input = "1\n1\n \0 \n"s, .expected_out = whole_run}),
    posix_and_windows({.recorded = runs_nothing},
        {.name = "hostile: a reply of a zero byte runs nothing",
         .input = "1\n1\n\0\n"s, .expected_out = whole_run}),
    posix_and_windows({.recorded = runs("echo hi")},
        {.name = "hostile: blanks before a zero byte are cut from the command",
         .input = "1\n1\necho hi \0x\n"s, .expected_out = whole_run}),

    // --- A hostile environment: writes -------------------------------------------------
    // Nothing is lost: the program waits until the pipe takes its bytes, and leaves the
    // descriptor non-blocking.
    {{.name = "hostile: a nearly full non-blocking stdout pipe",
      .input = "1\n1\n\n", .out = Stdout::PipeNearlyFull, .expected_out = whole_run}},
    // A signal that interrupts the wait for room (a SIGFPE sent by a process, which the
    // program ignores) leaves it waiting, not spinning.
    {{.name = "hostile: a SIGFPE sent while the program waits for a full non-blocking stdout pipe",
      .targets = x86_64_linux | linux_i686, .input = "1\n1\n\n", .out = Stdout::PipeNearlyFull,
      .expected_out = whole_run, .send = SentSignal{"", SIGFPE, SI_USER, true}}},
    // A blocking write that the signal interrupts before it moved a byte is made again whole.
    {{.name = "hostile: a SIGFPE sent while a write waits for a full blocking stdout pipe",
      .targets = x86_64_linux | linux_i686, .input = "1\n1\n\n",
      .out = Stdout::PipeNearlyFullBlocking, .expected_out = whole_run,
      .send = SentSignal{"", SIGFPE, SI_USER, true}}},
    // A file-size limit is a full device. (Windows has no such limit; under wine the limit
    // kills the wine process with SIGXFSZ, and its wineserver too when it starts one.)
    {{.name = "hostile: RLIMIT_FSIZE 0 on a stdout file",
      .targets = native, .input = "1\n1\n\n", .out = Stdout::File,
      .expected_err = no_space,
      .status = 1, .file_size_limit = 0}},
    {{.name = "hostile: RLIMIT_FSIZE 100 on a stdout file",
      .targets = native, .input = "1\n1\n\n", .out = Stdout::File,
      .expected_out = whole_run.substr(0, 100),
      .expected_err = no_space,
      .status = 1, .file_size_limit = 100}},

    // --- A hostile environment: SIGFPE -------------------------------------------------
    // Blocked by the parent: each trap reports on POSIX; under wine the trap's SIGFPE kills.
    trap_with_sigfpe_blocked("r=0 z=0", "is invalid", "0\n0\n\n", invalid_operation),
    trap_with_sigfpe_blocked("r=0 z=5", "divides by zero", "0\n5\n\n", zero_divide),
    trap_with_sigfpe_blocked("r=1E-45 z=332", "overflows", "1E-45\n332\n\n", overflow),
    // A SIGFPE sent by another process is no trap: nothing is reported for it, and the
    // traps after it report as ever. (Windows programs get no POSIX signals.)
    {{.name = "hostile: a SIGFPE sent at the first prompt, then r=0 z=5 divides by zero",
      .targets = native, .in = Stdin::Pipe, .input = "0\n5\n\n", .expected_out = up_to_z + "\r\n",
      .expected_err = zero_divide, .status = 1, .send = SentSignal{ask_r, SIGFPE}}},
    {{.name = "hostile: a SIGFPE sent at the first prompt, then r=1 z=1 runs normally",
      .targets = native, .in = Stdin::Pipe, .input = "1\n1\n\n", .expected_out = whole_run,
      .send = SentSignal{ask_r, SIGFPE}}},
    // Queued with a code of its own, as the kernel lets any process do (issue 18).
    // At a terminal that returns at once with no bytes, the program waits in poll: the
    // signal interrupts that wait, which goes on.
    {{.name = "hostile: a SIGFPE sent while the program waits at a VMIN 0 VTIME 0 terminal, then r=1 z=1 runs normally",
      .targets = native, .in = Stdin::Terminal,
      .script = {{ask_r + "\r\n", "1\r", gap}, {ask_z + "\r\n", "1\r"}, {pause_text, "\r"}},
      .out = Stdout::Terminal, .expected_out = whole_run,
      .terminal_mode = TerminalMode::Polling, .send = SentSignal{"", SIGFPE, SI_USER, true}}},
    {{.name = "hostile: a SIGFPE queued as SI_MESGQ at the first prompt, then r=0 z=5 divides by zero",
      .targets = native, .in = Stdin::Pipe, .input = "0\n5\n\n", .expected_out = up_to_z + "\r\n",
      .expected_err = zero_divide, .status = 1, .send = SentSignal{ask_r, SIGFPE, SI_MESGQ}}},
    {{.name = "hostile: a SIGFPE queued as SI_TIMER at the first prompt, then r=0 z=5 divides by zero",
      .targets = native, .in = Stdin::Pipe, .input = "0\n5\n\n", .expected_out = up_to_z + "\r\n",
      .expected_err = zero_divide, .status = 1, .send = SentSignal{ask_r, SIGFPE, SI_TIMER}}},

    // --- Memory ----------------------------------------------------------------------------
    // The environment table the pause builds for its command needs 8 bytes an entry: 4.5 MB
    // for these 560,000 entries, which 9 MB of address space leave no room for once the
    // environment itself (6 MB) is in. Windows has no address-space limit the runner could
    // set, and wine could not start under one.
    in_small_address_space(
        {.name = "memory: a huge environment, the pause's environment table is refused, F6700",
         .input = "1\n1\necho hi\n", .files = {recorder}, .env = {recorder_as_comspec},
         .expected_out = whole_run, .expected_err = heap_limit, .status = 1,
         .checks = {{"argv", std::nullopt}}}),
    in_small_address_space(
        {.name = "memory: a huge environment in the same address space, no command: a normal run",
         .input = "1\n1\n\n", .expected_out = whole_run}),
};
// clang-format on

}  // namespace

const std::vector<Case>& all_cases() {
  static const std::vector<Case> rows = [] {
    std::vector<Case> flat;
    for (const std::vector<Case>& entry : entries) {
      flat.insert(flat.end(), entry.begin(), entry.end());
    }
    return flat;
  }();
  return rows;
}

}  // namespace coulomb::e2e
