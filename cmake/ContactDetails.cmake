# The maker's contact details and link targets: build-time settings that the window and the web
# page both show. Placeholders by default; set them with -D on the cmake command line.
set(BAGQUOTE_INQUIRY_CHAT_NUMBER "10000" CACHE STRING
    "Instant-messaging number for inquiries and orders, shown in the window title")
set(BAGQUOTE_PHONE_NUMBER_1 "0000-0000000" CACHE STRING "First phone number in the window title")
set(BAGQUOTE_PHONE_NUMBER_2 "00000000000" CACHE STRING "Second phone number in the window title")
set(BAGQUOTE_CHAT_LINK_NUMBER "10000" CACHE STRING
    "Instant-messaging number that the chat link shows")
set(BAGQUOTE_CHAT_LINK_TARGET "tencent://message/?uin=10000&Site=&Menu=yes" CACHE STRING
    "Address that opens a chat with the maker in the instant-messaging client")
set(BAGQUOTE_HOME_PAGE_URL "http://www.example.com" CACHE STRING "Home page of the maker's site")
set(BAGQUOTE_DOWNLOAD_PAGE_URL "http://www.example.com/download" CACHE STRING
    "Page of the maker's site with the newest version of the program")
set(BAGQUOTE_SHOP_URL "https://shop.example.com" CACHE STRING
    "The maker's shop on an online marketplace")

# Where the factory publishes its newest price book: the window fetches it at most once a day and
# takes it when it is newer than the user's. Empty, the default, turns this off; otherwise an
# https address such as https://www.example.com/bagquote/prices.json.
set(BAGQUOTE_PRICE_BOOK_URL "" CACHE STRING
    "https address of the factory's published price book; empty: the window never asks for one")
if(NOT BAGQUOTE_PRICE_BOOK_URL STREQUAL "" AND NOT BAGQUOTE_PRICE_BOOK_URL MATCHES "^https://.")
    # Prices fetched over plain http could be changed on the way to the window.
    message(FATAL_ERROR
        "BAGQUOTE_PRICE_BOOK_URL must be empty or start with https:// (it is "
        "\"${BAGQUOTE_PRICE_BOOK_URL}\")")
endif()

# The factory's minisign public key, the base64 text that `minisign -G` prints (the second line
# of its .pub file). With it, the window takes a fetched book only when the book's signature,
# at the book's address with .minisig added, verifies against this key. Empty, the default:
# books are taken without a signature.
set(BAGQUOTE_PRICE_BOOK_PUBLIC_KEY "" CACHE STRING
    "The factory's minisign public key (base64); empty: fetched price books need no signature")
# "RW" and one of "QRST" open the base64 of the key algorithm "Ed"; 56 characters hold its 42
# bytes.
if(NOT BAGQUOTE_PRICE_BOOK_PUBLIC_KEY STREQUAL ""
        AND NOT BAGQUOTE_PRICE_BOOK_PUBLIC_KEY MATCHES "^RW[QRST][A-Za-z0-9+/]+$")
    message(FATAL_ERROR
        "BAGQUOTE_PRICE_BOOK_PUBLIC_KEY must be empty or a minisign public key's base64 text, "
        "such as minisign -G prints it (it is \"${BAGQUOTE_PRICE_BOOK_PUBLIC_KEY}\")")
endif()
string(LENGTH "${BAGQUOTE_PRICE_BOOK_PUBLIC_KEY}" public_key_length)
if(NOT public_key_length EQUAL 0 AND NOT public_key_length EQUAL 56)
    message(FATAL_ERROR
        "BAGQUOTE_PRICE_BOOK_PUBLIC_KEY has ${public_key_length} characters; a minisign public "
        "key has 56")
endif()

set(BAGQUOTE_CONTACT_SETTINGS
    BAGQUOTE_INQUIRY_CHAT_NUMBER BAGQUOTE_PHONE_NUMBER_1 BAGQUOTE_PHONE_NUMBER_2
    BAGQUOTE_CHAT_LINK_NUMBER BAGQUOTE_CHAT_LINK_TARGET BAGQUOTE_HOME_PAGE_URL
    BAGQUOTE_DOWNLOAD_PAGE_URL BAGQUOTE_SHOP_URL)

# The program's name: the window's heading, the web page's and its manifest's, the desktop's.
set(BAGQUOTE_APP_NAME "澄岚无纺布袋自动报价器")

# The window's title with this build's contact numbers: the window and the page both show it.
set(BAGQUOTE_WINDOW_TITLE
    "澄岚无纺布袋自动报价【问题咨询、下单QQ：${BAGQUOTE_INQUIRY_CHAT_NUMBER}  电话：${BAGQUOTE_PHONE_NUMBER_1}、${BAGQUOTE_PHONE_NUMBER_2}】")

# Each setting, and the title, escaped for HTML text and attribute values, as <NAME>_HTML, for
# pages that configure_file fills in.
function(bagquote_contact_details_for_html)
    foreach(setting IN LISTS BAGQUOTE_CONTACT_SETTINGS ITEMS BAGQUOTE_APP_NAME BAGQUOTE_WINDOW_TITLE)
        set(value "${${setting}}")
        string(REPLACE "&" "&amp;" value "${value}")
        string(REPLACE "<" "&lt;" value "${value}")
        string(REPLACE ">" "&gt;" value "${value}")
        string(REPLACE "\"" "&quot;" value "${value}")
        set(${setting}_HTML "${value}" PARENT_SCOPE)
    endforeach()
endfunction()

# The settings as constants of a C++ header at OUTPUT (cmake/contact_details.h.in), for a front
# end to include: each front end has its own, so that the core need not know them.
function(bagquote_write_contact_details_header output)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/contact_details.h.in ${output} @ONLY)
endfunction()
