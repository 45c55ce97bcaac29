// Times a program from its exec to its first mapped window, then reads its resident memory and
// the CPU it uses while it sits idle. Runs under an X server of its own (scripts/with-xserver.sh).
//
//   tarvel_fensteruhr [--nur-start] PROGRAM [ARGS...]
//
// Prints one line: start_ms=… rss_kb=… idle_ms=…, then ends the program; with --nur-start only
// start_ms=…, at once.
// The watcher asks the server for every map of a top-level window (SubstructureNotify on the root)
// before it starts the program, so the first MapNotify is exactly the moment the window is
// mapped, with no polling in between. Both programs it compares are measured the same way.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {
using Uhr = std::chrono::steady_clock;

constexpr auto Speicher_nach = std::chrono::seconds(2);  // after mapping: memory read here
constexpr auto Leerlauf = std::chrono::seconds(5);       // then CPU over this idle span
constexpr int Hoechstens_ms = 30000;                     // for the window to appear

[[noreturn]] void Fehler(const std::string& Text) {
    std::fprintf(stderr, "fensteruhr: %s\n", Text.c_str());
    std::exit(1);
}

// VmRSS in kB from /proc/PID/status.
long Resident_kb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string Zeile; std::getline(f, Zeile);)
        if (Zeile.rfind("VmRSS:", 0) == 0) return std::stol(Zeile.substr(6));
    Fehler("no VmRSS for process " + std::to_string(pid));
}

// utime + stime in clock ticks from /proc/PID/stat (fields 14 and 15; the name in field 2 may
// contain spaces, so count from its closing parenthesis).
long long Prozess_ticks(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string Text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::istringstream Rest(Text.substr(Text.rfind(')') + 2));
    std::string Feld;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 13; ++i) Rest >> Feld;
    Rest >> utime >> stime;
    return utime + stime;
}

double ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

int main(int argc, char* argv[]) {
    const bool Nur_Start = argc > 1 && std::string(argv[1]) == "--nur-start";
    if (Nur_Start) --argc, ++argv;
    if (argc < 2) Fehler("usage: tarvel_fensteruhr [--nur-start] PROGRAM [ARGS...]");

    xcb_connection_t* X = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(X)) Fehler("cannot connect to the X server");
    const xcb_window_t Wurzel = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
    const uint32_t Maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the selection is in force before the program starts.
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> e{
            xcb_request_check(X, xcb_change_window_attributes_checked(X, Wurzel, XCB_CW_EVENT_MASK, &Maske)),
            &std::free})
        Fehler("cannot watch the root window");

    pid_t pid = 0;
    const Uhr::time_point Start = Uhr::now();
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) Fehler(std::string("cannot start ") + argv[1]);

    // Wait for the first top-level window to be mapped.
    Uhr::time_point Gezeigt{};
    pollfd p{xcb_get_file_descriptor(X), POLLIN, 0};
    while (Gezeigt == Uhr::time_point{}) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(X)) {
            const bool Karte = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                               reinterpret_cast<xcb_map_notify_event_t*>(e)->event == Wurzel;
            std::free(e);
            if (Karte) {
                Gezeigt = Uhr::now();
                break;
            }
        }
        if (Gezeigt != Uhr::time_point{}) break;
        if (xcb_connection_has_error(X)) Fehler("lost the X server");
        if (waitpid(pid, nullptr, WNOHANG) == pid) Fehler(std::string(argv[1]) + " ended before it showed a window");
        if (ms(Uhr::now() - Start) > Hoechstens_ms) {
            kill(pid, SIGKILL);
            Fehler(std::string(argv[1]) + " showed no window");
        }
        poll(&p, 1, 100);
    }
    xcb_disconnect(X);
    if (Nur_Start) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::printf("start_ms=%.1f\n", ms(Gezeigt - Start));
        return 0;
    }

    std::this_thread::sleep_until(Gezeigt + Speicher_nach);
    const long rss = Resident_kb(pid);
    const long long Ticks_vorher = Prozess_ticks(pid);
    std::this_thread::sleep_for(Leerlauf);
    const long long Ticks = Prozess_ticks(pid) - Ticks_vorher;

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("start_ms=%.1f rss_kb=%ld idle_ms=%lld\n", ms(Gezeigt - Start), rss,
                Ticks * 1000 / sysconf(_SC_CLK_TCK));
    return 0;
}
