# Flags every target of the project links PRIVATE.
#
# The figures of a quote must come out the same to the last bit on every build: no fused
# multiply-add, no reassociation, no instructions beyond the baseline of the architecture.
add_library(bagquote_compile_options INTERFACE)
target_compile_options(bagquote_compile_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -ffp-contract=off -fno-fast-math
    $<$<BOOL:${BAGQUOTE_WERROR}>:-Werror>)
