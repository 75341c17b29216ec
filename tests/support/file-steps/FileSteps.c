// A library to preload into a program, which counts the steps by which it changes the files of one folder and kills
// it at one of them. It knows nothing of what the program stores, or how:
//
//     FILE_STEPS_FOLDER=data FILE_STEPS_KILL_AT=12 FILE_STEPS_KILL_WHEN=after LD_PRELOAD=libplink_file_steps.so game
//
// A step is a write, pwrite, fsync, fdatasync, ftruncate or truncate of a file in the folder (or below it), a rename
// into or out of it, an unlink, a mkdir, or an open that creates or truncates. Counting starts when the program gets
// SIGUSR1. At step FILE_STEPS_KILL_AT (from 1; 0 is none) the program sends itself SIGKILL, just before the call or
// just after it. FILE_STEPS_LOG, a file outside the folder, gets one line for each step counted.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char g_Folder[PATH_MAX];
static size_t g_FolderLength;
static long g_KillAt;
static int g_KillAfter;
static int g_LogFile = -1;
static atomic_int g_Armed;
static atomic_long g_Steps;

// The next definition of the call, looked up once.
#define REAL(name)                                                                                                     \
    ({                                                                                                                 \
        static __typeof__(&name) real;                                                                                 \
        if (!real)                                                                                                     \
            real = (__typeof__(&name))dlsym(RTLD_NEXT, #name);                                                         \
        real;                                                                                                          \
    })

static void Arm(int signal) {
    (void)signal;
    atomic_store(&g_Armed, 1);
}

__attribute__((constructor)) static void Start(void) {
    const char* folder = getenv("FILE_STEPS_FOLDER");
    if (!folder || !realpath(folder, g_Folder))
        return;
    g_FolderLength = strlen(g_Folder);
    const char* killAt = getenv("FILE_STEPS_KILL_AT");
    g_KillAt = killAt ? atol(killAt) : 0;
    const char* when = getenv("FILE_STEPS_KILL_WHEN");
    g_KillAfter = when && strcmp(when, "after") == 0;
    const char* log = getenv("FILE_STEPS_LOG");
    if (log)
        g_LogFile = REAL(open)(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Restarting keeps the program's own reads and waits as they are.
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = Arm;
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, NULL);
}

// Folds "." and ".." out of an absolute path, without asking the disk: the file may not exist yet.
static int IsInFolder(const char* path) {
    if (!path || g_FolderLength == 0)
        return 0;
    char full[PATH_MAX * 2];
    if (path[0] == '/')
        snprintf(full, sizeof full, "%s", path);
    else if (getcwd(full, PATH_MAX))
        snprintf(full + strlen(full), sizeof full - strlen(full), "/%s", path);
    else
        return 0;
    char folded[PATH_MAX * 2] = "";
    size_t length = 0;
    char* rest = NULL;
    for (char* part = strtok_r(full, "/", &rest); part; part = strtok_r(NULL, "/", &rest)) {
        if (strcmp(part, ".") == 0)
            continue;
        if (strcmp(part, "..") == 0) {
            while (length > 0 && folded[--length] != '/')
                ;
            folded[length] = '\0';
            continue;
        }
        length += snprintf(folded + length, sizeof folded - length, "/%s", part);
    }
    return strncmp(folded, g_Folder, g_FolderLength) == 0 &&
           (folded[g_FolderLength] == '/' || folded[g_FolderLength] == '\0');
}

// Gives the file's path in `path` (PATH_MAX bytes).
static int IsFileInFolder(int file, char* path) {
    path[0] = '\0';
    if (g_FolderLength == 0 || file < 0)
        return 0;
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", file);
    const ssize_t length = readlink(link, path, PATH_MAX - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    return IsInFolder(path);
}

static int IsAtInFolder(int folder, const char* path) {
    if (!path || path[0] == '/' || folder == AT_FDCWD)
        return IsInFolder(path);
    char folderPath[PATH_MAX];
    return IsFileInFolder(folder, folderPath);
}

// Counts a step; true when the program is to die at it. A kill before the call comes at once.
static int Step(const char* call, const char* detail) {
    if (!atomic_load(&g_Armed))
        return 0;
    const long step = atomic_fetch_add(&g_Steps, 1) + 1;
    if (g_LogFile >= 0) {
        char line[PATH_MAX + 64];
        const int length = snprintf(line, sizeof line, "%ld %s %s\n", step, call, detail ? detail : "");
        if (length > 0)
            (void)!REAL(write)(g_LogFile, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
    }
    if (step != g_KillAt)
        return 0;
    if (!g_KillAfter)
        raise(SIGKILL);
    return 1;
}

static void Die(void) {
    raise(SIGKILL);
}

#define STEP_AROUND(condition, call, detail, type, invocation)                                                         \
    do {                                                                                                               \
        const int isStep = (condition);                                                                                \
        const int dies = isStep && Step(call, detail);                                                                 \
        const type result = invocation;                                                                                \
        if (dies)                                                                                                      \
            Die();                                                                                                     \
        return result;                                                                                                 \
    } while (0)

ssize_t write(int file, const void* bytes, size_t count) {
    char path[PATH_MAX];
    STEP_AROUND(IsFileInFolder(file, path), "write", path, ssize_t, REAL(write)(file, bytes, count));
}

ssize_t pwrite(int file, const void* bytes, size_t count, off_t offset) {
    char path[PATH_MAX];
    STEP_AROUND(IsFileInFolder(file, path), "pwrite", path, ssize_t, REAL(pwrite)(file, bytes, count, offset));
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    char path[PATH_MAX];
    STEP_AROUND(IsFileInFolder(file, path), "pwrite", path, ssize_t, REAL(pwrite64)(file, bytes, count, offset));
}

int fsync(int file) {
    char path[PATH_MAX];
    STEP_AROUND(IsFileInFolder(file, path), "fsync", path, int, REAL(fsync)(file));
}

int fdatasync(int file) {
    char path[PATH_MAX];
    STEP_AROUND(IsFileInFolder(file, path), "fdatasync", path, int, REAL(fdatasync)(file));
}

int ftruncate(int file, off_t length) {
    char path[PATH_MAX];
    STEP_AROUND(IsFileInFolder(file, path), "ftruncate", path, int, REAL(ftruncate)(file, length));
}

int ftruncate64(int file, off64_t length) {
    char path[PATH_MAX];
    STEP_AROUND(IsFileInFolder(file, path), "ftruncate", path, int, REAL(ftruncate64)(file, length));
}

int truncate(const char* path, off_t length) {
    STEP_AROUND(IsInFolder(path), "truncate", path, int, REAL(truncate)(path, length));
}

int rename(const char* from, const char* to) {
    STEP_AROUND(IsInFolder(from) || IsInFolder(to), "rename", to, int, REAL(rename)(from, to));
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    STEP_AROUND(IsAtInFolder(fromFolder, from) || IsAtInFolder(toFolder, to), "rename", to, int,
                REAL(renameat)(fromFolder, from, toFolder, to));
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    STEP_AROUND(IsAtInFolder(fromFolder, from) || IsAtInFolder(toFolder, to), "rename", to, int,
                REAL(renameat2)(fromFolder, from, toFolder, to, flags));
}

int unlink(const char* path) {
    STEP_AROUND(IsInFolder(path), "unlink", path, int, REAL(unlink)(path));
}

int unlinkat(int folder, const char* path, int flags) {
    STEP_AROUND(IsAtInFolder(folder, path), "unlink", path, int, REAL(unlinkat)(folder, path, flags));
}

// The C library's own remove reaches unlink without passing here.
int remove(const char* path) {
    STEP_AROUND(IsInFolder(path), "remove", path, int, REAL(remove)(path));
}

int mkdir(const char* path, mode_t mode) {
    STEP_AROUND(IsInFolder(path), "mkdir", path, int, REAL(mkdir)(path, mode));
}

static mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
}

static int IsCreating(int flags) {
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    STEP_AROUND(IsCreating(flags) && IsInFolder(path), "open", path, int, REAL(open)(path, flags, mode));
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    STEP_AROUND(IsCreating(flags) && IsInFolder(path), "open", path, int, REAL(open64)(path, flags, mode));
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    STEP_AROUND(IsCreating(flags) && IsAtInFolder(folder, path), "open", path, int,
                REAL(openat)(folder, path, flags, mode));
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    STEP_AROUND(IsCreating(flags) && IsAtInFolder(folder, path), "open", path, int,
                REAL(openat64)(folder, path, flags, mode));
}

int creat(const char* path, mode_t mode) {
    STEP_AROUND(IsInFolder(path), "open", path, int, REAL(creat)(path, mode));
}
