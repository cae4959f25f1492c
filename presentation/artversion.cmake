# Writes OUT, the source of artVersionOfBuild(): a digest of every file that
# decides how the table's pictures are drawn (INPUTS, separated by |), so
# that pictures the game drew and kept are drawn again once any of them
# changes.
string(REPLACE "|" ";" inputs "${INPUTS}")
set(digests "")
foreach(input ${inputs})
  file(SHA256 ${input} digest)
  string(APPEND digests "${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(WRITE ${OUT}
  "// Written by presentation/artversion.cmake.\n"
  "namespace zandore {\n"
  "const char* artVersionOfBuild();\n"
  "const char* artVersionOfBuild() { return \"${version}\"; }\n"
  "} // namespace zandore\n")
