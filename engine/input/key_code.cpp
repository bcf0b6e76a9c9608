/*
 * Registers a text name for each key code with the type system.
 */
#include "engine/input/key_code.h"

#include "engine/types/type.h"

namespace engine {
namespace {

// clang-format off
constexpr const char* KEY_NAMES[] = {
    "NONE",
    "BACKSPACE", "TAB", "RETURN", "ESCAPE", "SPACE", "DELETE",
    "DIGIT_0", "DIGIT_1", "DIGIT_2", "DIGIT_3", "DIGIT_4", "DIGIT_5", "DIGIT_6", "DIGIT_7", "DIGIT_8", "DIGIT_9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "UP_ARROW", "DOWN_ARROW", "RIGHT_ARROW", "LEFT_ARROW", "HOME", "END", "PAGE_UP", "PAGE_DOWN",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LEFT_SHIFT", "RIGHT_SHIFT", "LEFT_CONTROL", "RIGHT_CONTROL", "LEFT_ALT", "RIGHT_ALT",
};
// clang-format on
static_assert(std::size(KEY_NAMES) == KEY_CODE_COUNT);

}  // namespace

// Names are matched to codes by position, so the table must follow the order of the enum, with
// codes running from 0 without gaps. The static_assert compares only the counts: two swapped names
// would compile and give each key the other's name.
void Describe(EnumType<KeyCode>& type) {
    type.Name("KeyCode");
    for (int code = 0; code < KEY_CODE_COUNT; ++code) type.Value(KEY_NAMES[code], static_cast<KeyCode>(code));
}

}  // namespace engine
