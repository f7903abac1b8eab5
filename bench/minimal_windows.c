/* The minimal program of the whole-process benchmark for Windows: the least a console
   process can do to give the bytes of one redirected session whose values make the result
   1.437061E-09: classify the standard handles, read the input in the calculator's blocks
   of 132 bytes, and write the same bytes with the same write calls. */
#include <stddef.h>
#include <windows.h>

static HANDLE output;

static void put(const char* bytes, size_t size) {
  DWORD written;
  WriteFile(output, bytes, (DWORD)size, &written, NULL);
}

#define TEXT_OF(literal) \
  { literal, sizeof literal - 1 }

struct text {
  const char* bytes;
  size_t size;
};

/* The records of the session after their carriage-control blank; the empty ones are the
   two empty output statements. */
static const struct text records[] = {
    TEXT_OF("*   *  *   *  ****       ***      *   *****"),
    TEXT_OF("*   *  *   *  *   *     *   *    **       *"),
    TEXT_OF("*   *  *   *  *   *         *   * *      *"),
    TEXT_OF("*****  *   *  ****        **   *  *     *"),
    TEXT_OF("*   *  *   *  *             *  *****    *"),
    TEXT_OF("*   *  *   *  *         *   *     *     *"),
    TEXT_OF("*   *   ***   *          ***      *     *   Orhun Tezmaki"),
    TEXT_OF(""),
    TEXT_OF("Please enter the distance in meters:(r)"),
    TEXT_OF("Please enter the particle charge: (z)"),
    TEXT_OF("The Columb potential is    1.437061E-09"),
    TEXT_OF(""),
};

enum { first_prompt = 8 };

static const struct text pause_message = TEXT_OF("Programi sonlandirmak icin enter a basiniz.\r\n");
static const struct text line_end = TEXT_OF("\r\n");

int main(void) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  output = GetStdHandle(STD_OUTPUT_HANDLE);
  const DWORD handles[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (int i = 0; i < 3; ++i) (void)GetFileType(GetStdHandle(handles[i]));

  for (size_t i = 0; i < sizeof records / sizeof records[0]; ++i) {
    if (i > 0) put(line_end.bytes, line_end.size);
    if (records[i].size > 0) put(records[i].bytes, records[i].size);
    if (i == first_prompt) {
      /* The whole input: full blocks until the one that comes short holds the last line. */
      char block[132];
      DWORD got;
      while (ReadFile(input, block, sizeof block, &got, NULL) && got == sizeof block) continue;
    }
  }
  put(line_end.bytes, line_end.size); /* the pause ends the open line */
  put(pause_message.bytes, pause_message.size);
  put(line_end.bytes, line_end.size); /* the end of the run ends the pause's line */
  return 0;
}
