/* The least a process can do to give the bytes of one redirected session with the input
   "1\n1\n\n": classify the standard handles, set the two signal dispositions, read the
   input once and write the same bytes with the same write calls as the calculator. The
   whole-process benchmark measures the calculator against it. */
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
  struct sigaction trap = {0};
  trap.sa_sigaction = on_sigfpe;
  trap.sa_flags = SA_SIGINFO;
  sigaction(SIGFPE, &trap, NULL);

  for (size_t i = 0; i < sizeof records / sizeof records[0]; ++i) {
    if (i > 0) put(line_end.bytes, line_end.size);
    if (records[i].size > 0) put(records[i].bytes, records[i].size);
    if (i == first_prompt) {
      /* One read brings the whole session's input: both values and the pause's reply. */
      char input[132];
      ssize_t count = read(0, input, sizeof input);
      (void)count;
    }
  }
  put(line_end.bytes, line_end.size); /* the pause ends the open line */
  put(pause_message.bytes, pause_message.size);
  put(line_end.bytes, line_end.size); /* the end of the run ends the pause's line */
  return 0;
}
