/* The least a process can do to give the bytes of one redirected session whose values
   make the result 1.437061E-09: classify the standard handles, set the signal dispositions
   and unblock SIGFPE as the calculator must, read the input in the calculator's blocks of
   132 bytes, and write the same bytes with the same write calls. The whole-process
   benchmark measures the calculator against it on every session. */
#include <signal.h>
#include <stddef.h>
#include <sys/stat.h>
#include <unistd.h>

#include "minimal_session.h"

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

static void read_input(void) {
  char block[132];
  while (read(0, block, sizeof block) == (ssize_t)sizeof block) continue;
}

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

  write_session(put, read_input);
  return 0;
}
