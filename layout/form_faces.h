#pragma once

#include <array>
#include <string_view>

namespace bagquote {

// The family a browser falls back on last for a face: where none of its names or substitutes is
// installed, the text keeps at least the face's pitch or its strokes.
enum class LastResortFamily {
    monospace,
    sansSerif,
};

// A face the form names. The form was laid out on Windows with faces that other systems lack;
// each has installed faces that stand in for it at the same weight, size and pitch.
struct FontFace {
    std::string_view name;  // as the form names it
    // The same face as Windows names it in English (first, as browsers there match it best),
    // then a twin of it; empty: none.
    std::array<std::string_view, 2> otherNames;
    std::array<std::string_view, 3> substitutes;  // first installed one draws it
    LastResortFamily lastResort;
    bool typewriter;  // a Western face of fixed pitch
};

// The faces the form was laid out with give ASCII characters half the width of a Chinese one;
// the captions and notes count on that (the blanks under the download link, the wrapped lines of
// the notes). So every Chinese face has Chinese faces of fixed pitch as substitutes.
inline constexpr std::array<std::string_view, 3> kChineseFixedPitch{
    "Noto Sans Mono CJK SC", "WenQuanYi Micro Hei Mono", "Noto Sans CJK SC"};

// The system's default face for simplified Chinese text, which a control without a face of its
// own is drawn with.
inline constexpr FontFace kDefaultFace{
    "宋体", {"SimSun", "NSimSun"}, kChineseFixedPitch, LastResortFamily::monospace, false};
inline constexpr FontFace kHeadingFace{
    "黑体", {"SimHei"}, kChineseFixedPitch, LastResortFamily::sansSerif, false};
inline constexpr FontFace kNotesFace{
    "幼圆", {"YouYuan"}, kChineseFixedPitch, LastResortFamily::monospace, false};
inline constexpr FontFace kVersionFace{
    "文鼎CS长美黑", {}, kChineseFixedPitch, LastResortFamily::sansSerif, false};
inline constexpr FontFace kQuoteButtonFace{
    "文鼎CS大黑", {}, kChineseFixedPitch, LastResortFamily::sansSerif, false};
inline constexpr FontFace kHiddenCaptionFace{
    "方正中等线简体", {}, kChineseFixedPitch, LastResortFamily::sansSerif, false};
// The number fields' face is Korean, of fixed pitch, used here for digits only; the leading at
// sign names its vertical-writing variant.
inline constexpr FontFace kFieldFace{
    "@DotumChe",
    {},
    {"Noto Sans Mono CJK SC", "DejaVu Sans Mono", "Liberation Mono"},
    LastResortFamily::monospace,
    true};

// Every face of the form, the default face first.
inline constexpr std::array<const FontFace*, 7> kFormFaces{
    &kDefaultFace,     &kHeadingFace,       &kNotesFace, &kVersionFace,
    &kQuoteButtonFace, &kHiddenCaptionFace, &kFieldFace,
};

// A font as the form names it: face, character height in pixels and weight. No face: a control
// that draws no text of its own.
struct FontLook {
    const FontFace* face = nullptr;
    int pixelSize = 0;
    bool bold = false;
};

}  // namespace bagquote
