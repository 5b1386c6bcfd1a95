/*
 * Makes SQLite's writes fail as on a full disk for as long as a FullDisk object lives. The
 * replaced calls belong to the default VFS, which the whole process shares, so other connections
 * using it fail too.
 */
#include "tests/support/FullDisk.h"

#include <sqlite3.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <initializer_list>

namespace testsupport {
namespace {

// Returning -1 with errno set is how POSIX reports a failed write.
ssize_t FailedWrite(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

ssize_t FailedPositionedWrite(int, const void*, size_t, off_t) {
    errno = ENOSPC;
    return -1;
}

sqlite3_vfs* UnixLayer() { return sqlite3_vfs_find(nullptr); }

}  // namespace

FullDisk::FullDisk() {
    sqlite3_vfs* vfs = UnixLayer();
    vfs->xSetSystemCall(vfs, "write", reinterpret_cast<sqlite3_syscall_ptr>(&FailedWrite));
    for (const char* call : {"pwrite", "pwrite64"})  // whichever this SQLite was built to use
        vfs->xSetSystemCall(vfs, call, reinterpret_cast<sqlite3_syscall_ptr>(&FailedPositionedWrite));
}

FullDisk::~FullDisk() {
    sqlite3_vfs* vfs = UnixLayer();
    vfs->xSetSystemCall(vfs, nullptr, nullptr);  // every call back to the system's own
}

}  // namespace testsupport
