// window_clock: starts a program on the X display in $DISPLAY and times, from the outside, how
// long its windows take to appear.
//
//   window_clock [--caption TEXT] [--press X,Y]... [--open X,Y [--expect TEXT]]... -- PROGRAM ARGS
//
// The clock starts just before the program is spawned. A window counts as shown when the X
// server reports it mapped (MapNotify on the root window: with no window manager a mapped
// top-level is viewable at once), and as painted when the server first reports damage inside it.
// The program's windows are told apart from others by their _NET_WM_PID property, and the window
// under test by its caption. Resident memory and the CPU time used so far are read from /proc at
// the moment of the map.
//
// Once the first window is shown and the program has settled, each --press clicks at X,Y inside
// it, and each --open clicks and times the click until a new window appears (none is a valid
// answer: the button may be disabled). Clicks go through the XTEST extension, so the program sees
// real pointer events. One line is printed per measurement:
//
//   window caption="..." shown_ms=... painted_ms=... cpu_ms=... rss_kib=... webengine=0|1
//   open caption="..." shown_ms=... painted_ms=...     (or: open none)
//   settled rss_kib=... webengine=0|1
//
// A poller of its own, not `xdotool search --sync`: xdotool polls every half second and starts
// a new process per query, which is far coarser than the differences measured here.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kStartTimeout = 60s;
constexpr auto kOpenTimeout = 1500ms;
constexpr auto kPaintTimeout = 1s;
constexpr auto kSettle = 400ms;
constexpr auto kPointerRest = 120ms;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Point {
  int x = 0;
  int y = 0;
};

struct Step {
  enum class Kind { kPress, kOpen } kind;
  Point at;
  std::string expect;
};

struct Options {
  std::string caption;
  std::vector<Step> steps;
  std::vector<char*> program;
};

[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr,
               "window_clock: %s\nusage: window_clock [--caption TEXT] [--press X,Y]... "
               "[--open X,Y [--expect TEXT]]... -- PROGRAM ARGS\n",
               why);
  std::exit(2);
}

Point ParsePoint(const char* text) {
  Point point;
  if (std::sscanf(text, "%d,%d", &point.x, &point.y) != 2) Usage("a point is written X,Y");
  return point;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) Usage("an option lacks its value");
    const char* value = argv[++i];
    if (flag == "--caption") {
      options.caption = value;
    } else if (flag == "--press") {
      options.steps.push_back({Step::Kind::kPress, ParsePoint(value), {}});
    } else if (flag == "--open") {
      options.steps.push_back({Step::Kind::kOpen, ParsePoint(value), {}});
    } else if (flag == "--expect" && !options.steps.empty() &&
               options.steps.back().kind == Step::Kind::kOpen) {
      options.steps.back().expect = value;
    } else {
      Usage("unknown option");
    }
  }
  for (++i; i < argc; ++i) options.program.push_back(argv[i]);
  if (options.program.empty()) Usage("no program given");
  options.program.push_back(nullptr);
  return options;
}

// Resident set and whether any Qt WebEngine library is mapped, both from /proc.
long ResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// CPU time consumed so far by all the process's threads, from the scheduler's own accounting
// (nanoseconds, unlike the clock ticks of /proc/PID/stat). Less disturbed than wall time by other
// work on the machine.
double CpuMilliseconds(pid_t pid) {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  double nanoseconds = 0;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double running = 0;
    if (schedstat >> running) nanoseconds += running;
  }
  return nanoseconds / 1e6;
}

bool MapsWebEngine(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("libQt6WebEngine") != std::string::npos) return true;
  }
  return false;
}

