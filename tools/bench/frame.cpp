// Starts a program and watches it from outside, as the player sees it: the
// time from the fork until its whole first frame is on the X display, its
// peak memory once its start-up's late work is done, and, when asked, how
// often it wakes while nothing happens.
//
// Usage: zandore-bench-frame SETTLE_MS IDLE_MS PROGRAM [ARG...]
//   SETTLE_MS  how long after the first frame the memory is read
//   IDLE_MS    how long after that its wake-ups are counted (0: not at all)
// Prints key=value lines: first_frame_ms, peak_rss_mb, cpu_ms (user and
// system time up to the memory reading) and, with IDLE_MS, wakeups_per_s and
// idle_cpu_ms_per_s. The X server's root must be black (Xvfb -br): a window
// counts as painted once the places sampled no longer show the root through
// it, for Qt leaves a new window's background to show what lay beneath until
// it puts its first frame, whole, on the display.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The mapped top-level window that the process `pid` made, if any.
xcb_window_t windowOf(xcb_connection_t* c, xcb_window_t root, xcb_atom_t pidAtom, pid_t pid)
{
    xcb_window_t found = XCB_NONE;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return found;
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i) {
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(c, xcb_get_property(c, 0, kids[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (p && xcb_get_property_value_length(p) == 4 && *static_cast<uint32_t*>(xcb_get_property_value(p)) == uint32_t(pid)) {
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE)
                found = kids[i];
            std::free(a);
        }
        std::free(p);
    }
    std::free(tree);
    return found;
}

uint32_t pixel(xcb_connection_t* c, xcb_window_t w, int x, int y)
{
    xcb_get_image_reply_t* img = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, int16_t(x), int16_t(y), 1, 1, ~0u), nullptr);
    uint32_t v = 0;
    if (img && xcb_get_image_data_length(img) >= 4)
        std::memcpy(&v, xcb_get_image_data(img), 4);
    std::free(img);
    return v & 0xffffff;
}

// Painted when the menu bar, the middle and both bottom corners all show
// something other than the black root.
bool painted(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g)
        return false;
    const int width = g->width, height = g->height;
    std::free(g);
    const int places[][2] = {{width / 2, 3}, {width / 2, height / 2}, {2, height - 3}, {width - 3, height - 3}};
    for (const auto& p : places)
        if (pixel(c, w, p[0], p[1]) == 0)
            return false;
    return true;
}

// A line of /proc/PID/status as a number ("VmHWM:  40960 kB" gives 40960).
long statusValue(const std::string& path, const char* key)
{
    std::ifstream in(path);
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return 0;
}

// Context switches of every thread of `pid` that gave up the processor:
// each one is a wake-up once it runs again.
long wakeups(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long sum = 0;
    if (DIR* d = opendir(tasks.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                sum += statusValue(tasks + "/" + e->d_name + "/status", "voluntary_ctxt_switches");
        closedir(d);
    }
    return sum;
}

// User and system time of `pid` so far, in ms.
double cpuMs(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = all.rfind(')');
    if (close == std::string::npos)
        return 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    const char* p = all.c_str() + close + 2;
    long utime = 0, stime = 0;
    for (int field = 3; field <= 15 && *p; ++field) {
        if (field == 14)
            utime = std::atol(p);
        if (field == 15)
            stime = std::atol(p);
        p = std::strchr(p, ' ');
        if (!p)
            break;
        ++p;
    }
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SETTLE_MS IDLE_MS PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    const int idleMs = std::atoi(argv[2]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");

    const Clock::time_point forked = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    double frameMs = -1;
    while (msSince(forked) < 20'000) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before its first frame\n");
            return 1;
        }
        const xcb_window_t w = windowOf(c, root, pidAtom, child);
        if (w != XCB_NONE && painted(c, w)) {
            frameMs = msSince(forked);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    int rc = 0;
    if (frameMs < 0) {
        std::fprintf(stderr, "no frame within 20 s\n");
        rc = 1;
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        const std::string status = "/proc/" + std::to_string(child) + "/status";
        std::printf("first_frame_ms=%.1f\npeak_rss_mb=%.1f\ncpu_ms=%.0f\n", frameMs,
                    double(statusValue(status, "VmHWM")) / 1024.0, cpuMs(child));
        if (idleMs > 0) {
            const long before = wakeups(child);
            const double cpuBefore = cpuMs(child);
            std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
            std::printf("wakeups_per_s=%.2f\nidle_cpu_ms_per_s=%.2f\n", double(wakeups(child) - before) * 1000.0 / idleMs,
                        (cpuMs(child) - cpuBefore) * 1000.0 / idleMs);
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return rc;
}
