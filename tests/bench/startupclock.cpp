// Starts a program on the X display and times its start from outside it:
//
//   startupclock PROGRAM [ARGS...]
//
// prints one line, "map MS frame MS cpu MS cpuall MS rss KIB pss KIB svgicon yes|no":
// the time from just before the program is started to its first top-level
// window mapped, and to the first drawing into that window (the X Damage
// extension reports it); the processor time that the program (all its threads)
// spent until that first drawing, and until one second after the map; then its
// resident and proportional set size and whether Qt's SVG icon engine is loaded
// in it. The program is then ended. Needs a display without a compositor or other clients
// that map windows (scripts/bench.sh --startup starts one under Xvfb).

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec time {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/** The processor time of all threads of the process so far, in ms, or -1. */
double cpuMs(clockid_t clock)
{
    timespec time {};
    if (clock_gettime(clock, &time) != 0)
        return -1;
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/** The value of a "Name: N kB" line of a /proc file, or -1. */
long procField(const std::string &path, const std::string &name)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(name + ":", 0) == 0)
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
    return -1;
}

bool mapsHold(pid_t pid, const std::string &library)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(file, line)) {
        if (line.find(library) != std::string::npos)
            return true;
    }
    return false;
}

[[noreturn]] void die(const char *message)
{
    std::fprintf(stderr, "startupclock: %s\n", message);
    std::exit(2);
}

// The next X event; gives up when the program ends before it comes.
xcb_generic_event_t *nextEvent(xcb_connection_t *connection, pid_t pid)
{
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            return event;
        if (xcb_connection_has_error(connection))
            die("the X connection ended");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            die("the program ended before its window was drawn");
        pollfd wait { xcb_get_file_descriptor(connection), POLLIN, 0 };
        poll(&wait, 1, 100);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        die("usage: startupclock PROGRAM [ARGS...]");
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        die("no X display");
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        die("the X display has no Damage extension");
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(connection);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0)
        die("cannot fork");
    if (pid == 0) {
        // The program's own output (Qt's warnings) would mix with the table.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    clockid_t cpuClock {};
    if (clock_getcpuclockid(pid, &cpuClock) != 0)
        die("cannot read the program's processor time");

    // Every new top-level window gets a damage record at once, before the program
    // can map it and draw, so that its first drawing is never missed.
    double mapped = -1;
    double drawn = -1;
    double cpuToFrame = -1;
    xcb_window_t window = XCB_NONE;
    while (drawn < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            nextEvent(connection, pid), &std::free);
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
            mapped = nowMs();
            window = reinterpret_cast<xcb_map_notify_event_t *>(event.get())->window;
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped >= 0) {
            if (reinterpret_cast<xcb_damage_notify_event_t *>(event.get())->drawable == window) {
                drawn = nowMs();
                cpuToFrame = cpuMs(cpuClock);
            }
        }
    }

    const double settled = mapped + 1000;
    while (nowMs() < settled)
        usleep(10000);
    const double cpuAll = cpuMs(cpuClock);
    const std::string proc = "/proc/" + std::to_string(pid);
    const long rss = procField(proc + "/status", "VmRSS");
    const long pss = procField(proc + "/smaps_rollup", "Pss");
    const bool svgIcon = mapsHold(pid, "libqsvgicon");
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(connection);
    std::printf("map %.1f frame %.1f cpu %.1f cpuall %.1f rss %ld pss %ld svgicon %s\n",
        mapped - start, drawn - start, cpuToFrame, cpuAll, rss, pss, svgIcon ? "yes" : "no");
    return 0;
}
