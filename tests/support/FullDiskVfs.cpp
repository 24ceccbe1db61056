/*
 * Wraps SQLite's default VFS in one that can refuse to let files grow. Opening a file places the
 * real file behind a small shim, and the shim's methods pass calls on to it; writes, truncations
 * and size hints first go through a check of the resulting length. The full flag, the refusal
 * count and the wrapped VFS are globals shared by all files, so one layer can exist at a time.
 */
#include "tests/support/FullDiskVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace testsupport {
namespace {

std::atomic<bool> g_full{false};
std::atomic<int> g_refused{0};
sqlite3_vfs* g_base = nullptr;
sqlite3_vfs g_vfs{};
sqlite3_io_methods g_methods{};

// SQLite handles this as a plain sqlite3_file, so base has to stay the first member. The real
// file's own bytes follow directly after the struct, and real points at them.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

// Whether a file would have to grow to `end` bytes while the disk is full.
bool refuse(sqlite3_file* f, sqlite3_int64 end) {
    if (!g_full) return false;
    sqlite3_int64 size = 0;
    // If the size cannot be read, the call goes on to the real file, which reports its own error.
    if (real(f)->pMethods->xFileSize(real(f), &size) != SQLITE_OK) return false;
    // With a file of 4096 bytes, writing 4096 bytes at 0 ends at 4096 and passes, while the same
    // write at 4096 would end at 8192 and is refused.
    if (end <= size) return false;
    ++g_refused;
    return true;
}

int shimClose(sqlite3_file* f) {
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int shimRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), p, n, at); }
int shimWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (refuse(f, at + n)) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), p, n, at);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (refuse(f, size)) return SQLITE_FULL;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int shimSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int shimLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int shimUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int shimCheckReserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int shimFileControl(sqlite3_file* f, int op, void* arg) {
    // The size hint grows a file ahead of writing it.
    if (op == SQLITE_FCNTL_SIZE_HINT && refuse(f, *static_cast<sqlite3_int64*>(arg))) return SQLITE_FULL;
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int shimSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int shimDevice(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int shimShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); }
void shimShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int shimShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int shimFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return real(f)->pMethods->xFetch(real(f), at, n, p); }
int shimUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // Zeroed so that pMethods reads as null if the real open fails before setting it.
    std::memset(shim->real, 0, static_cast<std::size_t>(g_base->szOsFile));
    const int rc = g_base->xOpen(g_base, name, shim->real, flags, outFlags);
    // SQLite calls xClose after a failed open when pMethods is set, so the shim has methods
    // exactly when the real file has them.
    f->pMethods = shim->real->pMethods ? &g_methods : nullptr;
    return rc;
}

}  // namespace

FullDiskVfs::FullDiskVfs() {
    if (g_base) throw std::logic_error("one full-disk layer at a time");
    g_base = sqlite3_vfs_find(nullptr);
    // The copy keeps the base's other functions, such as deleting files, so those run without a
    // shim.
    g_vfs = *g_base;
    // SQLite allocates this many bytes for a file, so it must cover the shim and the real file
    // behind it.
    g_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_base->szOsFile;
    g_vfs.zName = "test-full-disk";
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = shimOpen;
    // Version 3 tells SQLite that the shared memory and fetch methods are present too.
    g_methods = sqlite3_io_methods{3,           shimClose,     shimRead,         shimWrite,      shimTruncate,
                                   shimSync,    shimFileSize,  shimLock,         shimUnlock,     shimCheckReserved,
                                   shimFileControl, shimSectorSize, shimDevice, shimShmMap,     shimShmLock,
                                   shimShmBarrier,  shimShmUnmap,   shimFetch,  shimUnfetch};
    g_full = false;
    g_refused = 0;
    sqlite3_vfs_register(&g_vfs, 1);
}

FullDiskVfs::~FullDiskVfs() {
    // Connections opened through the layer must be closed by now, because shimOpen uses g_base,
    // which becomes null here. Registering the base again with 1 makes it the default once more.
    sqlite3_vfs_unregister(&g_vfs);
    sqlite3_vfs_register(g_base, 1);
    g_base = nullptr;
    g_full = false;
}

void FullDiskVfs::setFull(bool full) { g_full = full; }
bool FullDiskVfs::full() const { return g_full; }
int FullDiskVfs::refused() const { return g_refused; }

}  // namespace testsupport
