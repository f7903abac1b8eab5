// A stand-in command interpreter for the Windows rows of the e2e table: writes the command
// line it was started with, and a line end, into argv.txt in its current directory.
#include <windows.h>

int main() {
  const char* line = GetCommandLineA();
  const HANDLE file = CreateFileA("argv.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written;
  WriteFile(file, line, DWORD(lstrlenA(line)), &written, nullptr);
  WriteFile(file, "\r\n", 2, &written, nullptr);
  CloseHandle(file);
  return 0;
}
