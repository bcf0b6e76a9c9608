# Builds for 64-bit ARM, the phones' processor, with Debian's cross compiler over the arm64 libraries of multiarch
# (dpkg --add-architecture arm64). The programs and tests run here under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# No -L: the loader of libc6:arm64 finds the multiarch libraries by itself, whereas qemu pointed at the cross
# toolchain's own folder hangs at the first thread.
find_program(QEMU_AARCH64 qemu-aarch64 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64})

set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
