# Records the figures of the sound module just built, which the game compares
# with the file it finds before loading it (SoundModule in sound.h).
#   cmake -DMODULE=<zandore-sound.so> -DOUT=<soundmodulecheck.cpp> -P soundmodulecheck.cmake
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" sum)
file(WRITE "${OUT}.new"
"// Made by the build from the module it made; do not edit.
#include \"presentation/sound.h\"

namespace zandore {
qint64 SoundModule::builtSize() { return ${size}; }
QByteArray SoundModule::builtSha256() { return QByteArrayLiteral(\"${sum}\"); }
} // namespace zandore
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
