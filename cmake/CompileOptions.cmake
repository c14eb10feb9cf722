# Flags every target of the project links PRIVATE.
#
# The figures of a quote must come out the same to the last bit on every build: no fused
# multiply-add, no reassociation, no instructions beyond the baseline of the architecture.
add_library(bagquote_compile_options INTERFACE)
target_compile_options(bagquote_compile_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -ffp-contract=off -fno-fast-math
    $<$<BOOL:${BAGQUOTE_WERROR}>:-Werror>)

# AddressSanitizer and UndefinedBehaviorSanitizer: any report ends the program with an error.
if(BAGQUOTE_SANITIZE OR BAGQUOTE_FUZZ)
    set(sanitizers address,undefined)
    if(BAGQUOTE_FUZZ)
        # Coverage for libFuzzer in every library; the fuzz targets link libFuzzer's main.
        set(sanitizers ${sanitizers},fuzzer-no-link)
    endif()
    target_compile_options(bagquote_compile_options INTERFACE
        -fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(bagquote_compile_options INTERFACE -fsanitize=${sanitizers})
endif()
