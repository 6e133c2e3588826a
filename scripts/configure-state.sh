# Sourced by the build scripts.
# needs_configure <tree>: true when the tree holds no generated build file. A configure stopped after it wrote the
# cache (a full disk, an interrupt) leaves CMakeCache.txt without build.ninja; the tree is then configured again.
needs_configure() {
  [ ! -f "$1/CMakeCache.txt" ] || [ ! -f "$1/build.ninja" ]
}
