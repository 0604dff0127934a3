# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian 12's cross compiler for i386 (i686-linux-gnu).
# Its programs run under qemu-user-static, with the target's libraries from
# /usr/i686-linux-gnu.
#
# The library path is given to the program's loader (-E LD_LIBRARY_PATH), not left to -L alone:
# -L finds the cross loader (glibc 2.36-8cross1), but that loader then reads the host's
# /etc/ld.so.cache, which names the host's own 32-bit libraries in /lib32 (libc6-i386 2.36-9,
# which clang's runtimes pull in), and takes the C library from there. The two builds of glibc
# lay out the loader's private state 4 bytes apart (the stack cache's lock at 0x934 in one,
# 0x938 in the other), so the first pthread_create walks a list of cached stacks that never ends:
# a loop in the program, with no system call, not a fault of the emulator. armhf and the others
# have no host libraries in that cache; tests/cross/run.sh checks each program's libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386-static -L /usr/i686-linux-gnu -E LD_LIBRARY_PATH=/usr/i686-linux-gnu/lib)
