/*
 * Holds the quote window's layout as constexpr tables. The main table has one row per control with
 * its kind, object name, parent, client geometry, text, font, colour, alignment, wrapping and
 * visibility; smaller tables give hyperlink targets with their colours, and accessible names.
 * Number-field rows take their object name, caption and starting text from the field table and
 * form defaults, so the layout and the engine cannot name a field differently. Static asserts
 * require row i to carry id i and each text field's control to carry the field table's name, which
 * is what lets controlRow index the table directly. The cloth-price field and its caption sit
 * partly above the window, with tops of -8 and -16, and are marked not visible.
 */
#include "layout/form_table.h"

#include <optional>

#include "engine/form/field_table.h"
#include "engine/form/form_defaults.h"
#include "engine/form/setting_table.h"
#include "layout/contact_details.h"
#include "report/letter_texts.h"

namespace bagquote {
namespace {

using enum ControlKind;
using enum ControlId;

// The parent of a control that lies on the window itself.
constexpr std::optional<ControlId> kOnWindow = std::nullopt;

// Colours are 0xAARRGGBB with a full alpha byte; the JSON writer keeps only the low 24 bits.
constexpr Argb kBlack = 0xff000000;
constexpr Argb kRed = 0xffff0000;
constexpr Argb kNavy = 0xff000080;
// Short aliases that keep the table's alignment column narrow.
constexpr TextAlignment kLeftMiddle = TextAlignment::leftMiddle;
constexpr TextAlignment kLeftTop = TextAlignment::leftTop;
constexpr TextAlignment kCentred = TextAlignment::centred;

// Caption text uses the default face at 16 px regular weight; number fields use the field face at
// 16 px in bold.
constexpr FontLook kCaptionFont{&kDefaultFace, 16, false};
constexpr FontLook kFieldFont{&kFieldFace, 16, true};
constexpr FontLook kNotesFont{&kNotesFace, 16, false};
// A null face marks a control that draws no text of its own, such as a group box, the picture box
// or a divider.
constexpr FontLook kNoFont{};

// Lines break on "\r\n", and the leading blanks indent the heading. The label showing this text
// wraps, so the long second line is broken by the control's width.
constexpr std::string_view kUsageText =
    "       使 用 方 法\r\n"
    "\r\n"
    "    依次输入数量、宽、长、侧面、克重及正反面和侧面印刷颜色等数值后，"
    "点“点我报价”即能得到参考单价及切布规格！";

// The text ends on a colon with no number after it. The chat link row, placed at top 486 just
// under this label's bottom edge of 270 + 210 = 480, shows kChatLinkNumber.
constexpr std::string_view kNotesText =
    "       使 用 说 明\r\n"
    "\r\n"
    "    1、本报价（2013_V6.5版）目前能自动计算7种样式无纺布袋价格；\r\n"
    "    2、覆膜袋和平口袋数量5000以上起做；\r\n"
    "    3、本报价最终价格仅作参考，如需最终报价请咨询本厂客服；\r\n"
    "    4、最新版报价新登陆本厂网站下载；\r\n"
    "    5、如需定做请加QQ：";

// The blanks after "下载地址：" leave room for the download link, which lies over them.
constexpr std::string_view kUpdateNoteText =
    "【注：随着无纺布市场价格的波动及本厂生产成本的调整，本报价器会不定期更新，"
    "请及时到公司网站下载最        新版，以免影响您的使用。下载地址："
    "                                   】";

// clang-format off
constexpr std::array kControls{
//             id                      kind          object name    parent      client geometry            text                                          font                                colour  alignment    wrap   visible
    ControlRow{titleFrame,             groupBox,     "分组框3",     kOnWindow,  Rect{15, 12, 443, 92},    "",                                           kNoFont,                            kBlack, kLeftTop,    false, true},
    ControlRow{titleLabel,             label,        "标签1",       kOnWindow,  Rect{35, 28, 407, 48},    kAppName,                                     FontLook{&kHeadingFace, 35, true},  kBlack, kLeftMiddle, false, true},
    ControlRow{versionLabel,           label,        "标签2",       kOnWindow,  Rect{294, 77, 146, 16},   "",  /* the price book's version */           FontLook{&kVersionFace, 12},        kBlack, kLeftMiddle, false, true},
    ControlRow{homePageCaption,        label,        "标签9",       titleFrame, Rect{45, 76, 64, 16},     kHomePageCaption,                            FontLook{&kDefaultFace, 14},        kBlack, kLeftMiddle, false, true},
    ControlRow{homePageLink,           hyperlink,    "超级链接框3", titleFrame, Rect{111, 76, 160, 16},   "",                                           FontLook{&kDefaultFace, 14},        kBlack, kCentred,    false, true},

    ControlRow{inputFrame,             groupBox,     "分组框5",     kOnWindow,  Rect{16, 112, 234, 400},  "",                                           kNoFont,                            kBlack, kLeftTop,    false, true},
    ControlRow{plainFabric,            radioButton,  "普通布料",    kOnWindow,  Rect{35, 119, 87, 30},    kPlainFabric.caption,                         kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{laminated,              radioButton,  "覆膜",        kOnWindow,  Rect{127, 119, 59, 30},   kLaminatedFabric.caption,                     kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{invoice,                checkBox,     "选择框1",     inputFrame, Rect{188, 123, 60, 24},   kInvoiceCaption,                              kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{styleList,              dropDownList, "组合框",      kOnWindow,  Rect{34, 154, 198, 24},   "",                                           kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{quantityCaption,        label,        "标签3",       kOnWindow,  Rect{65, 183, 69, 44},    fieldCaption(TextField::quantity),            kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{quantity,               numberField,  fieldRow(TextField::quantity).controlName,        kOnWindow,  Rect{146, 193, 70, 25},   initialFieldText(TextField::quantity),        kFieldFont,                         kNavy,  kCentred,    false, true},
    ControlRow{widthCaption,           label,        "标签4",       kOnWindow,  Rect{78, 221, 56, 44},    fieldCaption(TextField::width),               kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{width,                  numberField,  fieldRow(TextField::width).controlName,          kOnWindow,  Rect{146, 230, 70, 25},   initialFieldText(TextField::width),           kFieldFont,                         kNavy,  kCentred,    false, true},
    ControlRow{heightCaption,          label,        "标签5",       kOnWindow,  Rect{77, 259, 56, 44},    fieldCaption(TextField::height),              kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{height,                 numberField,  fieldRow(TextField::height).controlName,          kOnWindow,  Rect{145, 267, 70, 25},   initialFieldText(TextField::height),          kFieldFont,                         kNavy,  kCentred,    false, true},
    ControlRow{sideCaption,            label,        "标签6",       kOnWindow,  Rect{65, 297, 69, 44},    fieldCaption(TextField::side),                kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{side,                   numberField,  fieldRow(TextField::side).controlName,        kOnWindow,  Rect{146, 304, 70, 25},   initialFieldText(TextField::side),            kFieldFont,                         kNavy,  kCentred,    false, true},
    ControlRow{gsmCaption,             label,        "标签20",      kOnWindow,  Rect{39, 337, 95, 44},    fieldCaption(TextField::gsm),                 kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{gsm,                    numberField,  fieldRow(TextField::gsm).controlName,        kOnWindow,  Rect{146, 343, 70, 25},   initialFieldText(TextField::gsm),             kFieldFont,                         kNavy,  kCentred,    false, true},
    ControlRow{printColorsFBCaption,   label,        "标签19",      kOnWindow,  Rect{49, 377, 85, 44},    fieldCaption(TextField::printColorsFB),       kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{printColorsFB,          numberField,  fieldRow(TextField::printColorsFB).controlName,  kOnWindow,  Rect{146, 382, 70, 25},   initialFieldText(TextField::printColorsFB),   kFieldFont,                         kNavy,  kCentred,    false, true},
    ControlRow{printColorsSideCaption, label,        "标签21",      kOnWindow,  Rect{65, 417, 69, 44},    fieldCaption(TextField::printColorsSide),     kCaptionFont,                       kBlack, kLeftMiddle, false, true},
    ControlRow{printColorsSide,        numberField,  fieldRow(TextField::printColorsSide).controlName,    kOnWindow,  Rect{146, 422, 70, 25},   initialFieldText(TextField::printColorsSide), kFieldFont,                         kNavy,  kCentred,    false, true},
    ControlRow{quoteButton,            pushButton,   "点我报价",    kOnWindow,  Rect{30, 463, 96, 40},    "点我报价",                                   FontLook{&kQuoteButtonFace, 19},    kBlack, kCentred,    false, true},
    ControlRow{clearButton,            pushButton,   "清除",        kOnWindow,  Rect{134, 463, 46, 40},   "清除",                                       FontLook{&kDefaultFace, 14, true},  kBlack, kCentred,    false, true},
    ControlRow{exitButton,             pushButton,   "按钮1",       kOnWindow,  Rect{188, 463, 48, 40},   "退出",                                       FontLook{&kDefaultFace, 14, true},  kBlack, kCentred,    false, true},

    ControlRow{usageFrame,             groupBox,     "分组框2",     kOnWindow,  Rect{254, 112, 208, 136}, "",                                           kNoFont,                            kBlack, kLeftTop,    false, true},
    ControlRow{usageNotes,             label,        "标签22",      kOnWindow,  Rect{262, 124, 192, 122}, kUsageText,                                   kNotesFont,                         kBlack, kLeftTop,    true,  true},
    ControlRow{notesFrame,             groupBox,     "分组框1",     kOnWindow,  Rect{254, 247, 208, 265}, "",                                           kNoFont,                            kBlack, kLeftTop,    false, true},
    ControlRow{notes,                  label,        "标签8",       kOnWindow,  Rect{262, 270, 192, 210}, kNotesText,                                   kNotesFont,                         kBlack, kLeftTop,    true,  true},
    ControlRow{chatLink,               hyperlink,    "超级链接框2", notesFrame, Rect{264, 486, 72, 16},   kChatLinkNumber,                              kCaptionFont,                       kBlack, kCentred,    false, true},
    ControlRow{shopLink,               hyperlink,    "超级链接框1", kOnWindow,  Rect{372, 482, 75, 23},   "淘宝直营店",                                 FontLook{&kDefaultFace, 14},        kBlack, kCentred,    false, true},

    ControlRow{pictureFrame,           groupBox,     "分组框4",     kOnWindow,  Rect{468, 11, 376, 501},  "",                                           kNoFont,                            kBlack, kLeftTop,    false, true},
    ControlRow{picture,                pictureBox,   "图片框1",     kOnWindow,  Rect{475, 25, 360, 464},  "",                                           kNoFont,                            kBlack, kLeftTop,    false, true},

    ControlRow{updateNote,             label,        "标签10",      kOnWindow,  Rect{14, 520, 832, 40},   kUpdateNoteText,                              FontLook{&kDefaultFace, 16, true},  kRed,   kLeftTop,    true,  true},
    ControlRow{downloadLink,           hyperlink,    "超级链接框4", kOnWindow,  Rect{353, 537, 312, 16},  "",                                           FontLook{&kDefaultFace, 19},        kBlack, kCentred,    false, true},

    ControlRow{clothPrice,             numberField,  fieldRow(TextField::clothPrice).controlName,        kOnWindow,  Rect{565, -8, 70, 25},    initialFieldText(TextField::clothPrice),      kFieldFont,                         kNavy,  kCentred,    false, false},
    ControlRow{clothPriceCaption,      label,        "标签7",       kOnWindow,  Rect{457, -16, 101, 44},  fieldRow(TextField::clothPrice).caption,       FontLook{&kHiddenCaptionFace, 19},  kBlack, kLeftMiddle, false, false},
    ControlRow{dividerLeft,            divider,      "分隔条3",     kOnWindow,  Rect{232, 100, 0, 404},   "",                                           kNoFont,                            kBlack, kLeftTop,    false, true},
    ControlRow{dividerRight,           divider,      "分隔条2",     kOnWindow,  Rect{240, 100, 0, 484},   "",                                           kNoFont,                            kBlack, kLeftTop,    false, true},
};

// Both sets share the first colour, 0xff0000ff, and differ in the other two; the shop link alone
// uses the first set.
constexpr LinkColours kShopLinkColours{0xff0000ff, 0xffff0000, 0xff800000};
constexpr LinkColours kSiteLinkColours{0xff0000ff, 0xff800000, 0xff3399ff};

// Each of the four hyperlink controls in kControls appears here once, with the target it opens.
// The JSON writer emits them in this order, which is not id order.
constexpr std::array kLinks{
    LinkRow{shopLink,     kShopUrl,         kShopLinkColours},
    LinkRow{chatLink,     kChatLinkTarget,  kSiteLinkColours},
    LinkRow{homePageLink, kHomePageUrl,     kSiteLinkColours},
    LinkRow{downloadLink, kDownloadPageUrl, kSiteLinkColours},
};

// A control named by its own name, not by a caption label.
constexpr std::optional<ControlId> kNoCaption = std::nullopt;

// Number fields leave name and description empty and point at their caption label instead. Rows
// with kNoCaption give their own name, their own description, or both; the picture gets both,
// since it draws no text that could name it.
constexpr std::array kAccessibleNames{
//                control          caption label            name                  description
    AccessibleNameRow{quantity,        quantityCaption,         "",                    ""},
    AccessibleNameRow{width,           widthCaption,            "",                    ""},
    AccessibleNameRow{height,          heightCaption,           "",                    ""},
    AccessibleNameRow{side,            sideCaption,             "",                    ""},
    AccessibleNameRow{gsm,             gsmCaption,              "",                    ""},
    AccessibleNameRow{printColorsFB,   printColorsFBCaption,    "",                    ""},
    AccessibleNameRow{printColorsSide, printColorsSideCaption,  "",                    ""},
    AccessibleNameRow{clothPrice,      clothPriceCaption,       "",                    ""},
    AccessibleNameRow{styleList,       kNoCaption,              kStyleCaption,         ""},
    AccessibleNameRow{homePageLink,    kNoCaption,              "",                    "公司网站"},
    AccessibleNameRow{downloadLink,    kNoCaption,              "",                    "下载地址"},
    AccessibleNameRow{picture,         kNoCaption,              "无纺布袋尺寸示意图",  "袋子的宽、高和侧面各指哪一段"},
};
// clang-format on

// Every control has its row, at the place its id gives, so that a control is found by its id.
constexpr bool rowsFollowTheirIds() {
    // Row index i must hold the id whose value is i, so a swapped or missing row fails here.
    for (std::size_t index = 0; index < kControls.size(); ++index) {
        if (kControls[index].id != static_cast<ControlId>(index)) return false;
    }
    // The loop cannot notice rows missing from the end. This check holds only if kControlCount
    // equals the 41 rows listed.
    return kControls.size() == kControlCount;
}
// A misordered table stops the build, instead of letting controlRow hand back another control's
// row.
static_assert(rowsFollowTheirIds(), "the form table lists each control once, in id order");

// The number field that shows a text field is the one the field table names.
constexpr bool fieldsFindTheirControls() {
    // For each text field, the row at controlOf(field) must carry the field table's controlName.
    // The string_view comparison checks contents, not addresses.
    for (const TextField field : kAllTextFields) {
        if (kControls[static_cast<std::size_t>(controlOf(field))].name !=
            fieldRow(field).controlName) {
            return false;
        }
    }
    return true;
}
static_assert(fieldsFindTheirControls(), "each text field's control carries its name");

}  // namespace

// A span over the static table, valid for the whole program, in id order.
std::span<const ControlRow> controlRows() { return kControls; }

// There is no bounds check: id must be one of the kControlCount listed ids. The static assert
// above guarantees the row found is that id's own.
const ControlRow& controlRow(ControlId id) { return kControls[static_cast<std::size_t>(id)]; }

// A span over a static table, in the order written above.
std::span<const AccessibleNameRow> formAccessibleNames() { return kAccessibleNames; }

// A span over a static table, in the order the writer emits.
std::span<const LinkRow> formLinks() { return kLinks; }

}  // namespace bagquote
