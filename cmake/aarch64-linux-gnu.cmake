# Cross build for 64-bit ARM Linux (the phones' CPU) with Debian's aarch64 cross compiler and the
# arm64 -dev packages installed through multiarch (tools/test-arm64.sh installs both). The tests and
# the game run under qemu-user: CTest puts CMAKE_CROSSCOMPILING_EMULATOR in front of every test
# program, and the e2e tests hand it to run_script.cmake.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps the arm64 libraries and their CMake package files in /usr/lib/aarch64-linux-gnu,
# beside the host's x86-64 ones in /usr/lib/x86_64-linux-gnu: with the library architecture set,
# find_package looks only in the arm64 folder (the arch-independent /usr/share ones are shared).
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The arm64 loader and libc come from multiarch's libc6:arm64 (/lib/ld-linux-aarch64.so.1, looking
# in /lib/aarch64-linux-gnu and /usr/lib/aarch64-linux-gnu), so qemu needs no -L sysroot.
find_program(MAZ_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MAZ_QEMU_AARCH64})
