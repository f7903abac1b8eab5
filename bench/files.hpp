// What the benchmark drivers share about files: a file's bytes, and a program beside the
// running one.
#pragma once

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace coulomb::bench {

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The path of `name` in the directory of the running program, or `name` itself when that
// directory cannot be read.
inline std::string beside_this_program(const std::string& name) {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return name;
  const std::string path(self, std::size_t(length));
  return path.substr(0, path.rfind('/') + 1) + name;
}

}  // namespace coulomb::bench
