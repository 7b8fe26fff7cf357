// first-frame X Y RRGGBB TOLERANCE COMMAND...: starts COMMAND and waits, on
// the X server's damage reports, until the screen pixel at (X, Y) has the
// colour RRGGBB (within TOLERANCE, summed over the channels). Prints the
// time from exec to that frame and the command's peak resident memory, then
// ends it.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Uses the monotonic clock, so a change to the wall clock during the wait does not change the
// measured time.
double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Sums the absolute differences of the three bytes: pixel 0x0AC81E against colour 0x0AC820 gives 0
// + 0 + 2 = 2. A failed read gives 1 << 20, larger than the greatest real distance of 3 x 255 =
// 765.
int Distance(xcb_connection_t* connection, xcb_window_t root, int x, int y, unsigned colour) {
    auto* reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(x), std::int16_t(y), 1, 1, ~0U),
        nullptr);
    if (!reply) return 1 << 20;
    unsigned pixel = 0;
    // The shifts below take bits 16 to 23, 8 to 15 and 0 to 7 of these four bytes as the RR, GG
    // and BB of the colour argument.
    std::memcpy(&pixel, xcb_get_image_data(reply), 4);
    std::free(reply);
    int distance = 0;
    for (int shift : {16, 8, 0}) distance += std::abs(int((pixel >> shift) & 0xFF) - int((colour >> shift) & 0xFF));
    return distance;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: first-frame X Y RRGGBB TOLERANCE COMMAND...\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned colour = unsigned(std::stoul(argv[3], nullptr, 16));
    const int tolerance = std::atoi(argv[4]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) return 2;
    // The damage extension needs its version agreed before a damage object is made; only the
    // reply's memory is freed.
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    // At the non-empty level the server reports once when the damage goes from empty to non-empty,
    // so each report has to be followed by a subtract for the next one to come.
    xcb_damage_create(connection, damage, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection);
    // Where the pixel already matches, the first damage would end the wait at once, so the run is
    // refused before the command starts.
    if (Distance(connection, root, x, y, colour) <= tolerance) {
        std::fprintf(stderr, "the screen already shows that colour\n");
        return 2;
    }

    // The start is taken before fork, so the time includes starting the process and exec.
    const double start = Seconds();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[5], argv + 5);
        // Where exec fails, the child ends with 127 and no frame comes, so the parent reports a
        // timeout after 20 s.
        _exit(127);
    }
    double frame = -1;
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    // poll waits at most 100 ms, so the 20 s limit is checked even while no events arrive.
    while (frame < 0 && Seconds() - start < 20) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            poll(&descriptor, 1, 100);
            continue;
        }
        // Masking 0x7F matches events sent by SendEvent as well; the extension's events are
        // numbered from its first_event.
        const bool damaged = (event->response_type & 0x7F) == damageExtension->first_event + XCB_DAMAGE_NOTIFY;
        std::free(event);
        if (!damaged) continue;
        xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
        if (Distance(connection, root, x, y, colour) <= tolerance) frame = Seconds();
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    // wait4 reaps the ended command and fills its resource use; ru_maxrss is its peak resident
    // size in KiB on Linux.
    wait4(child, &status, 0, &usage);
    xcb_disconnect(connection);
    if (frame < 0) {
        std::fprintf(stderr, "no frame with that colour within 20 s\n");
        return 1;
    }
    std::printf("{\"first_frame_ms\": %.3f, \"peak_rss_kib\": %ld}\n", (frame - start) * 1000.0, usage.ru_maxrss);
    return 0;
}
