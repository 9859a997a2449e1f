// Runs a program the way a user would (no shell), for end-to-end tests: arguments, changes to
// the environment, a working directory and standard input in; standard output, standard error
// and the exit status out.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

/// What a program is run with. Only `program` is required.
struct Command {
  /// A path, or a name looked up in PATH.
  std::string program;
  /// The arguments after the program name.
  std::vector<std::string> arguments;
  /// Changes to the inherited environment: a value sets the variable, std::nullopt removes it.
  std::map<std::string, std::optional<std::string>> environment;
  /// Where the program runs; empty: the test's own working directory.
  std::string workingDirectory;
  /// Text on its standard input; std::nullopt: standard input is /dev/null.
  std::optional<std::string> input;
  /// A program still running after this long is killed and reported as `timedOut`.
  std::chrono::milliseconds timeout{60'000};
};

/// What the program did.
struct ProcessResult {
  /// The exit status; -1 when the program ended by a signal (see `signal`).
  int status = -1;
  /// The signal that ended the program, or 0.
  int signal = 0;
  bool timedOut = false;
  std::string out, err;
};

namespace detail {

inline void check(int result, const char* what) {
  if (result != 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(result));
}

/// Closes its descriptors on every way out.
struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() {
    if (::pipe2(fds, O_CLOEXEC) != 0) check(errno, "pipe2");
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    closeEnd(0);
    closeEnd(1);
  }
  void closeEnd(int end) {
    if (fds[end] >= 0) ::close(fds[end]);
    fds[end] = -1;
  }
};

inline std::vector<std::string> environmentFor(const Command& command) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : command.environment) {
    if (value.has_value()) {
      variables[name] = *value;
    } else {
      variables.erase(name);
    }
  }
  std::vector<std::string> entries;
  entries.reserve(variables.size());
  for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
  return entries;
}

}  // namespace detail

/// Runs `command` to its end and returns what it printed and its status. Output and input
/// are moved concurrently, so a program writing much to both streams cannot block. Throws
/// std::runtime_error when the program cannot be started at all.
inline ProcessResult runProcess(const Command& command) {
  // A program that exits without reading its input must not kill the test with SIGPIPE;
  // the child gets the default action back below.
  ::signal(SIGPIPE, SIG_IGN);

  detail::Pipe out, err, in;
  posix_spawn_file_actions_t actions;
  detail::check(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
  posix_spawnattr_t attributes;
  detail::check(posix_spawnattr_init(&attributes), "posix_spawnattr_init");
  struct Cleanup {
    posix_spawn_file_actions_t* actions;
    posix_spawnattr_t* attributes;
    ~Cleanup() {
      posix_spawn_file_actions_destroy(actions);
      posix_spawnattr_destroy(attributes);
    }
  } cleanup{&actions, &attributes};

  if (command.input.has_value()) {
    detail::check(posix_spawn_file_actions_adddup2(&actions, in.fds[0], STDIN_FILENO), "dup2");
  } else {
    detail::check(
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0),
        "open /dev/null");
  }
  detail::check(posix_spawn_file_actions_adddup2(&actions, out.fds[1], STDOUT_FILENO), "dup2");
  detail::check(posix_spawn_file_actions_adddup2(&actions, err.fds[1], STDERR_FILENO), "dup2");
  if (!command.workingDirectory.empty()) {
    detail::check(
        posix_spawn_file_actions_addchdir_np(&actions, command.workingDirectory.c_str()),
        "chdir");
  }

  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigset_t none;
  sigemptyset(&none);
  detail::check(posix_spawnattr_setsigdefault(&attributes, &defaults), "setsigdefault");
  detail::check(posix_spawnattr_setsigmask(&attributes, &none), "setsigmask");
  detail::check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF |
                                                          POSIX_SPAWN_SETSIGMASK),
                "setflags");

  std::vector<std::string> argumentTexts;
  argumentTexts.push_back(command.program);
  argumentTexts.insert(argumentTexts.end(), command.arguments.begin(), command.arguments.end());
  std::vector<char*> argv;
  for (std::string& text : argumentTexts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> environmentTexts = detail::environmentFor(command);
  std::vector<char*> envp;
  for (std::string& text : environmentTexts) envp.push_back(text.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  detail::check(posix_spawnp(&pid, command.program.c_str(), &actions, &attributes, argv.data(),
                             envp.data()),
                ("cannot start " + command.program).c_str());
  out.closeEnd(1);
  err.closeEnd(1);
  in.closeEnd(0);
  if (!command.input.has_value()) {
    in.closeEnd(1);
  } else {
    // A blocking write of a large input would wait for the program while the program
    // waits for us to read its output.
    ::fcntl(in.fds[1], F_SETFL, ::fcntl(in.fds[1], F_GETFL) | O_NONBLOCK);
  }

  ProcessResult result;
  std::size_t written = 0;
  const auto deadline = std::chrono::steady_clock::now() + command.timeout;
  char buffer[65536];
  while (out.fds[0] >= 0 || err.fds[0] >= 0) {
    std::vector<pollfd> watched;
    if (out.fds[0] >= 0) watched.push_back({out.fds[0], POLLIN, 0});
    if (err.fds[0] >= 0) watched.push_back({err.fds[0], POLLIN, 0});
    if (in.fds[1] >= 0) watched.push_back({in.fds[1], POLLOUT, 0});
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      result.timedOut = true;
      break;
    }
    const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      ::kill(pid, SIGKILL);
      break;
    }
    for (const pollfd& entry : watched) {
      if (entry.revents == 0) continue;
      if (entry.fd == in.fds[1]) {
        const std::string& text = *command.input;
        const ssize_t n = ::write(entry.fd, text.data() + written, text.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
        if (n < 0 && errno != EINTR && errno != EAGAIN) written = text.size();  // reader gone
        if (written == text.size()) in.closeEnd(1);
        continue;
      }
      const ssize_t n = ::read(entry.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      std::string& sink = entry.fd == out.fds[0] ? result.out : result.err;
      if (n > 0) {
        sink.append(buffer, static_cast<std::size_t>(n));
      } else {
        (entry.fd == out.fds[0] ? out : err).closeEnd(0);
      }
    }
  }
  // With empty input there is nothing to poll for; close so the program sees its end.
  in.closeEnd(1);

  int waitStatus = 0;
  while (::waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  if (WIFEXITED(waitStatus)) {
    result.status = WEXITSTATUS(waitStatus);
  } else if (WIFSIGNALED(waitStatus)) {
    result.signal = WTERMSIG(waitStatus);
  }
  return result;
}

}  // namespace test_support
