/* A stand-in for the scenery compiler, run under Wine by the compile tests in the place of SCASM.
 *
 *   SCASM SOURCE OBJECT
 *
 * It appends to the log named by QUENDA_STAND_IN_LOG (UTF-8 lines): "command " and its command line,
 * "folder " and its current folder, and "include NAME SIZE" (or "include NAME missing") for every
 * "include( NAME )" line of the source, read from its current folder as the compiler would. It says
 * on standard output and standard error what it compiles. When QUENDA_STAND_IN_SECONDS is set it
 * then sleeps that long. With QUENDA_STAND_IN_EXIT unset or 0 it writes OBJECT as a byte copy of
 * SOURCE and ends with 0; otherwise it writes nothing and ends with that code. */

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

static void writeUtf8(FILE* out, const wchar_t* text) {
    char bytes[4 * MAX_PATH + 4096];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, (int)sizeof bytes, NULL, NULL);
    if (n > 0) fputs(bytes, out);
}

static long fileSize(const char* name) {
    FILE* in = fopen(name, "rb");
    long size;
    if (!in) return -1;
    fseek(in, 0, SEEK_END);
    size = ftell(in);
    fclose(in);
    return size;
}

/* Logs every "include( NAME )" line of the source, as seen from the current folder. */
static void logIncludes(FILE* log, const char* source) {
    char line[512];
    FILE* in = fopen(source, "rb");
    if (!in) {
        fprintf(log, "source %s missing\n", source);
        return;
    }
    while (fgets(line, sizeof line, in)) {
        char* at = line;
        char name[512];
        while (*at == ' ') ++at;
        if (_strnicmp(at, "include(", 8) != 0) continue;
        if (sscanf(at + 8, " %511s", name) != 1) continue;
        long size = fileSize(name);
        if (size < 0) {
            fprintf(log, "include %s missing\n", name);
        } else {
            fprintf(log, "include %s %ld\n", name, size);
        }
    }
    fclose(in);
}

static int copyFile(const char* from, const char* to) {
    char buffer[65536];
    size_t n;
    FILE* in = fopen(from, "rb");
    FILE* out;
    if (!in) return 0;
    out = fopen(to, "wb");
    if (!out) {
        fclose(in);
        return 0;
    }
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) fwrite(buffer, 1, n, out);
    fclose(in);
    return fclose(out) == 0;
}

int main(int argc, char** argv) {
    const wchar_t* logName = _wgetenv(L"QUENDA_STAND_IN_LOG");
    const char* exitText = getenv("QUENDA_STAND_IN_EXIT");
    const char* secondsText = getenv("QUENDA_STAND_IN_SECONDS");
    int exitCode = exitText ? atoi(exitText) : 0;
    wchar_t folder[MAX_PATH];

    if (logName) {
        FILE* log = _wfopen(logName, L"ab");
        if (log) {
            fputs("command ", log);
            writeUtf8(log, GetCommandLineW());
            fputs("\n", log);
            GetCurrentDirectoryW(MAX_PATH, folder);
            fputs("folder ", log);
            writeUtf8(log, folder);
            fputs("\n", log);
            if (argc > 1) logIncludes(log, argv[1]);
            fclose(log);
        }
    }
    printf("stand-in compiler: %s to %s\n", argc > 1 ? argv[1] : "?", argc > 2 ? argv[2] : "?");
    fprintf(stderr, "stand-in compiler: exit code %d\n", exitCode);
    fflush(stdout);
    fflush(stderr);
    if (secondsText) Sleep((DWORD)atoi(secondsText) * 1000);
    if (exitCode != 0) return exitCode;
    if (argc < 3 || !copyFile(argv[1], argv[2])) return 2;
    return 0;
}
