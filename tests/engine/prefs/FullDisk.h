#pragma once

#include <sched.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

// Shared by the store's tests and the command line's, which are built apart; hence all in this header.
namespace engine::test {

// A folder whose disk can be filled up and emptied again. Where the test may mount file systems, the folder
// is a small tmpfs (in a mount namespace of this process's own, so it goes away with the process) that a
// filler file fills; elsewhere the process's SQLite file layer refuses every write while the disk is
// "full", as a full disk would. Files written outside SQLite are not refused then.
class FullDisk {
public:
    // `size` as tmpfs takes it ("256k", "512k").
    explicit FullDisk(const std::string& size = "256k") {
        std::string name = (std::filesystem::temp_directory_path() / "station-full-disk-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        }
        folder_ = name;
        mounted_ = unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", folder_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
        if (!mounted_) {
            RefusingWrites::Install();
        }
    }

    ~FullDisk() {
        if (mounted_) {
            umount2(folder_.c_str(), MNT_DETACH);
        } else {
            RefusingWrites::Uninstall();
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // Whether the disk is a real tmpfs rather than refused writes.
    bool Mounted() const { return mounted_; }

    void Fill() {
        if (!mounted_) {
            RefusingWrites::full = true;
            return;
        }
        std::ofstream filler(Filler(), std::ios::binary);
        const std::vector<char> block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

    void MakeRoom() {
        RefusingWrites::full = false;
        std::error_code ignored;
        std::filesystem::remove(Filler(), ignored);
    }

private:
    // A file layer that forwards to SQLite's default one and refuses writes while `full` is set.
    struct RefusingWrites {
        // The forwarding file comes first; the default layer's own file follows it in the same allocation.
        struct File {
            sqlite3_file base;
        };

        static inline bool full = false;
        static inline sqlite3_vfs* inner = nullptr;
        static inline sqlite3_vfs layer{};
        static inline sqlite3_io_methods methods{};

        static sqlite3_file* Inner(sqlite3_file* file) {
            return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1);
        }
        static const sqlite3_io_methods& InnerMethods(sqlite3_file* file) { return *Inner(file)->pMethods; }

        static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
            int code = inner->xOpen(inner, name, Inner(file), flags, outFlags);
            file->pMethods = Inner(file)->pMethods != nullptr ? &methods : nullptr;
            return code;
        }
        static int Close(sqlite3_file* f) { return InnerMethods(f).xClose(Inner(f)); }
        static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return InnerMethods(f).xRead(Inner(f), data, amount, offset);
        }
        static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            return full ? SQLITE_FULL : InnerMethods(f).xWrite(Inner(f), data, amount, offset);
        }
        static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
            return InnerMethods(f).xTruncate(Inner(f), size);
        }
        static int Sync(sqlite3_file* f, int flags) { return InnerMethods(f).xSync(Inner(f), flags); }
        static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
            return InnerMethods(f).xFileSize(Inner(f), size);
        }
        static int Lock(sqlite3_file* f, int level) { return InnerMethods(f).xLock(Inner(f), level); }
        static int Unlock(sqlite3_file* f, int level) { return InnerMethods(f).xUnlock(Inner(f), level); }
        static int CheckReservedLock(sqlite3_file* f, int* out) {
            return InnerMethods(f).xCheckReservedLock(Inner(f), out);
        }
        static int FileControl(sqlite3_file* f, int op, void* arg) {
            return InnerMethods(f).xFileControl(Inner(f), op, arg);
        }
        static int SectorSize(sqlite3_file* f) { return InnerMethods(f).xSectorSize(Inner(f)); }
        static int DeviceCharacteristics(sqlite3_file* f) {
            return InnerMethods(f).xDeviceCharacteristics(Inner(f));
        }
        static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return InnerMethods(f).xShmMap(Inner(f), region, size, extend, out);
        }
        static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
            return InnerMethods(f).xShmLock(Inner(f), offset, n, flags);
        }
        static void ShmBarrier(sqlite3_file* f) { InnerMethods(f).xShmBarrier(Inner(f)); }
        static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
            return InnerMethods(f).xShmUnmap(Inner(f), deleteFlag);
        }
        static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return InnerMethods(f).xFetch(Inner(f), offset, amount, out);
        }
        static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return InnerMethods(f).xUnfetch(Inner(f), offset, page);
        }

        static void Install() {
            inner = sqlite3_vfs_find(nullptr);
            // The default layer's other operations do not depend on which layer calls them.
            layer = *inner;
            layer.zName = "station-full-disk";
            layer.szOsFile = static_cast<int>(sizeof(File)) + inner->szOsFile;
            layer.xOpen = Open;
            layer.pNext = nullptr;
            methods = {.iVersion = 3,
                       .xClose = Close,
                       .xRead = Read,
                       .xWrite = Write,
                       .xTruncate = Truncate,
                       .xSync = Sync,
                       .xFileSize = FileSize,
                       .xLock = Lock,
                       .xUnlock = Unlock,
                       .xCheckReservedLock = CheckReservedLock,
                       .xFileControl = FileControl,
                       .xSectorSize = SectorSize,
                       .xDeviceCharacteristics = DeviceCharacteristics,
                       .xShmMap = ShmMap,
                       .xShmLock = ShmLock,
                       .xShmBarrier = ShmBarrier,
                       .xShmUnmap = ShmUnmap,
                       .xFetch = Fetch,
                       .xUnfetch = Unfetch};
            sqlite3_vfs_register(&layer, 1);
        }

        static void Uninstall() {
            full = false;
            sqlite3_vfs_unregister(&layer);
        }
    };

    std::filesystem::path Filler() const { return folder_ / "filler"; }

    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace engine::test
