/* Loads libmain.so and runs its main, as SDL's activity does on the phone, in the folder named by
 * PACKED (the packed assets' layout: assets/... and assets/asset-index.txt).
 *   PACKED=FOLDER load-main LIBMAIN ARGS... */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: PACKED=FOLDER load-main LIBMAIN ARGS...\n");
        return 2;
    }
    const char* packed = getenv("PACKED");
    if (packed && chdir(packed) != 0) {
        perror(packed);
        return 2;
    }
    void* lib = dlopen(argv[1], RTLD_NOW);
    if (!lib) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    int (*run)(int, char**) = (int (*)(int, char**))dlsym(lib, "main");
    if (!run) {
        fprintf(stderr, "no main in %s\n", argv[1]);
        return 2;
    }
    return run(argc - 1, argv + 1);
}
