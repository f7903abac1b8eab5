/* The session both minimal programs give, whatever their system: the records of one
   redirected session whose values make the result 1.437061E-09, with the calculator's line
   ends, and its whole input read at the first prompt. Each program brings its own writing
   and reading; as static functions named here they are inlined, so the baseline pays no
   call through a pointer. */
#ifndef COULOMB_BENCH_MINIMAL_SESSION_H
#define COULOMB_BENCH_MINIMAL_SESSION_H

#include <stddef.h>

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

/* Writes the session with the same write calls as the calculator; `read_input` reads the
   whole input, as the calculator reads a regular file: full blocks of 132 bytes until the
   one that comes short holds the last line, both values and the pause's reply. */
static inline void write_session(void (*put)(const char*, size_t), void (*read_input)(void)) {
  for (size_t i = 0; i < sizeof records / sizeof records[0]; ++i) {
    if (i > 0) put(line_end.bytes, line_end.size);
    if (records[i].size > 0) put(records[i].bytes, records[i].size);
    if (i == first_prompt) read_input();
  }
  put(line_end.bytes, line_end.size); /* the pause ends the open line */
  put(pause_message.bytes, pause_message.size);
  put(line_end.bytes, line_end.size); /* the end of the run ends the pause's line */
}

#endif
