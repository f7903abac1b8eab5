// e2e_launcher NAME=VALUE | NAME ... -- PROGRAM
//
// Starts PROGRAM with this launcher's own environment changed: NAME=VALUE sets a variable,
// NAME alone removes it. Wine builds a program's PATH from its registry and gives it the
// registry's COMSPEC, whatever the POSIX environment says; a program started by a Windows
// program gets exactly the environment block it is given. Shares the standard handles,
// waits, and ends with the program's exit code.
#include <windows.h>

#include <string>
#include <vector>

namespace {

std::string upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return text;
}

std::string name_of(const std::string& entry) { return upper(entry.substr(0, entry.find('='))); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> entries;
  const char* block = GetEnvironmentStringsA();
  for (const char* entry = block; *entry != '\0'; entry += lstrlenA(entry) + 1) {
    entries.emplace_back(entry);
  }
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) {
    const std::string change = argv[i];
    const std::string name = name_of(change);
    std::erase_if(entries, [&](const std::string& e) { return name_of(e) == name; });
    if (change.find('=') != std::string::npos) entries.push_back(change);
  }
  if (i + 1 >= argc) return 125;
  std::string environment;
  for (const std::string& entry : entries) environment += entry + '\0';
  environment += '\0';
  std::string command_line = std::string("\"") + argv[i + 1] + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  if (!CreateProcessA(argv[i + 1], command_line.data(), nullptr, nullptr, TRUE, 0,
                      environment.data(), nullptr, &startup, &process)) {
    return 126;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  return int(status);
}
