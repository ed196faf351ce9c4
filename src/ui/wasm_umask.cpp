// WebAssembly's file layer starts every process with a umask of 0777, under which each new file
// would get no permissions at all. Before main, take the umask of the Node process that runs the
// program (the usual 022 in a browser), so that new files get the modes they get natively.

#include <emscripten.h>
#include <sys/stat.h>

namespace zolta::ui {
namespace {

struct HostUmask {
    HostUmask() {
        const int mask =
            ::emscripten_run_script_int("typeof process == 'object' ? process.umask() : 0o22");
        ::umask(static_cast<mode_t>(mask));
    }
};
const HostUmask kHostUmask;

}  // namespace
}  // namespace zolta::ui