class Program {
 public:
  explicit Program(std::vector<char*>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    started_ = Clock::now();
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(std::string("cannot start ") + argv[0]);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  ~Program() {
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(10ms);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }

 private:
  pid_t pid_ = 0;
  Clock::time_point started_;
};

struct Rectangle {
  int x, y, width, height;
  bool Intersects(const xcb_rectangle_t& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height &&
           y < other.y + other.height;
  }
};

struct Shown {
  xcb_window_t window = XCB_NONE;
  std::string caption;
  Rectangle area{};
  Clock::time_point mapped;
  std::optional<Clock::time_point> painted;
  long residentKib = -1;
  double cpuMs = 0;
  bool webEngine = false;
};

class Display {
 public:
  Display() : connection_(xcb_connect(nullptr, nullptr)) {
    if (const int error = xcb_connection_has_error(connection_)) {
      throw std::runtime_error("cannot connect to the X display (xcb error " +
                               std::to_string(error) + ")");
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    pidAtom_ = Atom("_NET_WM_PID");
    nameAtom_ = Atom("_NET_WM_NAME");
    utf8Atom_ = Atom("UTF8_STRING");
    StartDamageReports();
    xcb_flush(connection_);
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() { xcb_disconnect(connection_); }

  // Waits for a window of `pid`, not yet in `known`, whose caption contains `caption`.
  std::optional<Shown> WaitForWindow(pid_t pid, const std::string& caption,
                                     std::set<xcb_window_t>& known, Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (auto event = NextEvent(deadline)) {
      const auto now = Clock::now();
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
      if (map->override_redirect || known.contains(map->window)) continue;
      if (WindowPid(map->window) != pid) continue;
      Shown shown;
      shown.window = map->window;
      shown.caption = Caption(map->window);
      shown.area = Area(map->window);
      shown.mapped = now;
      if (shown.caption.find(caption) == std::string::npos) continue;
      shown.residentKib = ResidentKib(pid);
      shown.cpuMs = CpuMilliseconds(pid);
      shown.webEngine = MapsWebEngine(pid);
      known.insert(map->window);
      WaitForPaint(shown);
      return shown;
    }
    return std::nullopt;
  }

  // Moves the pointer to `at` inside `window` and clicks the left button; returns when the
  // release is sent, which is when a push button acts.
  Clock::time_point Click(xcb_window_t window, Point at) {
    const uint32_t onTop[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, onTop);
    const Rectangle area = Area(window);
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(area.x + at.x), static_cast<int16_t>(area.y + at.y),
                        0);
    xcb_flush(connection_);
    std::this_thread::sleep_for(kPointerRest);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    std::this_thread::sleep_for(kPointerRest);
    Drain();
    const auto released = Clock::now();
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    return released;
  }

  void Drain() {
    while (auto* event = xcb_poll_for_event(connection_)) std::free(event);
  }

 private:
  using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

  void StartDamageReports() {
    const auto* extension = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (extension == nullptr || !extension->present) return;
    std::free(xcb_damage_query_version_reply(connection_,
                                             xcb_damage_query_version(connection_, 1, 1), nullptr));
    damageEvent_ = extension->first_event + XCB_DAMAGE_NOTIFY;
    xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  }

  // After the map, the first damage reported inside the window is the program's first drawing.
  void WaitForPaint(Shown& shown) {
    if (damageEvent_ < 0) return;
    const auto deadline = Clock::now() + kPaintTimeout;
    while (auto event = NextEvent(deadline)) {
      if ((event->response_type & 0x7f) != damageEvent_) continue;
      const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
      xcb_rectangle_t area = damage->area;
      area.x += damage->geometry.x;
      area.y += damage->geometry.y;
      if (shown.area.Intersects(area)) {
        shown.painted = Clock::now();
        return;
      }
    }
  }

  // The next event, or none once the deadline has passed.
  Event NextEvent(Clock::time_point deadline) {
    for (;;) {
      if (auto* event = xcb_poll_for_event(connection_)) return Event(event, &std::free);
      if (xcb_connection_has_error(connection_)) throw std::runtime_error("X connection lost");
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left <= 0ms) return Event(nullptr, &std::free);
      pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&descriptor, 1, static_cast<int>(left.count()));
    }
  }

  xcb_atom_t Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
  }

  std::string Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr);
    std::string value;
    if (reply != nullptr) {
      value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                   static_cast<size_t>(xcb_get_property_value_length(reply)));
    }
    std::free(reply);
    return value;
  }

  pid_t WindowPid(xcb_window_t window) {
    const std::string value = Property(window, pidAtom_, XCB_ATOM_CARDINAL);
    uint32_t pid = 0;
    if (value.size() == sizeof pid) std::memcpy(&pid, value.data(), sizeof pid);
    return static_cast<pid_t>(pid);
  }

  std::string Caption(xcb_window_t window) {
    std::string caption = Property(window, nameAtom_, utf8Atom_);
    return caption.empty() ? Property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : caption;
  }

  // With no window manager a top-level window's geometry is in root coordinates.
  Rectangle Area(xcb_window_t window) {
    auto* reply =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    Rectangle area{};
    if (reply != nullptr) area = {reply->x, reply->y, reply->width, reply->height};
    std::free(reply);
    return area;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_NONE;
  xcb_atom_t pidAtom_ = XCB_NONE;
  xcb_atom_t nameAtom_ = XCB_NONE;
  xcb_atom_t utf8Atom_ = XCB_NONE;
  int damageEvent_ = -1;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? '\'' : c;
  return quoted + '"';
}

std::string Milliseconds(Clock::time_point from, std::optional<Clock::time_point> to) {
  char text[32] = "nan";
  if (to) std::snprintf(text, sizeof text, "%.3f", MillisecondsBetween(from, *to));
  return text;
}

int Run(Options& options) {
  Display display;
  std::set<xcb_window_t> known;
  Program program(options.program);
  const auto first = display.WaitForWindow(program.pid(), options.caption, known, kStartTimeout);
  if (!first) {
    std::fprintf(stderr, "window_clock: no window of %s appeared\n", options.program[0]);
    return 1;
  }
  std::printf("window caption=%s shown_ms=%s painted_ms=%s cpu_ms=%.3f rss_kib=%ld webengine=%d\n",
              Quoted(first->caption).c_str(),
              Milliseconds(program.started(), first->mapped).c_str(),
              Milliseconds(program.started(), first->painted).c_str(), first->cpuMs,
              first->residentKib, first->webEngine ? 1 : 0);
  if (options.steps.empty()) return 0;

  std::this_thread::sleep_for(kSettle);
  for (const Step& step : options.steps) {
    display.Drain();
    const auto clicked = display.Click(first->window, step.at);
    if (step.kind == Step::Kind::kPress) {
      std::this_thread::sleep_for(kSettle);
      continue;
    }
    const auto opened = display.WaitForWindow(program.pid(), step.expect, known, kOpenTimeout);
    if (opened) {
      std::printf("open caption=%s shown_ms=%s painted_ms=%s\n", Quoted(opened->caption).c_str(),
                  Milliseconds(clicked, opened->mapped).c_str(),
                  Milliseconds(clicked, opened->painted).c_str());
    } else {
      std::printf("open none\n");
    }
    std::this_thread::sleep_for(kSettle);
  }
  std::printf("settled rss_kib=%ld webengine=%d\n", ResidentKib(program.pid()),
              MapsWebEngine(program.pid()) ? 1 : 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window_clock: %s\n", error.what());
    return 1;
  }
}
