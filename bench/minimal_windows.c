/* The minimal program of the whole-process benchmark for Windows: the least a console
   process can do to give the bytes of one redirected session whose values make the result
   1.437061E-09: classify the standard handles, read the input in the calculator's blocks
   of 132 bytes, and write the same bytes with the same write calls. */
#include <stddef.h>
#include <windows.h>

#include "minimal_session.h"

static HANDLE input, output;

static void put(const char* bytes, size_t size) {
  DWORD written;
  WriteFile(output, bytes, (DWORD)size, &written, NULL);
}

static void read_input(void) {
  char block[132];
  DWORD got;
  while (ReadFile(input, block, sizeof block, &got, NULL) && got == sizeof block) continue;
}

int main(void) {
  input = GetStdHandle(STD_INPUT_HANDLE);
  output = GetStdHandle(STD_OUTPUT_HANDLE);
  const DWORD handles[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (int i = 0; i < 3; ++i) (void)GetFileType(GetStdHandle(handles[i]));

  write_session(put, read_input);
  return 0;
}
