#pragma once

namespace testsupport {

/// While an instance lives, every write of SQLite's file layer fails as on a full disk (ENOSPC). It
/// replaces the system calls of SQLite's own Unix layer, so SQLite meets the failure where a full disk
/// would meet it.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace testsupport
