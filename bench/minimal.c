/* The least a process can do to give the bytes of one redirected session whose values
   make the result 1.437061E-09: classify the standard handles, set the signal dispositions
   and unblock SIGFPE as the calculator must, read the input in the calculator's blocks of
   132 bytes, and write the same bytes with the same write calls. The whole-process
   benchmark measures the calculator against it on every session. */
#include <signal.h>
#include <stddef.h>
#include <sys/stat.h>
#include <unistd.h>

static void on_sigfpe(int signal_number, siginfo_t* info, void* context) {
  (void)signal_number;
  (void)info;
  (void)context;
  _exit(1);
}

static void put(const char* bytes, size_t size) {
  ssize_t written = write(1, bytes, size);
  (void)written;
}

#define TEXT(literal) \
  { literal, sizeof literal - 1 }

struct text {
  const char* bytes;
  size_t size;
};

/* The records of the session after their carriage-control blank; the empty ones are the
   two empty output statements. */
static const struct text records[] = {
    TEXT("*   *  *   *  ****       ***      *   *****"),
    TEXT("*   *  *   *  *   *     *   *    **       *"),
    TEXT("*   *  *   *  *   *         *   * *      *"),
    TEXT("*****  *   *  ****        **   *  *     *"),
    TEXT("*   *  *   *  *             *  *****    *"),
    TEXT("*   *  *   *  *         *   *     *     *"),
    TEXT("*   *   ***   *          ***      *     *   Orhun Tezmaki"),
    TEXT(""),
    TEXT("Please enter the distance in meters:(r)"),
    TEXT("Please enter the particle charge: (z)"),
    TEXT("The Columb potential is    1.437061E-09"),
    TEXT(""),
};

enum { first_prompt = 8 };

static const struct text pause_message = TEXT("Programi sonlandirmak icin enter a basiniz.\r\n");
static const struct text line_end = TEXT("\r\n");

int main(void) {
  struct stat status;
  for (int descriptor = 0; descriptor < 3; ++descriptor) (void)fstat(descriptor, &status);

  struct sigaction ignore = {0};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, NULL);
  sigaction(SIGXFSZ, &ignore, NULL);
  struct sigaction trap = {0};
  trap.sa_sigaction = on_sigfpe;
  trap.sa_flags = SA_SIGINFO;
  sigaction(SIGFPE, &trap, NULL);
  sigset_t fpe;
  sigemptyset(&fpe);
  sigaddset(&fpe, SIGFPE);
  sigprocmask(SIG_UNBLOCK, &fpe, NULL);

  for (size_t i = 0; i < sizeof records / sizeof records[0]; ++i) {
    if (i > 0) put(line_end.bytes, line_end.size);
    if (records[i].size > 0) put(records[i].bytes, records[i].size);
    if (i == first_prompt) {
      /* The whole input, as the calculator reads a regular file: full blocks until the one
         that comes short holds the last line, both values and the pause's reply. */
      char block[132];
      while (read(0, block, sizeof block) == (ssize_t)sizeof block) continue;
    }
  }
  put(line_end.bytes, line_end.size); /* the pause ends the open line */
  put(pause_message.bytes, pause_message.size);
  put(line_end.bytes, line_end.size); /* the end of the run ends the pause's line */
  return 0;
}
