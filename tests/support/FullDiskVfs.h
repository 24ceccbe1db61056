#pragma once
// An SQLite file layer over the ordinary one that can act as a full disk, for tests of what the
// store does when space runs out. While full, a write that would make a file longer fails with
// SQLITE_FULL, as the system's own would with no space left, while writes into room a file
// already has go through, as they do on a real full disk. It is the default file layer while
// it lives, so connections opened meanwhile use it.
namespace testsupport {

class FullDiskVfs {
public:
    FullDiskVfs();
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void setFull(bool full);
    bool full() const;
    // Writes refused since the layer was made.
    int refused() const;
};

}  // namespace testsupport
