// Preloaded into the program by the first-frame test: the first time the
// program puts an image to the X server, the request is sent and waited for,
// and the program stops itself (SIGSTOP), so that the screen can be read
// exactly as that one image left it. The test then lets the program go on.
#include <dlfcn.h>
#include <signal.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<bool> stopped{false};

// Sends what is queued and waits for the server to have handled it.
void SyncAndStop(xcb_connection_t* connection) {
    if (stopped.exchange(true)) return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    raise(SIGSTOP);
}

// The library's own function: the toolkit's platform plugin loads the
// library itself, out of this preloaded one's sight, so it is asked by name.
template <typename Function>
Function Next(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) handle = dlopen(library, RTLD_NOW);
    return reinterpret_cast<Function>(handle ? dlsym(handle, name) : nullptr);
}

}  // namespace

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
                                    uint8_t depth, uint8_t format, uint8_t send_event, xcb_shm_seg_t shmseg,
                                    uint32_t offset) {
    using Put = decltype(&xcb_shm_put_image);
    static const Put next = Next<Put>("libxcb-shm.so.0", "xcb_shm_put_image");
    const xcb_void_cookie_t cookie = next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width,
                                          src_height, dst_x, dst_y, depth, format, send_event, shmseg, offset);
    SyncAndStop(c);
    return cookie;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad,
                                uint8_t depth, uint32_t data_len, const uint8_t* data) {
    using Put = decltype(&xcb_put_image);
    static const Put next = Next<Put>("libxcb.so.1", "xcb_put_image");
    const xcb_void_cookie_t cookie =
        next(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
    SyncAndStop(c);
    return cookie;
}

}  // extern "C"
